#pragma once
// The sign that blinks at the left edge of the screen when the mission's random segment begins,
// for 16 turns of its opacity, and then takes itself away.
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"

class Warning : public engine::DisplayObjectContainer {
  public:
    Warning();
    Warning(const Warning&) = delete;
    Warning& operator=(const Warning&) = delete;
    ~Warning() override;

    // Shows the sign at full opacity and starts the blink.
    void AddSign();
    void CleanUp();

    bool blink() const { return _blink; }
    int count() const { return _count; }
    // nullptr after CleanUp.
    engine::Image* sign() const { return _sign.get(); }

    void onEnterFrame();

  private:
    static constexpr double degree = 0.1;
    static constexpr int kTurns = 16;

    engine::Held<engine::Image> _sign;
    bool _blink = true;
    int _count = 0;
};
