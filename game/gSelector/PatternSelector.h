#pragma once
// The level builder: appends every entry of one mission's record to the level script's eight lists,
// one entry at a time, as a formation of the library, or as the mission's random segment.
#include <cstdint>
#include <string>
#include <vector>

#include "gSelector/ObsValuesSelector.h"
#include "gSelector/ObstacleSelector.h"

class PatternSelector {
  public:
    // Keeps the eight lists and appends straight into them; they must outlive the builder's use.
    PatternSelector(std::vector<double>& obsX, std::vector<double>& obsY,
                    std::vector<double>& obsSpeedX, std::vector<double>& obsRotateSpeed,
                    std::vector<int32_t>& obsType, std::vector<int32_t>& obsMoveTypeY,
                    std::vector<int32_t>& obsFrameRate, std::vector<std::string>& obsName);
    PatternSelector(const PatternSelector&) = delete;
    PatternSelector& operator=(const PatternSelector&) = delete;

    // The universe prefix comes before the planet prefix.
    void SetValues(int32_t stageNum, int32_t numRegularObs, int32_t numSpecialObs,
                   int32_t numStageObs, int32_t numUniverseObs, const std::string& obstacle_regular,
                   const std::string& obstacle_special, const std::string& obstacle_universe,
                   const std::string& obstacle_stage);

    // Name, kind and frame rate of one entry. An unknown kind appends nothing; a pool number
    // outside its pool is brought inside it, so every name has art.
    void SelectObstacle(int32_t count, int32_t kind, int32_t poolNumber);
    // Position, speed (stored negated), rotation (degrees, stored in radians) and movement of one
    // entry; the k-th call pairs with the k-th SelectObstacle, whichever came first.
    void AddObsValue(int32_t count, double x, double y, double speed, double spare, double rotation,
                     int32_t movement);
    // One whole planet-pool entry with the kind, turning and movement of the planet table.
    void SelectStageObstacle(int32_t count, int32_t poolNumber, double x, double y, double speed);
    // Appends the entries of list indices start .. end - 1; returns count + (end - start).
    int32_t RandomObstacle(int32_t count, int32_t start, int32_t end, double firstX, double spread,
                           double leastGap);
    // Lets go of the lists; later calls append nothing.
    void CleanUp();

    // Formations: each appends its template at start x with one speed and returns the x of its
    // last entry cut toward zero (the hole columns return the start x, cut).
    int32_t PatDiagR(int32_t count, double x, double speed);
    int32_t PatDiagL(int32_t count, double x, double speed);
    int32_t PatStageDiagR(int32_t count, double x, double speed);
    int32_t PatStageDiagL(int32_t count, double x, double speed);
    int32_t PatNoAFullHDiag2L(int32_t count, double x, double speed);
    int32_t PatNoAFullHDiag1L(int32_t count, double x, double speed);
    int32_t PatNoAFullHDiag2M(int32_t count, double x, double speed);
    int32_t PatUpBox(int32_t count, double x, double speed);
    int32_t PatDownBox(int32_t count, double x, double speed);
    int32_t PatBoxUp(int32_t count, double x, double speed);
    int32_t PatBoxDown(int32_t count, double x, double speed);
    int32_t PatArrowLeft(int32_t count, double x, double speed);
    int32_t PatVDown(int32_t count, double x, double speed);
    int32_t PatVUp(int32_t count, double x, double speed);
    int32_t Pat3WallF(int32_t count, double x, double speed);
    int32_t Pat5WallF(int32_t count, double x, double speed);
    int32_t Pat7WallStage(int32_t count, double x, double speed);
    int32_t PatStraightMid(int32_t count, double x, double speed);
    int32_t PatStraightTop(int32_t count, double x, double speed);
    int32_t PatStraightDown(int32_t count, double x, double speed);
    int32_t Pat32X2(int32_t count, double x, double speed);
    int32_t PatStageChecker(int32_t count, double x, double speed);
    int32_t PatNoASnakeShoot(int32_t count, double x, double speed);
    int32_t PatNoAScattered2(int32_t count, double x, double speed);
    int32_t PatNoAScattered1(int32_t count, double x, double speed);
    int32_t PatNoAFullHHoleMid(int32_t count, double x, double speed);
    int32_t PatNoAFullHHoleTop(int32_t count, double x, double speed);
    int32_t PatNoAFullHHoleDown(int32_t count, double x, double speed);
    int32_t PatNoAPBreak(int32_t count, double x, double speed);

    // One cell of the planet table: how the builder places a planet-pool obstacle.
    struct StageCell {
        int32_t kind;
        int32_t movement;
        bool turning;
        int32_t frameRate;        // through SelectObstacle and the formations
        int32_t randomFrameRate;  // in the random segment
    };
    // Planet 1..20 and pool number 1..2; numbers outside are brought inside.
    static const StageCell& StageTable(int32_t planet, int32_t poolNumber);

  private:
    struct Piece {
        int32_t kind;
        int32_t poolNumber;
    };

    Piece Regular(int32_t n) const { return {os.regularID(), n}; }
    Piece Special(int32_t n) const { return {os.specialID(), n}; }
    Piece Universe(int32_t n) const { return {os.universeID(), n}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Prison() const { return {os.alienID_p(), os.alienID_p()}; }
    double ColumnStep() const { return vs.disXS() + vs.disXSS(); }

    // The formation walk: each entry brings the running x to the start x plus its offset.
    void Begin(int32_t count, double x, double speed);
    void Put(double dx, double y, Piece piece, double rotation, int32_t movement = 0);
    void PutStage(double dx, double y, int32_t poolNumber);
    int32_t End() const;

    // Shared templates of the formation pairs and triples.
    int32_t DiagAsteroids(int32_t count, double x, double speed, bool fromBottom);
    int32_t StageDiag(int32_t count, double x, double speed, bool fromBottom);
    int32_t FullHDiag(int32_t count, double x, double speed, int32_t poolNumber, double step);
    int32_t ZigZagBox(int32_t count, double x, double speed, bool atBottom);
    int32_t CornerBox(int32_t count, double x, double speed, bool atBottom);
    int32_t StraightRow(int32_t count, double x, double speed, double y, int32_t middlePlanet,
                        double nimbetRotation);
    int32_t Checker(int32_t count, double x, double speed, bool snakeShoot);
    int32_t Scattered(int32_t count, double x, double speed, int32_t poolNumber);
    int32_t FrameRate(int32_t kind, int32_t poolNumber) const;
    int32_t CataloguePoolSize(int32_t kind) const;
    const std::string& Prefix(int32_t kind) const;
    void AppendRandomEntry(double x, double y);
    bool Bound() const { return obsName != nullptr; }

    std::vector<double>* obsX;
    std::vector<double>* obsY;
    std::vector<double>* obsSpeedX;
    std::vector<double>* obsRotateSpeed;
    std::vector<int32_t>* obsType;
    std::vector<int32_t>* obsMoveTypeY;
    std::vector<int32_t>* obsFrameRate;
    std::vector<std::string>* obsName;
    ObstacleSelector os;
    ObsValuesSelector vs;
    double screenHeight;
    // Until SetValues the builder stands on planet 1, so no entry can name missing art.
    int32_t stageNum = 1;
    int32_t numRegularObs, numSpecialObs, numStageObs, numUniverseObs;
    std::string obstacle_regular, obstacle_special, obstacle_universe, obstacle_stage;
    // The formation walk's running position, start x, speed and count.
    double runningX = 0;
    double runningY = 0;
    double walkX = 0;
    double walkSpeed = 0;
    int32_t walkCount = 0;
};
