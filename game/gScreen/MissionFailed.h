#pragma once
// The screen of a lost mission: fades in, then offers retry and menu while a bubble grows and
// shows a random tip.
#include <cstdint>
#include <string_view>

#include "AssetNames.h"
#include "engine/Button.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"

class TalkingBubbleBig;

class MissionFailed : public engine::DisplayObjectContainer {
  public:
    static constexpr double kFadeStep = 0.1;
    static constexpr std::string_view gameInterfaceSpriteName = AssetNames::gameInterface::atlas;

    // The planet index is the navigator's to give; the screen does not depend on it.
    explicit MissionFailed(int32_t planetIndex = 0);
    MissionFailed(const MissionFailed&) = delete;
    MissionFailed& operator=(const MissionFailed&) = delete;
    ~MissionFailed() override;

    void AddScreen();
    void CleanUp();

    engine::Button* retryButton() const { return retryBt.get(); }
    engine::Button* menuButton() const { return menuBt.get(); }
    const TalkingBubbleBig* bubble() const;

    void onEnterFrame(engine::Event& e);
    void onTriggered(engine::Event& e);

  private:
    void Send(std::string_view command);

    engine::Held<engine::Image> bg;
    engine::Held<engine::Button> retryBt, menuBt;
    engine::Held<TalkingBubbleBig> talkingBubble;
    double ScaleX, ScaleY;
};
