#include "LevelScripts.h"

#include "gLevel/LevelDesign.h"
#include "gLevel/StageFourteen.h"
#include "gLevel/StageThirteen.h"

std::unique_ptr<LevelDesign> MakeLevelScript(int32_t planet) {
    switch (planet) {
        case 12:
            return std::make_unique<StageThirteen>();
        case 13:
            return std::make_unique<StageFourteen>();
        default:
            return nullptr;
    }
}
