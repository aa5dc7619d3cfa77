#include "RankingImg.h"

#include "Quillfen.h"
#include "ResTexture.h"

RankingImg::RankingImg() {
    img = engine::Held<engine::Image>::Make(engine::Texture{});
    img->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    img.AddTo(*this);
    RannkS();
}

void RankingImg::RannkS() {
    Show("mission_grade_s");
}
void RankingImg::RannkA() {
    Show("mission_grade_a");
}
void RankingImg::RannkB() {
    Show("mission_grade_b");
}
void RankingImg::RannkC() {
    Show("mission_grade_c");
}

void RankingImg::Show(const char* region) {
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
