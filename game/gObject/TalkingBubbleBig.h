#pragma once
// The failure screen's tip bubble: grows sideways about its anchor (the object's origin), then
// shows one tip drawn at random when it was made.
#include <array>
#include <string_view>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/TextField.h"

class TalkingBubbleBig : public engine::DisplayObjectContainer {
  public:
    static constexpr int kTipCount = 16;
    static const std::array<std::string_view, kTipCount> kTips;

    TalkingBubbleBig();
    TalkingBubbleBig(const TalkingBubbleBig&) = delete;
    TalkingBubbleBig& operator=(const TalkingBubbleBig&) = delete;
    ~TalkingBubbleBig() override;

    void AddBubble();
    void CleanUp();

    bool done() const { return _done; }
    bool growing() const { return _growing; }
    double targetWidth() const { return fullWidth; }
    const engine::TextField* text() const { return bText.get(); }
    const engine::Image* picture() const { return bubble.get(); }

    void onEnterFrame(engine::Event& e);

  private:
    engine::Held<engine::Image> bubble;
    engine::Held<engine::TextField> bText;
    double fullWidth = 0;
    bool _done = false;
    bool _growing = false;
    double ScaleX, ScaleY;
};
