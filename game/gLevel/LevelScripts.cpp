#include "LevelScripts.h"

#include "gLevel/LevelDesign.h"
#include "gLevel/StageFifteen.h"

std::unique_ptr<LevelDesign> MakeLevelScript(int32_t planet) {
    switch (planet) {
        case 14:
            return std::make_unique<StageFifteen>();
        default:
            return nullptr;
    }
}
