#include "Warning.h"

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"
#include "engine/Event.h"

Warning::Warning() {
    _sign = engine::Held<engine::Image>::Make(
        ResTexture::GetTexture(AssetNames::pictures::warningSign));
    _sign->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    // Left edge on the origin, centred on it vertically.
    _sign->SetPosition(0, -_sign->height() / 2);
}

Warning::~Warning() = default;

void Warning::AddSign() {
    if (!_sign) return;
    _sign->SetAlpha(1);
    _sign.AddTo(*this);
    AddEventListener(engine::Event::ENTER_FRAME, this, [this](engine::Event&) { onEnterFrame(); });
}

void Warning::onEnterFrame() {
    engine::Image* s = _sign.get();
    if (!s) return;
    // Opacity steps in 64-bit reals: 1 falls to 0.4 (five steps leave it just above 0.5) and
    // climbs back, each half taking six steps and a turning frame.
    if (_blink) {
        if (s->alpha() > 0.5) {
            s->SetAlpha(s->alpha() - degree);
        } else {
            _blink = false;
            ++_count;
        }
    } else {
        if (s->alpha() < 1) {
            s->SetAlpha(s->alpha() + degree);
        } else {
            _blink = true;
            ++_count;
        }
    }
    if (_count >= kTurns) {
        _sign.Detach();
        RemoveEventListener(engine::Event::ENTER_FRAME, this);
    }
}

void Warning::CleanUp() {
    // The mission can be left during the blink: nothing may fire on a cleaned-up sign.
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    RemoveAndDisposeChildren();  // the sign, while it blinks
    ResTexture::CleanTexture(AssetNames::pictures::warningSign);
}
