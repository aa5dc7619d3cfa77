#include "LevelScripts.h"

#include "gLevel/LevelDesign.h"
#include "gLevel/StageSeven.h"
#include "gLevel/StageSix.h"

std::unique_ptr<LevelDesign> MakeLevelScript(int32_t planet) {
    switch (planet) {
        case 5:
            return std::make_unique<StageSix>();
        case 6:
            return std::make_unique<StageSeven>();
        default:
            return nullptr;
    }
}
