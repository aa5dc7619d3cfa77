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
    // the planet's values, the entry counter at 0, the cursor x at 1.2 screen widths and, if
    // given, the cursor y at y.
    void MissionHeader(double a, double b, std::optional<double> y = {});
    // Random step: `length` random entries after the opening ones, then the cursor x at 1.2 W
    // and, if given, the cursor y at y; else y stays where the opening left it.
    void RandomStep(int32_t length, std::optional<double> y = {});
    // End of a mission: the record's entry count, and its rescue Nimbets as `alienCount`.
    void MissionEnd();

    // An obstacle of the catalogue: its kind code and pool number (an alien's is its kind code).
    struct Piece {
        int32_t kind;
        int32_t poolNumber;
    };
    Piece Regular(int32_t poolNumber) const { return {os.regularID(), poolNumber}; }
    Piece Special(int32_t poolNumber) const { return {os.specialID(), poolNumber}; }
    Piece Universe(int32_t poolNumber) const { return {os.universeID(), poolNumber}; }
    Piece Stage(int32_t poolNumber) const { return {os.stageID(), poolNumber}; }
    Piece StageSpecial(int32_t poolNumber) const { return {os.stageSpecialID(), poolNumber}; }
    Piece Attack(int32_t poolNumber) const { return {os.attackID(), poolNumber}; }
    Piece TissueBox() const { return Regular(os.obs_tissueBox()); }
    Piece Wheel() const { return Regular(os.obs_wheel()); }
    Piece FireBall() const { return Regular(os.obs_fireBall()); }
    Piece WashingMac() const { return Regular(os.obs_washingMac()); }
    Piece Fridge() const { return Regular(os.obs_frige()); }
    Piece StopSign() const { return Regular(os.obs_stopSign()); }
    Piece Sofa() const { return Regular(os.obs_sofa()); }
    Piece Traffic() const { return Regular(os.obs_traffic()); }
    Piece Tv() const { return Regular(os.obs_tv()); }
    Piece Bulb() const { return Regular(os.obs_lightBulb()); }
    Piece Pencil() const { return Special(os.obs_special_pencil()); }
    Piece Cola() const { return Special(os.obs_special_cola()); }
    Piece Log() const { return Universe(os.obs_u1_log()); }
    Piece Asteroid() const { return Universe(os.obs_u1_asteroid_s()); }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Prison() const { return {os.alienID_p(), os.alienID_p()}; }

    // A cursor move as a mission's table writes it: set the cursor to a value, move it by a
    // distance, or keep it; At is a value for one placement alone, the cursor stays where it is.
    struct Step {
        enum How : uint8_t { kTo, kBy, kAt };
        double value;
        How how;
    };
    static constexpr Step To(double value) { return {value, Step::kTo}; }
    static constexpr Step By(double distance) { return {distance, Step::kBy}; }
    static constexpr Step At(double value) { return {value, Step::kAt}; }
    static constexpr Step Keep{0, Step::kBy};

    // One single entry, as a row of a mission's table: the cursor moves, then the piece goes at
    // the cursor's x and y.
    struct Entry {
        Step x = Keep;
        Step y = Keep;
        Piece piece;
        double speed;
        double rotation;
        int32_t movement;
    };
    void Put(const Entry& e);

    // A formation of the library, all of one signature: (count, x, speed) -> the x after it.
    using Formation = int32_t (PatternSelector::*)(int32_t, double, double);
    // One formation at the cursor x after its move; the result it returns becomes the cursor x,
    // unless dropped.
    struct Group {
        Step x = Keep;
        Formation formation;
        double speed;
        bool drop = false;
    };
    void Form(const Group& g);

    // A cursor move between rows.
    void Cursor(Step x, Step y = Keep);

    // Fractions of the screen's width and height.
    double W(double f) const { return vs.screenWFull() * f; }
    double H(double f) const { return vs.screenHFull() * f; }

    static constexpr Formation PatDiagR = &PatternSelector::PatDiagR;
    static constexpr Formation PatDiagL = &PatternSelector::PatDiagL;
    static constexpr Formation PatStageDiagR = &PatternSelector::PatStageDiagR;
    static constexpr Formation PatStageDiagL = &PatternSelector::PatStageDiagL;
    static constexpr Formation PatNoAFullHDiag2L = &PatternSelector::PatNoAFullHDiag2L;
    static constexpr Formation PatNoAFullHDiag1L = &PatternSelector::PatNoAFullHDiag1L;
    static constexpr Formation PatNoAFullHDiag2M = &PatternSelector::PatNoAFullHDiag2M;
    static constexpr Formation PatUpBox = &PatternSelector::PatUpBox;
    static constexpr Formation PatDownBox = &PatternSelector::PatDownBox;
    static constexpr Formation PatBoxUp = &PatternSelector::PatBoxUp;
    static constexpr Formation PatBoxDown = &PatternSelector::PatBoxDown;
    static constexpr Formation PatArrowLeft = &PatternSelector::PatArrowLeft;
    static constexpr Formation PatVDown = &PatternSelector::PatVDown;
    static constexpr Formation PatVUp = &PatternSelector::PatVUp;
    static constexpr Formation Pat3WallF = &PatternSelector::Pat3WallF;
    static constexpr Formation Pat5WallF = &PatternSelector::Pat5WallF;
    static constexpr Formation Pat7WallStage = &PatternSelector::Pat7WallStage;
    static constexpr Formation PatStraightMid = &PatternSelector::PatStraightMid;
    static constexpr Formation PatStraightTop = &PatternSelector::PatStraightTop;
    static constexpr Formation PatStraightDown = &PatternSelector::PatStraightDown;
    static constexpr Formation Pat32X2 = &PatternSelector::Pat32X2;
    static constexpr Formation PatStageChecker = &PatternSelector::PatStageChecker;
    static constexpr Formation PatNoASnakeShoot = &PatternSelector::PatNoASnakeShoot;
    static constexpr Formation PatNoAScattered2 = &PatternSelector::PatNoAScattered2;
    static constexpr Formation PatNoAScattered1 = &PatternSelector::PatNoAScattered1;
    static constexpr Formation PatNoAFullHHoleMid = &PatternSelector::PatNoAFullHHoleMid;
    static constexpr Formation PatNoAFullHHoleTop = &PatternSelector::PatNoAFullHHoleTop;
    static constexpr Formation PatNoAFullHHoleDown = &PatternSelector::PatNoAFullHHoleDown;
    static constexpr Formation PatNoAPBreak = &PatternSelector::PatNoAPBreak;

    ObstacleSelector os;
    ObsValuesSelector vs;
    std::optional<PatternSelector> ps;
    double currentObsX = 0;
    double currentObsY = 0;
    double xMinDis = 0;
    double xMaxDis = 0;
    int32_t obsCount = 0;
    // Set by MissionEnd from the record's rescue Nimbets; a value written before is replaced.
    int32_t _alienCount = 0;
    const int32_t stageNum;
    const double screenWidth;
    // Two sums of the value table's speeds that several planets place at.
    const double speedXMSS = vs.speedXM() + vs.speedXSS();
    const double speedXLSS = vs.speedXL() + vs.speedXSS();

  private:
    // The cursor coordinate after a step, and the value a placement takes from it.
    static double Apply(double& cursor, Step step);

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
