#pragma once
// One display slot of the mission screen: turns a level entry into its art, carries out the
// entry's horizontal and vertical motion, an attacker's bullet and, with a laser weapon, the
// laser explosion that replaces the art when it is struck.
#include <cstdint>
#include <string>

#include "engine/DisplayObjectContainer.h"
#include "engine/Geometry.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/MovieClip.h"
#include "gSelector/ObstacleSelector.h"

class Obstacle : public engine::DisplayObjectContainer {
  public:
    Obstacle();
    ~Obstacle() override;
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;

    // Builds the art and bounds of one entry; the art becomes a child only in addObstacle.
    void CreateObstacleArt(const std::string& name, int32_t kind, int32_t planet,
                           int32_t frameRate);
    void addObstacle();
    void RemoveObstacleArt();
    void AddLaserExplode();
    void ShowLaserExplosion();
    void HideLaserExplosion();
    // speed: device pixels per frame, negative = leftward, already scaled.
    void MoveX(int32_t kind, double speed);
    void MoveY(int32_t movementCode);
    void RemoveBullet();
    void CleanUp();

    // Kept rectangles moved to the current position on each read; reading allocates nothing.
    const engine::Rect& myBounds() const;
    const engine::Rect& wBounds() const;
    bool Completed() const;
    bool notBHit() const;
    bool added() const { return _added; }
    int32_t isAlien() const { return _isAlien; }
    int32_t obstacleType() const { return _obstacleType; }
    bool exploded() const { return _exploded; }
    bool laserMode() const { return _laserMode; }
    bool shootOff() const { return _shootOff; }
    double shootOffSpeed() const { return _shootOffSpeed; }
    const std::string& obstacleName() const { return _obstacleName; }
    engine::MovieClip* obstacleClip() const { return _obstacleClip.get(); }
    engine::Image* obstacleImage() const { return _obstacleImage.get(); }
    engine::MovieClip* laserExplodeClip() const { return _laserExplodeClip.get(); }

    // Written by the mission screen.
    bool movable = true;
    int32_t obsNum = 0;
    bool alreadyHit = false;

  private:
    void setBounds(const std::string& name);
    void ShootOff();
    void MoveBullet(int32_t movementCode);
    void ReleaseArt();

    ObstacleSelector selector;
    const double obsScaleX, obsScaleY, screenW;

    std::string _obstacleName;
    int32_t _obstacleType = 0;
    int32_t stageNum = -1;  // -1 until an entry was loaded: no planet atlas requested yet
    double snakeVariable = 0;
    bool _shootOff = false;
    double _shootOffSpeed = -20;
    double disToShootOff = 40;
    double halfW = 0;
    double boundsX = 0, boundsY = 0, boundsW = 0, boundsH = 0;
    double wBoundsX = 0, wBoundsY = 0, wBoundsW = 0, wBoundsH = 0;
    double bulletOriginalPos = 0, boundsOriginalPos = 0;
    bool _laserMode = false;
    bool _exploded = false;
    bool _added = false;
    int32_t _isAlien = -1;

    engine::Held<engine::MovieClip> _obstacleClip;
    engine::Held<engine::Image> _obstacleImage;
    engine::Held<engine::MovieClip> _laserExplodeClip;
    mutable engine::Rect bounds, weaponBounds;
};
