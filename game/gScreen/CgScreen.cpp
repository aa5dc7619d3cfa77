/*
 * Fades a full-screen picture in, waits for a touch to end and then asks for the next screen.
 * AddCg starts the frame listener, which swaps itself for the touch listener at full alpha. The
 * touch listener removes itself before it dispatches, so one showing sends one event.
 */
#include "CgScreen.h"

#include "Quillfen.h"
#include "ResTexture.h"
#include "gEvents/NavigationEvent.h"

namespace {
const char* const kPictures[] = {"allPlanetCG", "allStageCG"};
}

CgScreen::CgScreen() {
    SetAlpha(0);
}

CgScreen::~CgScreen() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    RemoveEventListener(engine::Event::TOUCH, this);
}

void CgScreen::AddCg(int32_t which) {
    // Any value but 1 picks the first picture, so the index stays inside the two-entry table.
    cg = engine::Held<engine::Image>::Make(ResTexture::GetTexture(kPictures[which == 1 ? 1 : 0]));
    cg->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    cg.AddTo(*this);
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
}

void CgScreen::onEnterFrame(engine::Event&) {
    if (alpha() < 1) {
        SetAlpha(alpha() + kFadeStep);
        return;
    }
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    AddEventListener<engine::TouchEvent>(engine::Event::TOUCH, this,
                                         [this](engine::TouchEvent& e) { onTouch(e); });
}

// inUse stays as the results screen left it.
void CgScreen::onTouch(engine::TouchEvent& e) {
    touch = e.touch().point();
    if (alpha() < 1 || touch->phase != engine::TouchPhase::Ended) return;
    RemoveEventListener(engine::Event::TOUCH, this);
    NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, "START_GAME", true);
    DispatchEvent(nav);
}

void CgScreen::CleanUp() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    RemoveEventListener(engine::Event::TOUCH, this);
    touch.reset();
    cg.Reset();
    while (numChildren() > 0) RemoveChildAndDispose(*GetChildAt(numChildren() - 1));
    // Both textures are released, whichever AddCg picked, and after the children that draw them.
    for (const char* name : kPictures) ResTexture::CleanTexture(name);
}
