#pragma once
// A pressable picture with an optional label: shows its down picture and shrinks while held,
// and sends TRIGGERED (bubbling) when a touch that began on it ends on it.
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

  private:
    void onTouch(TouchEvent& e);
    void SetDown(bool v);
    Texture _upState, _downState;
    Image* background = nullptr;
    DisplayObjectContainer* contents = nullptr;
    TextField* textField = nullptr;
    double _scaleWhenDown = 0.9, _alphaWhenDisabled = 0.5;
    bool _enabled = true, down = false;
};

}  // namespace engine
