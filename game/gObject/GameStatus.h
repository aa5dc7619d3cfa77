#pragma once
// The status bar laid over a mission (ammunition, hull gauge, rescued share, score, pause
// button) and the pause panel it opens, whose buttons pause, resume, retry or leave.
#include <cstdint>

#include "engine/Button.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "engine/Texture.h"

class GameStatus : public engine::DisplayObjectContainer {
  public:
    GameStatus();
    GameStatus(const GameStatus&) = delete;
    GameStatus& operator=(const GameStatus&) = delete;
    ~GameStatus() override;

    // "X0" + n below 10, else "X" + n.
    void SetWeaponCount(int32_t n);
    // The hull fill's width is fraction x hpLength, the fraction held within 0 .. 1.
    void SetShipHP(double fraction);
    // n + " %".
    void SetAlienCount(int32_t n);
    // Adds points to the running total and shows it.
    void SetScore(int32_t points);
    void CleanUp();

    int32_t score() const { return _score; }
    double hpLength() const { return _hpLength; }
    bool panelShown() const;

    // Elements, for the mission screen's touch test and for tests; those shown read nullptr
    // after CleanUp.
    engine::Image* weaponCntImg() const { return _weaponCntImg.get(); }
    engine::TextField* weaponCntTxt() const { return _weaponCntTxt.get(); }
    engine::Image* shipHPBar() const { return _shipHPBar.get(); }
    engine::Image* shipHPImg() const { return _shipHPImg.get(); }
    engine::Image* alienCntImg() const { return _alienCntImg.get(); }
    engine::TextField* alienCntTxt() const { return _alienCntTxt.get(); }
    engine::TextField* scoreTxt() const { return _scoreTxt.get(); }
    engine::TextField* scoreCountTxt() const { return _scoreCountTxt.get(); }
    engine::Button* pauseBt() const { return _pauseBt.get(); }
    engine::Image* pausedTxtImg() const { return _pausedTxtImg.get(); }
    engine::Image* pauseBG() const { return _pauseBG.get(); }
    engine::Button* retryBt() const { return _retryBt.get(); }
    engine::Button* continueBt() const { return _continueBt.get(); }
    engine::Button* menuBt() const { return _menuBt.get(); }

    void onPauseTriggered();
    void onRetryTriggered();
    void onContinueTriggered();
    void onMenuTriggered();

  private:
    void ListenToButtons();
    void StopListeningToButtons();

    // Design-canvas gap between the gauge and its neighbours.
    static constexpr double emptyX = 15;

    engine::Held<engine::Image> _weaponCntImg;
    engine::Held<engine::TextField> _weaponCntTxt;
    engine::Held<engine::Image> _shipHPBar;
    engine::Held<engine::Image> _shipHPImg;
    engine::Held<engine::Image> _alienCntImg;
    engine::Held<engine::TextField> _alienCntTxt;
    engine::Held<engine::TextField> _scoreTxt;
    engine::Held<engine::TextField> _scoreCountTxt;
    engine::Held<engine::Button> _pauseBt;

    engine::Held<engine::Image> _pausedTxtImg;
    engine::Held<engine::Image> _pauseBG;
    engine::Held<engine::Button> _retryBt;
    engine::Held<engine::Button> _continueBt;
    engine::Held<engine::Button> _menuBt;
    engine::Texture pauseBGTexture;

    double _hpLength = 0;
    int32_t _score = 0;
    bool cleaned = false;
};
