#pragma once
// The mission-1 intro: a black hole into which five obstacle pictures are drawn from outside the
// screen, each vanishing in a small explosion with a sound as it reaches the centre. The
// container's origin is the centre of the hole.
#include <array>
#include <string>
#include <string_view>

#include "AssetNames.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/MovieClip.h"

class BlackHole : public engine::DisplayObjectContainer {
  public:
    static constexpr int kPictures = 5;

    // planet: index 0 to 19. Makes every picture and animation; adds no child.
    explicit BlackHole(int planet);
    BlackHole(const BlackHole&) = delete;
    BlackHole& operator=(const BlackHole&) = delete;
    ~BlackHole() override;

    void AddToStage();
    // No child, no handler and no animation on the clock afterwards.
    void RemoveFromStage();
    void CleanUp();

    // 0.9 x the hole's width as drawn, in device pixels.
    double theWidth() const;
    const std::string& spriteName() const { return _spriteName; }
    double vanishedMcWidth() const { return _vanishedMcWidth; }
    double vanishedMcHeight() const { return _vanishedMcHeight; }
    // nullptr once removed from the stage.
    engine::Image* blackHoleImg() const { return _blackHoleImg.get(); }
    engine::Image* obstacleImg(int i) const { return _obstacleImg[i].get(); }
    engine::MovieClip* vanishedMc(int i) const { return _vanishedMc[i].get(); }

    void onEnterFrame();

  private:
    static constexpr double speed = 0.05;
    static constexpr std::string_view explosionSpriteName = AssetNames::shipHit::atlas;

    const double ScaleX, ScaleY;
    const double endX, endY;
    std::string _spriteName;
    engine::Held<engine::Image> _blackHoleImg;
    std::array<engine::Held<engine::Image>, kPictures> _obstacleImg;
    std::array<engine::Held<engine::MovieClip>, kPictures> _vanishedMc;
    double _vanishedMcWidth = 0, _vanishedMcHeight = 0;
    bool removed = false;
};
