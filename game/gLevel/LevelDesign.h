#pragma once
// What the mission screen holds a level script by, and the frame the twenty scripts share: the
// record's lists, the catalogue, value table and builder, the cursor, and the fixed steps around
// every mission's own placements (header, random step, end).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gLevel/LevelRecord.h"
#include "gSelector/ObsValuesSelector.h"
#include "gSelector/ObstacleSelector.h"
#include "gSelector/PatternSelector.h"

class LevelDesign {
  public:
    virtual ~LevelDesign() = default;
    // The builder keeps the addresses of the lists, so a script never moves.
    LevelDesign(const LevelDesign&) = delete;
    LevelDesign& operator=(const LevelDesign&) = delete;

    // Mission 1..6 of the class's planet; exactly one is called, once, on a fresh object.
    virtual void Level1() = 0;
    virtual void Level2() = 0;
    virtual void Level3() = 0;
    virtual void Level4() = 0;
    virtual void Level5() = 0;
    virtual void Level6() = 0;
    // Ends the builder's use; the lists keep every entry.
    virtual void CleanUp();

    // The record changes hands by move: the mission screen takes it just before CleanUp and owns
    // it for the whole mission, after the script is gone. The script's lists are then empty.
    LevelRecord TakeRecord();

    // The record's lists themselves, not copies, and its counts.
    virtual const std::vector<double>& obsX() const { return _obsX; }
    virtual const std::vector<double>& obsY() const { return _obsY; }
    virtual const std::vector<double>& obsSpeedX() const { return _obsSpeedX; }
    virtual const std::vector<int32_t>& obsType() const { return _obsType; }
    virtual const std::vector<std::string>& obsName() const { return _obsName; }
    virtual int32_t numOfObs() const { return _numOfObs; }
    virtual const std::vector<double>& obsRotateSpeed() const { return _obsRotateSpeed; }
    virtual const std::vector<int32_t>& obsFrameRate() const { return _obsFrameRate; }
    virtual int32_t randomEndNum() const { return _randomEndNum; }
    virtual int32_t randomStartNum() const { return _randomStartNum; }
    virtual const std::vector<int32_t>& obsMoveTypeY() const { return _obsMoveTypeY; }
    virtual int32_t alienCount() const { return _alienCount; }

  protected:
    // planet: the deriving class's planet number, 1..20.
    explicit LevelDesign(int32_t planet);

    // Mission header: gaps of a and b screen widths, eight new lists, a builder over them given
    // the planet's values, the entry counter at 0 and the cursor x at 1.2 screen widths.
    void MissionHeader(double a, double b);
    // Random step: `length` random entries after the opening ones, then the cursor x at 1.2 W.
    void RandomStep(int32_t length);
    // End of a mission: the record's entry count.
    void MissionEnd();
    // One single entry at the cursor's x and at height y, where the cursor's y moves too.
    void Place(double y, int32_t kind, int32_t poolNumber, double speed, double rotation,
               int32_t movement);
    // Fractions of the screen's width and height.
    double W(double f) const { return vs.screenWFull() * f; }
    double H(double f) const { return vs.screenHFull() * f; }

    ObstacleSelector os;
    ObsValuesSelector vs;
    std::optional<PatternSelector> ps;
    double currentObsX = 0;
    double currentObsY = 0;
    double xMinDis = 0;
    double xMaxDis = 0;
    int32_t obsCount = 0;
    // Raised by one after each rescuable Nimbet placed, alone or in a formation holding one.
    int32_t _alienCount = 0;
    const int32_t stageNum;
    const double screenWidth;

  private:
    // The length every list has; the shortest one, so no reader can run past a list's end.
    int32_t EntryCount() const;

    std::vector<double> _obsX;
    std::vector<double> _obsY;
    std::vector<double> _obsSpeedX;
    std::vector<double> _obsRotateSpeed;
    std::vector<int32_t> _obsType;
    std::vector<int32_t> _obsMoveTypeY;
    std::vector<int32_t> _obsFrameRate;
    std::vector<std::string> _obsName;
    int32_t _numOfObs = 0;
    int32_t _randomStartNum = 0;
    int32_t _randomEndNum = 0;
};
