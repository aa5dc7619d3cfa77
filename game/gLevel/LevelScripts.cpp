#include "LevelScripts.h"

#include "gLevel/LevelDesign.h"

std::unique_ptr<LevelDesign> MakeLevelScript(int32_t planet) {
    switch (planet) {
        default:
            return nullptr;
    }
}
