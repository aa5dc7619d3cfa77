/*
 * Builds a pressable picture from child objects and turns touches on it into TRIGGERED. The button
 * holds a box, and the box holds the picture and the label, so that shrinking and fading act on
 * the box and leave the button's own scale and alpha alone. Parts are looked up through Part at
 * each use, and the methods carry on without one that is gone. Presses and releases both go
 * through SetDown.
 */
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
    auto& box = AddChild(std::make_unique<DisplayObjectContainer>());
    contents = box.WeakHandle();
    background = box.AddChild(std::make_unique<Image>(_upState)).WeakHandle();
    if (!text.empty()) SetText(std::move(text));
    AddEventListener<TouchEvent>(Event::TOUCH, this, [this](TouchEvent& e) { onTouch(e); });
}

Button::~Button() = default;

// The cast is unchecked: T must be the type the handle was made from.
template <class T>
T* Button::Part(const std::shared_ptr<DisplayObject*>& handle) const {
    DisplayObject* o = handle ? *handle : nullptr;
    return o && Contains(*o) ? static_cast<T*>(o) : nullptr;
}

// Disabling releases a held button without TRIGGERED, and enabling it again before the touch ends
// does not bring the press back.
void Button::SetEnabled(bool v) {
    _enabled = v;
    if (!v) SetDown(false);
    if (auto* box = Part<DisplayObjectContainer>(contents))
        box->SetAlpha(v ? 1.0 : _alphaWhenDisabled);
}

void Button::SetAlphaWhenDisabled(double v) {
    _alphaWhenDisabled = v;
    auto* box = Part<DisplayObjectContainer>(contents);
    if (box && !_enabled) box->SetAlpha(v);
}

// A held button with no down picture is showing the up one, so it changes too. An existing label
// keeps its size.
void Button::SetUpState(Texture t) {
    _upState = std::move(t);
    auto* image = Part<Image>(background);
    if (image && (!down || _downState.IsEmpty())) image->SetTexture(_upState);
}

void Button::SetDownState(Texture t) {
    _downState = std::move(t);
    auto* image = Part<Image>(background);
    if (image && down && !_downState.IsEmpty()) image->SetTexture(_downState);
}

// A label that was taken out is replaced by a new, empty one, sized to the up picture of that
// moment.
TextField& Button::label() {
    if (auto* tf = Part<TextField>(textField)) return *tf;
    auto tf = std::make_unique<TextField>(_upState.width(), _upState.height(), "");
    tf->SetTouchable(false);
    // Into the part that shrinks while held; without it, into the button itself.
    auto* box = Part<DisplayObjectContainer>(contents);
    TextField& made =
        (box ? *box : static_cast<DisplayObjectContainer&>(*this)).AddChild(std::move(tf));
    textField = made.WeakHandle();
    return made;
}

const std::string& Button::text() const {
    static const std::string empty;
    auto* tf = Part<TextField>(textField);
    return tf ? tf->text() : empty;
}

void Button::SetText(std::string v) {
    label().SetText(std::move(v));
}

HitArea Button::hitArea() const {
    if (_hitArea) return *_hitArea;
    return {{0, 0, _upState.width(), _upState.height()}, _upState.round()};
}

// The hit area alone decides. At scale 0.9 a 100 x 50 picture covers 90 x 45 from (5, 2.5), so a
// press at (2, 2) misses it and still gets the button.
DisplayObject* Button::HitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (!hitArea().Contains(local.x, local.y)) return nullptr;
    // The part under the point; the button itself where a press shrank its picture from it.
    DisplayObject* part = DisplayObjectContainer::HitTest(local, forTouch);
    return part ? part : this;
}

// A repeated call does nothing, so both release paths in onTouch may run for one touch.
void Button::SetDown(bool v) {
    if (down == v) return;
    down = v;
    double s = v ? _scaleWhenDown : 1.0;
    if (auto* box = Part<DisplayObjectContainer>(contents)) {
        box->SetScale(s, s);
        // Shrink about the middle of the up picture.
        box->SetPosition((1.0 - s) / 2.0 * _upState.width(), (1.0 - s) / 2.0 * _upState.height());
    }
    if (auto* image = Part<Image>(background))
        image->SetTexture(v && !_downState.IsEmpty() ? _downState : _upState);
}

void Button::onTouch(TouchEvent& e) {
    if (!_enabled) return;
    const Touch& t = e.touch();
    if (!t.IsOn(*this)) return;
    if (t.phase == TouchPhase::Began) {
        SetDown(true);
        // Covers a touch that ends off the button, where IsOn has already returned. The handle is
        // tested first, as the button may be gone by then.
        auto self = WeakHandle();
        backend::OnTouchEnd(t.id, self, [this, self] {
            if (*self) SetDown(false);
        });
    } else if (t.phase == TouchPhase::Ended && down) {
        // Released before the event goes out, so listeners find the button up.
        SetDown(false);
        DispatchEventWith(Event::TRIGGERED, true);
    }
}

}  // namespace engine
