/*
 * Builds one atlas picture centred on the origin; without the atlas the texture stays empty.
 */
#include "BtImage.h"

#include "Quillfen.h"
#include "ResTexture.h"

BtImage::BtImage(std::string_view atlasName, std::string_view regionName) {
    engine::Texture texture;
    if (auto atlas = ResTexture::GetAtlas(atlasName)) texture = atlas->GetTexture(regionName);
    img = engine::Held<engine::Image>::Make(texture);
    img->SetScale(Quillfen::myScaleY, Quillfen::myScaleY);
    // The size includes the scale, so scaling comes first.
    img->SetPosition(-img->width() / 2, -img->height() / 2);
    img.AddTo(*this);
}

void BtImage::CleanUp() {
    img.Reset();
}
