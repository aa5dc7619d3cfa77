/*
 * Swaps one image between the four grade pictures of the common UI atlas: each Rannk method passes
 * its region name to Show, and the constructor ends on S, so a new badge already has a grade.
 */
#include "RankingImg.h"

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"

RankingImg::RankingImg() {
    img = engine::Held<engine::Image>::Make(engine::Texture{});
    img->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    img.AddTo(*this);
    RannkS();
}

void RankingImg::RannkS() {
    Show(AssetNames::commonInterface::mission_grade_s);
}
void RankingImg::RannkA() {
    Show(AssetNames::commonInterface::mission_grade_a);
}
void RankingImg::RannkB() {
    Show(AssetNames::commonInterface::mission_grade_b);
}
void RankingImg::RannkC() {
    Show(AssetNames::commonInterface::mission_grade_c);
}

// The name is recorded before either check, so grade() changes even when the image is gone or
// there is no atlas.
void RankingImg::Show(std::string_view region) {
    shown = region;
    if (!img) return;
    if (auto atlas = ResTexture::GetAtlas(ResTexture::commonUISpriteName))
        img->SetTexture(atlas->GetTexture(region));
}

// The picture holds its own handle to the texture, so releasing the atlas first is safe.
void RankingImg::CleanUp() {
    ResTexture::CleanAtlas(ResTexture::commonUISpriteName);
    img.Reset();
}
