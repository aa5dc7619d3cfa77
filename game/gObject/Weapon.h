#pragma once
// One shot of the chosen weapon family (bomb, bullet, laser or shield): its pictures, its
// explosion, its sounds and the two flags by which the mission screen runs it. Made once per
// mission and reused for every shot.
#include <cstdint>
#include <string>

#include "engine/DisplayObjectContainer.h"
#include "engine/Geometry.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/MovieClip.h"
#include "gSelector/SpaceshipSelector.h"

class Weapon : public engine::DisplayObjectContainer {
  public:
    static constexpr int32_t kBomb = 0, kBullet = 1, kLaser = 2, kShield = 3;

    Weapon();
    ~Weapon() override;
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    void SelectWeapon(int32_t family);
    void FireWeapon();
    void RemoveWeapon();
    void HitExplode();
    void ExplodeEnd();
    void CleanUp();

    bool fired() const { return _fired; }
    bool exploded() const { return _exploded; }
    // The explosion has played to its end (bomb, bullet and shield).
    bool Completed() const;
    // The kept rectangle moved to the current position on each read; reading allocates nothing.
    const engine::Rect& myBounds() const;
    int32_t weaponFamily() const { return family; }
    engine::Image* weaponImage() const { return shotImage.get(); }
    engine::Image* laserHead() const { return headImage.get(); }
    engine::Image* laserTail() const { return tailImage.get(); }
    engine::MovieClip* explodeClip() const { return explosion.get(); }

  private:
    SpaceshipSelector selector;
    int32_t family = -1;
    std::string atlasName;
    engine::Held<engine::Image> shotImage;  // bomb, bullet, shield
    engine::Held<engine::Image> tailImage;  // laser
    engine::Held<engine::Image> headImage;  // laser
    engine::Held<engine::MovieClip> explosion;
    bool _fired = false;
    bool _exploded = false;
    double boundsX = 0, boundsY = 0;
    mutable engine::Rect bounds;
};
