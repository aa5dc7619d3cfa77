#pragma once
// The content of one mission: eight parallel lists (entry i is element i of each) and four counts,
// built anew by a level script at every start and handed to the mission screen by move.
#include <cstdint>
#include <string>
#include <vector>

struct LevelRecord {
    std::vector<double> obsX;            // device pixels from the left edge when loaded
    std::vector<double> obsY;            // device pixels from the top
    std::vector<double> obsSpeedX;       // device pixels per frame, negative: leftward
    std::vector<double> obsRotateSpeed;  // radians per frame
    std::vector<int32_t> obsType;        // ObstacleKind code
    std::vector<int32_t> obsMoveTypeY;   // vertical movement code 0..7
    std::vector<int32_t> obsFrameRate;   // frames per second of the entry's animation
    std::vector<std::string> obsName;    // texture-name prefix of the entry's art
    int32_t numOfObs = 0;
    int32_t randomStartNum = 0;  // first entry of the random segment
    int32_t randomEndNum = 0;    // one past its last entry
    int32_t alienCount = 0;      // rescuable Nimbets declared: the rescue percentage's denominator
};
