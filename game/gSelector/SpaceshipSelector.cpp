/*
 * Copies five picture names from the AssetNames list into the members at construction; no picture
 * is loaded here.
 */
#include "gSelector/SpaceshipSelector.h"

#include "AssetNames.h"

SpaceshipSelector::SpaceshipSelector()
    : _weapon_bomb(AssetNames::bomb::wp_atk_bomb_001),
      _weapon_bullet(AssetNames::bullet::wp_atk_bullet_001),
      _weapon_laser_head(AssetNames::laser::wp_atk_laser_head),
      _weapon_laser_tail(AssetNames::laser::wp_atk_laser_tail),
      _weapon_shield(AssetNames::shield::wp_atk_shield_001) {
}
