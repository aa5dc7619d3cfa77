/*
 * Shows one of two pictures and fades it in by raising the whole container's alpha on each frame
 * event until it reaches 1; RemoveCg takes the picture down but keeps it for reuse, while CleanUp
 * disposes it.
 */
#include "CgView.h"

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"

namespace {
constexpr std::string_view kPictures[] = {AssetNames::pictures::allPlanetCG,
                                          AssetNames::pictures::allStageCG};
}

CgView::CgView() {
    SetAlpha(0);
}

CgView::~CgView() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
}

void CgView::AddCg(int32_t which) {
    // Any value but 1 picks the first picture, so the index stays in range.
    engine::Texture texture = ResTexture::GetTexture(kPictures[which == 1 ? 1 : 0]);
    if (!cg) {
        cg = engine::Held<engine::Image>::Make(texture);
        cg->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    } else {
        cg->SetTexture(texture);
    }
    cg.AddTo(*this);
    listening = true;
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
}

void CgView::onEnterFrame(engine::Event&) {
    if (alpha() < 1) {
        SetAlpha(alpha() + kFadeStep);
        return;
    }
    StopFade();
}

void CgView::RemoveCg() {
    cg.Detach();
    StopFade();
    // Back to transparent, or the next AddCg would show its picture without a fade.
    SetAlpha(0);
}

void CgView::StopFade() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    listening = false;
}

void CgView::CleanUp() {
    StopFade();
    cg.Reset();
    for (std::string_view name : kPictures) ResTexture::CleanTexture(name);
}
