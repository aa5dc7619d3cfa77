#pragma once
// The menu characters' speech bubble: a text in one of two colours that hides itself 5000 ms
// after it was last set.
#include <cstdint>
#include <string>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "engine/Timers.h"

class TextBubble : public engine::DisplayObjectContainer {
  public:
    static constexpr double kShowMs = 5000;
    static constexpr uint32_t kRed = 0xE26464;
    static constexpr uint32_t kBlue = 0x0046F7;

    TextBubble();
    TextBubble(const TextBubble&) = delete;
    TextBubble& operator=(const TextBubble&) = delete;

    // Colour kind 0 red, 1 blue; any other kind keeps the colour as it was.
    void Addbubble(const std::string& text, int32_t fontSize, int32_t colorKind);
    void HideIcon();
    void CleanUp();

    bool shown() const { return bubble && bubble->visible(); }
    const engine::TextField* label() const { return bubbleText.get(); }

  private:
    engine::Held<engine::Image> bubble;
    engine::Held<engine::TextField> bubbleText;
    engine::Timer ID{*this};  // the pending hide
};
