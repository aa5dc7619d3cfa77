#include "LevelScripts.h"

#include "gLevel/LevelDesign.h"
#include "gLevel/StageEleven.h"
#include "gLevel/StageTwelve.h"

std::unique_ptr<LevelDesign> MakeLevelScript(int32_t planet) {
    switch (planet) {
        case 10:
            return std::make_unique<StageEleven>();
        case 11:
            return std::make_unique<StageTwelve>();
        default:
            return nullptr;
    }
}
