#pragma once
// The backdrop of a mission (a drifting, looping universe strip, a red tint shown during the
// random segment and, on the first four planets of a universe, a nearer layer of the planets
// still ahead) or of the title screen (one still picture).
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "gObject/BgLayer.h"

class GameBackground : public engine::DisplayObjectContainer {
  public:
    // 101 + planet index in a mission; -1 on the title screen.
    explicit GameBackground(int ID);
    GameBackground(const GameBackground&) = delete;
    GameBackground& operator=(const GameBackground&) = delete;
    ~GameBackground() override;

    // Mission codes: base, tint and top layers in place, scrolling from the next frame.
    void AddParallaxBG();
    // Title code: the still picture.
    void AddNormalBG();
    // Sets the top layer drifting; without one, nothing.
    void MoveTopLayer();
    void ShowRandom();
    // Takes the tint layer away for the rest of the mission.
    void HideRandom();
    void CleanUp();

    double speed() const { return _speed; }
    void SetSpeed(double v) { _speed = v; }
    bool randVis() const { return _randVis; }
    void SetRandVis(bool v) { _randVis = v; }

    int ID() const { return _ID; }
    bool moveTop() const { return _moveTop; }
    // nullptr where the layer does not exist or has gone.
    BgLayer* bgLayer0() const { return _bgLayer0.get(); }
    BgLayer* warningLayer() const { return _warningLayer.get(); }
    BgLayer* bgLayer1() const { return _bgLayer1.get(); }

    void onEnterFrame();

  private:
    static constexpr double kBaseParallax = 0.025;
    static constexpr double kTopParallax = 0.08;

    int _ID;
    engine::Held<BgLayer> _bgLayer0;
    engine::Held<BgLayer> _warningLayer;
    engine::Held<BgLayer> _bgLayer1;
    bool _moveTop = false;
    double _speed = 0;
    bool _randVis = false;
};
