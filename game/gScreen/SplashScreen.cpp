/*
 * Runs the opening logo from ENTER_FRAME alone, with fadeIn, wait and the logo's alpha as its
 * whole state. The constructor makes the logo at alpha 0, AddScreen adds it and the listener, and
 * the last frame sends SHOW_TOP.
 */
#include "SplashScreen.h"

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"
#include "gEvents/NavigationEvent.h"

SplashScreen::SplashScreen() {
    logo = engine::Held<engine::Image>::Make(ResTexture::GetTexture(AssetNames::pictures::logo));
    logo->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    logo->SetAlpha(0);
}

SplashScreen::~SplashScreen() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
}

void SplashScreen::AddScreen() {
    logo.AddTo(*this);
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
}

void SplashScreen::onEnterFrame(engine::Event&) {
    engine::Image& l = *logo;
    if (fadeIn) {
        // fadeIn stays set through the hold: once the alpha is full, wait counts from 35 down to
        // 0, and the fade-out starts on the next frame.
        if (l.alpha() < 1) {
            l.SetAlpha(l.alpha() + 0.05);
        } else if (--wait == 0) {
            fadeIn = false;
        }
    } else if (l.alpha() > 0) {
        l.SetAlpha(l.alpha() - 0.05);
    } else {
        // Everything of our own first: the dispatch takes this screen down.
        RemoveEventListener(engine::Event::ENTER_FRAME, this);
        ResTexture::inUse = false;
        NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, NavigationCommand::SHOW_TOP, true);
        DispatchEvent(nav);
    }
}

void SplashScreen::CleanUp() {
    // Comes before the reset, since onEnterFrame dereferences logo without a test.
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    logo.Reset();
    ResTexture::CleanTexture(AssetNames::pictures::logo);
}
