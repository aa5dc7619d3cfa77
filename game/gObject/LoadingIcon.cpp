/*
 * Holds one hidden picture that AddIcon shows and HideIcon detaches, while CleanUp disposes of it
 * if still attached and releases its texture.
 */
#include "LoadingIcon.h"

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"

LoadingIcon::LoadingIcon() {
    icon = engine::Held<engine::Image>::Make(
        ResTexture::GetTexture(AssetNames::pictures::loadingIcon));
    icon->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    // Must follow SetScale, because the offset is half the scaled size.
    icon->SetPosition(-icon->width() / 2, -icon->height() / 2);
    icon->SetVisible(false);
    icon.AddTo(*this);
}

void LoadingIcon::AddIcon() {
    if (icon) icon->SetVisible(true);
}

// Out of the container without disposal; the picture goes with the container then.
void LoadingIcon::HideIcon() {
    icon.Detach();
}

void LoadingIcon::CleanUp() {
    if (icon.InTree()) icon.Reset();
    ResTexture::CleanTexture(AssetNames::pictures::loadingIcon);
}
