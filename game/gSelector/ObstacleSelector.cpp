/*
 * Copies the twenty planet prefixes into owned strings at construction and finds them by planet
 * number, so planet 1 reads slot 0.
 */
#include "gSelector/ObstacleSelector.h"

#include <algorithm>

ObstacleSelector::ObstacleSelector() {
    for (size_t i = 0; i < _obstacle_stage.size(); ++i) {
        _obstacle_stage[i] = std::string(AssetNames::obstacles::planetPrefixes[i]);
    }
}

const std::string& ObstacleSelector::obstacle_stage(int32_t planet) const {
    const int32_t last = static_cast<int32_t>(_obstacle_stage.size());
    return _obstacle_stage[static_cast<size_t>(std::clamp(planet, 1, last) - 1)];
}
