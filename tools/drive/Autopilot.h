#pragma once
// Plays a mission by itself: steers toward Nimbets and away from debris and shots, and fires
// when debris lies ahead with no Nimbet in the line of fire. It only reads the mission and feeds
// the same inputs a player would: a tilt and taps.
class GamePlay;

class Autopilot {
  public:
    // Called once per frame before the frame runs.
    void Drive(const GamePlay& mission);

  private:
    int cooldown = 0;
};
