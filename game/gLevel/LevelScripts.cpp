#include "LevelScripts.h"

#include "gLevel/LevelDesign.h"
#include "gLevel/StageFive.h"
#include "gLevel/StageFour.h"
#include "gLevel/StageOne.h"
#include "gLevel/StageSeven.h"
#include "gLevel/StageSeventeen.h"
#include "gLevel/StageSix.h"
#include "gLevel/StageSixteen.h"
#include "gLevel/StageThree.h"
#include "gLevel/StageTwo.h"

std::unique_ptr<LevelDesign> MakeLevelScript(int32_t planet) {
    switch (planet) {
        case 0:
            return std::make_unique<StageOne>();
        case 1:
            return std::make_unique<StageTwo>();
        case 2:
            return std::make_unique<StageThree>();
        case 3:
            return std::make_unique<StageFour>();
        case 4:
            return std::make_unique<StageFive>();
        case 5:
            return std::make_unique<StageSix>();
        case 6:
            return std::make_unique<StageSeven>();
        case 15:
            return std::make_unique<StageSixteen>();
        case 16:
            return std::make_unique<StageSeventeen>();
        default:
            return nullptr;
    }
}

void RunMission(LevelDesign& script, int32_t mission) {
    switch (mission) {
        case 1:
            script.Level1();
            break;
        case 2:
            script.Level2();
            break;
        case 3:
            script.Level3();
            break;
        case 4:
            script.Level4();
            break;
        case 5:
            script.Level5();
            break;
        default:
            script.Level6();
            break;
    }
}
