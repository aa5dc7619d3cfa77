#include "LevelScripts.h"

#include "gLevel/LevelDesign.h"
#include "gLevel/StageEight.h"
#include "gLevel/StageNine.h"
#include "gLevel/StageTen.h"

std::unique_ptr<LevelDesign> MakeLevelScript(int32_t planet) {
    switch (planet) {
        case 7:
            return std::make_unique<StageEight>();
        case 8:
            return std::make_unique<StageNine>();
        case 9:
            return std::make_unique<StageTen>();
        default:
            return nullptr;
    }
}
