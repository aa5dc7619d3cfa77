#pragma once
// The parts of the item atlas, one drawing file each; ItemAtlas.cpp gathers them in one atlas.
#include <vector>

#include "Registry.h"

namespace assetgen::item {

// The rescue Nimbet, the refill Nimbet and the caged prison alien.
void AddNimbets(std::vector<RegionSpec>& out);
// Regular pool 1-5: tissue box, wheel, fire ball, washing machine, fridge.
void AddHouseholdA(std::vector<RegionSpec>& out);
// Regular pool 6-10: stop sign, sofa, traffic light, television, light bulb.
void AddHouseholdB(std::vector<RegionSpec>& out);
// Special pool (pencil, cola, with their resting pictures) and the universe pool (log, asteroid).
void AddSpecialAndUniverse(std::vector<RegionSpec>& out);

}  // namespace assetgen::item
