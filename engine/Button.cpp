#include "Button.h"

#include "App.h"
#include "Image.h"
#include "TextField.h"
#include "TouchEvent.h"

namespace engine {

namespace backend {
// Calls fn once when touch id ends anywhere (after the end has been dispatched).
void OnTouchEnd(int id, std::shared_ptr<DisplayObject*> who, std::function<void()> fn);
}  // namespace backend

Button::Button(Texture upState, std::string text, Texture downState)
    : _upState(std::move(upState)), _downState(std::move(downState)) {
    auto c = std::make_unique<DisplayObjectContainer>();
    contents = c.get();
    background = &contents->AddChild(std::make_unique<Image>(_upState));
    AddChild(std::move(c));
    if (!text.empty()) SetText(std::move(text));
    AddEventListener<TouchEvent>(Event::TOUCH, this, [this](TouchEvent& e) { onTouch(e); });
}

Button::~Button() = default;

void Button::SetEnabled(bool v) {
    _enabled = v;
    if (!v) SetDown(false);
    contents->SetAlpha(v ? 1.0 : _alphaWhenDisabled);
}

void Button::SetAlphaWhenDisabled(double v) {
    _alphaWhenDisabled = v;
    if (!_enabled) contents->SetAlpha(v);
}

void Button::SetUpState(Texture t) {
    _upState = std::move(t);
    if (!down || _downState.IsEmpty()) background->SetTexture(_upState);
}

void Button::SetDownState(Texture t) {
    _downState = std::move(t);
    if (down && !_downState.IsEmpty()) background->SetTexture(_downState);
}

TextField& Button::label() {
    if (!textField) {
        auto tf = std::make_unique<TextField>(_upState.width(), _upState.height(), "");
        tf->SetTouchable(false);
        textField = &contents->AddChild(std::move(tf));
    }
    return *textField;
}

const std::string& Button::text() const {
    static const std::string empty;
    return textField ? textField->text() : empty;
}

void Button::SetText(std::string v) {
    label().SetText(std::move(v));
}

void Button::SetDown(bool v) {
    if (down == v) return;
    down = v;
    double s = v ? _scaleWhenDown : 1.0;
    contents->SetScale(s, s);
    // Shrink about the middle of the up picture.
    contents->SetPosition((1.0 - s) / 2.0 * _upState.width(), (1.0 - s) / 2.0 * _upState.height());
    background->SetTexture(v && !_downState.IsEmpty() ? _downState : _upState);
}

void Button::onTouch(TouchEvent& e) {
    if (!_enabled) return;
    const Touch& t = e.touch();
    if (!t.IsOn(*this)) return;
    if (t.phase == TouchPhase::Began) {
        SetDown(true);
        auto self = WeakHandle();
        backend::OnTouchEnd(t.id, self, [this, self] {
            if (*self) SetDown(false);
        });
    } else if (t.phase == TouchPhase::Ended && down) {
        SetDown(false);
        DispatchEventWith(Event::TRIGGERED, true);
    }
}

}  // namespace engine
