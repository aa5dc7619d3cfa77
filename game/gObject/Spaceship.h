#pragma once
// The player's ship: its art, collision rectangle, tilt speed and hit points for one of the nine
// ship names, the hit animation, and the destruction with its fade.
#include <cstdint>
#include <string>

#include "engine/DisplayObjectContainer.h"
#include "engine/Geometry.h"
#include "engine/Held.h"
#include "engine/MovieClip.h"

class Spaceship : public engine::DisplayObjectContainer {
  public:
    Spaceship();
    ~Spaceship() override;
    Spaceship(const Spaceship&) = delete;
    Spaceship& operator=(const Spaceship&) = delete;

    void CreateSpaceShipClip(const std::string& shipName);
    void HitExplode();
    void ExplodeEnd();
    void Destroyed();
    void CleanUp();

    // The kept rectangle moved to the current position on each read; reading allocates nothing.
    const engine::Rect& myBounds() const;
    bool Completed() const;
    int32_t spaceshipSpeed() const { return _spaceshipSpeed; }
    int32_t spaceshipHP() const { return _spaceshipHP; }
    bool gone() const { return _gone; }
    bool destroyed() const { return isDestroyed; }
    engine::MovieClip* shipClip() const { return spaceshipClip.get(); }
    engine::MovieClip* hitClip() const { return hitExplodeClip.get(); }
    engine::MovieClip* destroyClip() const { return destroyedClip.get(); }

    void onEnterFrame(engine::Event& e);

  private:
    engine::Held<engine::MovieClip> spaceshipClip;
    engine::Held<engine::MovieClip> hitExplodeClip;
    engine::Held<engine::MovieClip> destroyedClip;
    int32_t _spaceshipSpeed = 0;
    int32_t _spaceshipHP = 0;
    double boundsX = 0, boundsY = 0;
    mutable engine::Rect bounds;
    std::string atlasName;
    bool _gone = false;
    bool isDestroyed = false;
    bool built = false;  // the atlases were requested
};
