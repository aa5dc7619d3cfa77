/*
 * Turns a planet index and a mission number into a built mission. MakeLevelScript picks the script
 * class, then RunMission calls the one method that fills the script's lists. They meet only in the
 * LevelDesign reference, so the caller keeps the object alive, runs one mission on it and takes
 * the record afterwards.
 */
#include "LevelScripts.h"

#include "gLevel/LevelDesign.h"
#include "gLevel/StageEight.h"
#include "gLevel/StageEleven.h"
#include "gLevel/StageFifteen.h"
#include "gLevel/StageFive.h"
#include "gLevel/StageFour.h"
#include "gLevel/StageFourteen.h"
#include "gLevel/StageNine.h"
#include "gLevel/StageOne.h"
#include "gLevel/StageSeven.h"
#include "gLevel/StageSeventeen.h"
#include "gLevel/StageSix.h"
#include "gLevel/StageSixteen.h"
#include "gLevel/StageTen.h"
#include "gLevel/StageThirteen.h"
#include "gLevel/StageThree.h"
#include "gLevel/StageTwelve.h"
#include "gLevel/StageTwo.h"

// The index is one less than the number in the class name: 7 gives StageEight. The caller owns the
// object and gets it as a LevelDesign, whose virtual destructor makes deleting it through the base
// correct.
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
        case 7:
            return std::make_unique<StageEight>();
        case 8:
            return std::make_unique<StageNine>();
        case 9:
            return std::make_unique<StageTen>();
        case 10:
            return std::make_unique<StageEleven>();
        case 11:
            return std::make_unique<StageTwelve>();
        case 12:
            return std::make_unique<StageThirteen>();
        case 13:
            return std::make_unique<StageFourteen>();
        case 14:
            return std::make_unique<StageFifteen>();
        case 15:
            return std::make_unique<StageSixteen>();
        case 16:
            return std::make_unique<StageSeventeen>();
        // Reached by 17 and above and by negative values, so the result needs a null test before
        // RunMission.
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
        // Also taken by 0 and negative numbers, which run Level6 rather than nothing.
        default:
            script.Level6();
            break;
    }
}
