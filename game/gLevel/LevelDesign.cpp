/*
 * Builds one mission's obstacles as eight parallel lists, where one index describes one obstacle
 * across them all. MissionHeader must come first, since it empties the lists and creates the ps
 * that fills them; random steps, single entries and formations follow in any order, then
 * MissionEnd counts the result and TakeRecord hands it over. Two cursors, currentObsX and
 * currentObsY, carry the position from one step to the next.
 */
#include "gLevel/LevelDesign.h"

#include <algorithm>
#include <utility>

#include "Quillfen.h"
#include "engine/App.h"

LevelDesign::LevelDesign(int32_t planet) : stageNum(planet), screenWidth(Quillfen::screenWidth) {
}

void LevelDesign::MissionHeader(double a, double b, std::optional<double> y) {
    // Both limits are fractions of the screen width: at 960, 0.25 and 0.5 give 240 and 480.
    xMinDis = screenWidth * a;
    xMaxDis = screenWidth * b;
    ps.reset();
    _obsX.clear();
    _obsY.clear();
    _obsSpeedX.clear();
    _obsRotateSpeed.clear();
    _obsType.clear();
    _obsMoveTypeY.clear();
    _obsFrameRate.clear();
    _obsName.clear();
    ps.emplace(_obsX, _obsY, _obsSpeedX, _obsRotateSpeed, _obsType, _obsMoveTypeY, _obsFrameRate,
               _obsName);
    ps->SetValues(stageNum, os.numRegularObs(), os.numSpecialObs(), os.numStageObs(),
                  os.numUniverseObs(), os.obstacle_regular(), os.obstacle_special(),
                  os.obstacle_universe_1(), os.obstacle_stage(stageNum));
    obsCount = 0;
    // Placement starts a fifth beyond the full width: 1200 for a width of 1000. The y cursor keeps
    // its old value unless one is given.
    currentObsX = vs.screenWFull() * 1.2;
    if (y) currentObsY = *y;
}

void LevelDesign::RandomStep(int32_t length, std::optional<double> y) {
    _randomStartNum = EntryCount();
    // With 12 entries present and a length of 30, the range runs from 12 to 42. Each call
    // overwrites it, so the record carries the last random step's range.
    _randomEndNum = _randomStartNum + length;
    if (ps) {
        // The maximum distance is passed before the minimum, the reverse of their order in
        // MissionHeader.
        ps->RandomObstacle(obsCount, _randomStartNum, _randomEndNum, vs.screenWFull() * 1.2,
                           xMaxDis, xMinDis);
    }
    currentObsX = vs.screenWFull() * 1.2;
    if (y) currentObsY = *y;
}

// Returns the position to use and may move the cursor. From 1200, kTo 500 moves it to 500, kBy 50
// moves it to 1250, and kAt 300 returns 300 but leaves it at 1200.
double LevelDesign::Apply(double& cursor, Step step) {
    switch (step.how) {
        case Step::kTo:
            cursor = step.value;
            break;
        case Step::kBy:
            if (step.value != 0) cursor += step.value;
            break;
        case Step::kAt:
            return step.value;
    }
    return cursor;
}

void LevelDesign::Cursor(Step x, Step y) {
    // The results are dropped, so a kAt step has no effect here.
    Apply(currentObsX, x);
    Apply(currentObsY, y);
}

void LevelDesign::Put(const Entry& e) {
    const double x = Apply(currentObsX, e.x);
    const double y = Apply(currentObsY, e.y);
    // The cursors have moved by now, so steps without a ps still shift later positions but add
    // nothing.
    if (!ps) return;
    ps->SelectObstacle(obsCount, e.piece.kind, e.piece.poolNumber);
    ps->AddObsValue(obsCount, x, y, e.speed, 0, e.rotation, e.movement);
}

void LevelDesign::Form(const Group& g) {
    const double x = Apply(currentObsX, g.x);
    if (!ps) return;
    const int32_t after = ((*ps).*(g.formation))(obsCount, x, g.speed);
    // A formation returns the x where it ended. With drop set that is discarded, and the next step
    // continues from the formation's own start or, after kAt, from the unmoved cursor.
    if (!g.drop) currentObsX = after;
}

void LevelDesign::MissionEnd() {
    _numOfObs = EntryCount();
    _alienCount =
        static_cast<int32_t>(std::count(_obsType.begin(), _obsType.end(), os.alienID_b()));
}

int32_t LevelDesign::EntryCount() const {
    // The shortest list decides, so every index below the count is valid in all eight.
    const size_t n =
        std::min({_obsX.size(), _obsY.size(), _obsSpeedX.size(), _obsRotateSpeed.size(),
                  _obsType.size(), _obsMoveTypeY.size(), _obsFrameRate.size(), _obsName.size()});
    return static_cast<int32_t>(n);
}

void LevelDesign::CleanUp() {
    if (ps) {
        ps->CleanUp();
        ps.reset();
    }
    engine::App::ReclaimMemory();
}

LevelRecord LevelDesign::TakeRecord() {
    LevelRecord record;
    // Exchanging leaves the member lists empty, while the counters below are copied. MissionEnd
    // has to run before this, as it sets numOfObs and alienCount.
    record.obsX = std::exchange(_obsX, {});
    record.obsY = std::exchange(_obsY, {});
    record.obsSpeedX = std::exchange(_obsSpeedX, {});
    record.obsRotateSpeed = std::exchange(_obsRotateSpeed, {});
    record.obsType = std::exchange(_obsType, {});
    record.obsMoveTypeY = std::exchange(_obsMoveTypeY, {});
    record.obsFrameRate = std::exchange(_obsFrameRate, {});
    record.obsName = std::exchange(_obsName, {});
    record.numOfObs = _numOfObs;
    record.randomStartNum = _randomStartNum;
    record.randomEndNum = _randomEndNum;
    record.alienCount = _alienCount;
    return record;
}
