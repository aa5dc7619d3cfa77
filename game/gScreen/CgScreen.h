#pragma once
// A reward picture over the whole screen: fades in, then the end of a touch anywhere leads to
// the menu.
#include <cstdint>
#include <optional>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/TouchEvent.h"

class CgScreen : public engine::DisplayObjectContainer {
  public:
    static constexpr double kFadeStep = 0.02;

    // Transparent until AddCg fades the picture in.
    CgScreen();
    CgScreen(const CgScreen&) = delete;
    CgScreen& operator=(const CgScreen&) = delete;
    ~CgScreen() override;

    // 0 the all-planets picture, 1 the all-missions picture.
    void AddCg(int32_t which);
    void CleanUp();

    const engine::Image* picture() const { return cg.get(); }
    bool listeningForTouches() const { return HasEventListener(engine::Event::TOUCH); }

  private:
    void onEnterFrame(engine::Event& e);
    void onTouch(engine::TouchEvent& e);

    engine::Held<engine::Image> cg;
    std::optional<engine::TouchPoint> touch;
};
