#pragma once
// The results screen of a won mission: grades it, writes the saved progress and offers next,
// restart and menu. It is the only writer of the saved progress.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "engine/Timers.h"
#include "gObject/EndUnlockedBubble.h"

class GoodEndingScreen : public engine::DisplayObjectContainer {
  public:
    GoodEndingScreen(int32_t planet, int32_t mission);
    ~GoodEndingScreen() override;

    void AddScreen(int32_t rescued, int32_t destroyed, int32_t obstacles, int32_t hull,
                   int32_t score);
    void CleanUp();

    // The grade of each ladder: 5 S, 4 A, 3 B, 2 C.
    static int32_t RescueGrade(int32_t rescued);
    static int32_t DestructionGrade(int32_t destroyed, int32_t obstacles);
    static int32_t HullGrade(int32_t hull);
    static int32_t TotalGrade(double average);

    int32_t stageNum() const { return _stageNum; }
    int32_t levelNum() const { return _levelNum; }
    int32_t completeID() const { return _completeID; }
    bool tutorial() const { return _tutorial; }
    const std::array<int32_t, 4>& grades() const { return _grades; }
    bool hasNextButton() const { return static_cast<bool>(nextBt); }
    bool hasMenuButton() const { return static_cast<bool>(menuBt); }
    engine::Button* nextButton() const { return nextBt.get(); }
    engine::Button* restartButton() const { return restartBt.get(); }
    engine::Button* menuButton() const { return menuBt.get(); }
    const EndUnlockedBubble* bubble() const { return unlockBubble.get(); }
    // The grade picture on show ("end_score_s" ...), or "" when none is.
    std::string shownGrade() const;
    int revealedLines() const;

    void onNext(engine::Event& e);
    void onRestart(engine::Event& e);
    void onMenu(engine::Event& e);

  private:
    void DetermineStat();
    void Reveal(int line, int32_t grade);
    void Send(std::string_view command);
    void StopListening();

    int32_t _stageNum, _levelNum;
    bool _tutorial;
    int32_t _completeID = -1;
    bool added = false;
    int32_t rescuedPercent = 0;
    double average = 0;
    std::array<int32_t, 4> _grades{};  // rescue, destruction, hull, total
    std::string accomp, ranking;

    engine::Held<engine::Image> background;
    std::array<engine::Held<engine::Image>, 4> gradeImg;  // S, A, B, C
    engine::Held<engine::Button> nextBt, restartBt, menuBt;
    std::array<engine::Held<engine::TextField>, 4> lines;
    engine::Held<EndUnlockedBubble> unlockBubble;
    std::array<engine::Timer, 4> timers{
        {engine::Timer(*this), engine::Timer(*this), engine::Timer(*this), engine::Timer(*this)}};
};
