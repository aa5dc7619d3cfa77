#include "gSelector/SpaceshipSelector.h"

SpaceshipSelector::SpaceshipSelector()
    : _weapon_bomb("wp_atk_bomb_001"),
      _weapon_bullet("wp_atk_bullet_001"),
      _weapon_laser_head("wp_atk_laser_head"),
      _weapon_laser_tail("wp_atk_laser_tail"),
      _weapon_shield("wp_atk_shield_001") {
}
