#pragma once
// The planet table of level scripts: planet index 0..19 to a fresh object of its class.
#include <cstdint>
#include <memory>

class LevelDesign;

// nullptr for a planet whose script is not part of the game.
std::unique_ptr<LevelDesign> MakeLevelScript(int32_t planet);

// Calls the script's Level1 .. Level6 for mission 1 .. 6 (6 for anything above).
void RunMission(LevelDesign& script, int32_t mission);
