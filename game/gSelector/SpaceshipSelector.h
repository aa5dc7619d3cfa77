/*
 * Keeps its own copies of the five names, so the getters return references without building a
 * string on each call; such a reference is good only as long as the selector it came from.
 */
#pragma once
// The picture names of the weapons' shots, fixed when made.
#include <string>

class SpaceshipSelector {
  public:
    SpaceshipSelector();

    const std::string& weapon_bomb() const { return _weapon_bomb; }
    const std::string& weapon_bullet() const { return _weapon_bullet; }
    const std::string& weapon_laser_head() const { return _weapon_laser_head; }
    const std::string& weapon_laser_tail() const { return _weapon_laser_tail; }
    const std::string& weapon_shield() const { return _weapon_shield; }

  private:
    std::string _weapon_bomb;
    std::string _weapon_bullet;
    std::string _weapon_laser_head;
    std::string _weapon_laser_tail;
    std::string _weapon_shield;
};
