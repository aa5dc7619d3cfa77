#pragma once
// A pressable picture with an optional label: shows its down picture and shrinks while held,
// and sends TRIGGERED (bubbling) when a touch that began on it ends on it.
#include <memory>
#include <optional>
#include <string>

#include "DisplayObjectContainer.h"
#include "Texture.h"

namespace engine {

class Image;
class TextField;
class TouchEvent;

class Button : public DisplayObjectContainer {
  public:
    explicit Button(Texture upState, std::string text = "", Texture downState = {});
    ~Button() override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool v);
    double scaleWhenDown() const { return _scaleWhenDown; }
    void SetScaleWhenDown(double v) { _scaleWhenDown = v; }
    double alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void SetAlphaWhenDisabled(double v);
    const Texture& upState() const { return _upState; }
    void SetUpState(Texture t);
    const Texture& downState() const { return _downState; }
    void SetDownState(Texture t);
    const std::string& text() const;
    void SetText(std::string v);
    // The label, made on first use.
    TextField& label();
    bool isDown() const { return down; }
    // Where it takes touches, in its own space: unless set, its up picture's box, or the circle
    // in it for a picture drawn round. A press that shrinks the picture leaves it where it is.
    HitArea hitArea() const;
    void SetHitArea(HitArea area) { _hitArea = area; }

    DisplayObject* HitTest(Point local, bool forTouch) override;

  private:
    void onTouch(TouchEvent& e);
    void SetDown(bool v);
    // The part behind a handle while it is still in this button, else nullptr: one taken out
    // or disposed is no longer the button's.
    template <class T>
    T* Part(const std::shared_ptr<DisplayObject*>& handle) const;
    Texture _upState, _downState;
    std::optional<HitArea> _hitArea;
    // Weak handles: the parts are children like any other, and may be taken out or disposed.
    std::shared_ptr<DisplayObject*> background, contents, textField;
    double _scaleWhenDown = 0.9, _alphaWhenDisabled = 0.5;
    bool _enabled = true, down = false;
};

}  // namespace engine
