#pragma once
// The mission screen: builds one mission of one planet from its level script and runs it frame
// by frame through its states, 25 display slots, shots, collisions and tilt steering, up to the
// results screen or the failure command.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Timers.h"
#include "gLevel/LevelRecord.h"
#include "gSelector/GameStateSelector.h"

class BlackHole;
class DialogBox;
class GameBackground;
class GameStatus;
class GoodEndingScreen;
class LevelDesign;
class LoadingIcon;
class Obstacle;
class Spaceship;
class Warning;
class Weapon;

namespace engine {
class TouchEvent;
enum class Key;
}  // namespace engine

class GamePlay : public engine::DisplayObjectContainer {
  public:
    static constexpr int32_t maxObsNum = 25;
    static constexpr int32_t kShotPlaces = 15;

    // The pause flag: while set, the mission's opening and play steps are skipped.
    static bool paused;
    static void Pause() { paused = true; }
    static void UnPause() { paused = false; }

    GamePlay();
    ~GamePlay() override;

    void Constructor(int32_t planet, int32_t mission, int32_t weapon, const std::string& ship);
    void LoadScreen();
    void CleanUp();

    void SelectStage();
    void SelectWeapon();
    void SelectShip();
    void Initialize();
    void DrawGame();

    void onGameTick(engine::Event& e);
    void fireWeapon(engine::TouchEvent& e);
    void onAccUpdate(double ax, double ay, double az);
    // Escape and P press the pause button; on the pause panel Escape presses continue.
    void onKeyDown(engine::Key key);

    // What tests, drive and benchmarks read.
    int32_t gameState() const { return _gameState; }
    int32_t score() const { return _score; }
    int32_t alienSaved() const { return _alienSaved; }
    int32_t obsDestroyed() const { return _obsDestroyed; }
    int32_t spaceshipHP() const { return _spaceshipHP; }
    int32_t spaceshipTotalHP() const { return _spaceshipTotalHP; }
    int32_t weaponTotal() const { return _weaponTotal; }
    int32_t goneObsCount() const { return _goneObsCount; }
    int32_t currentObsCount() const { return _currentObsCount; }
    bool failed() const { return _failed; }
    bool gameStart() const { return _gameStart; }
    bool built() const { return static_cast<bool>(mainSpaceship) && tickRegistered; }
    const LevelRecord& record() const { return levelRecord; }
    Obstacle* slot(int c) const;
    Spaceship* ship() const;
    Weapon* shot(int p) const;
    GameStatus* statusBar() const;
    GoodEndingScreen* results() const;
    int32_t weaponMaxCount() const { return _weaponMaxCount; }
    int32_t planetIndex() const { return stageNum; }
    int32_t mission() const { return levelNum; }

    // Where the level script comes from: the planet table, or a test's own.
    using ScriptSource = std::unique_ptr<LevelDesign> (*)(int32_t planet);
    static void SetScriptSource(ScriptSource source);
    static bool HasLevelScript(int32_t planet);

  private:
    void SetUp();
    void initSetupObstacle();
    void ShowPreGame();
    void MoveObstacle();
    void ResetObstacle(int c);
    void showPostGame();
    void MoveWeapon();
    void MoveShip();
    void KnockBack();
    void TestCollisions(int c);
    void ShipHit();
    bool ThroughGate(int32_t i) const;
    bool LaserMission() const { return weaponID == 2 || weaponID == 6 || weaponID == 10; }
    int32_t Family() const { return weaponID % 4; }
    int32_t Percent(int32_t part, int32_t whole) const;
    void StartPlay();

    // Constants of the object.
    const double spaceshipYOffSet = 0.4;
    double moveInSpeed;
    int32_t screenWidth, screenHeight;

    // Mission identity.
    int32_t stageNum = 0, levelNum = 1, weaponID = 0;
    std::string spaceshipName;

    engine::Held<LoadingIcon> loading;
    engine::Held<DialogBox> dialogBox;
    engine::Held<Warning> warning;
    engine::Held<GoodEndingScreen> goodEnding;
    engine::Held<GameStatus> gameStatusBar;
    engine::Held<GameBackground> bg;
    engine::Held<BlackHole> blackHoleImg;
    engine::Held<Spaceship> mainSpaceship;
    std::array<engine::Held<Obstacle>, maxObsNum> obsVec;
    std::array<engine::Held<Weapon>, kShotPlaces> weaponVec;
    std::unique_ptr<LevelDesign> levelDesign;
    GameStateSelector stateSelector;

    // The slots' values of the entries they hold.
    std::array<double, maxObsNum> obsSpeedX{}, obsRotateSpeed{};
    std::array<int32_t, maxObsNum> obsType{}, obsMoveTypeY{};

    LevelRecord levelRecord;
    int32_t numOfObs = 0, randStartNum = 0, randEndNum = 0, alienCount = 0;

    int32_t _weaponMaxCount = 0, weaponSpeed = 0, _weaponTotal = 0, wTotalOriginal = 0;
    int32_t laserDuration = 0, weaponCount = 0;
    bool weaponMoving = false;

    int32_t spaceshipSpeed = 0;
    double spaceshipWidthHalf = 0;
    int32_t _spaceshipTotalHP = 0, _spaceshipHP = 0;
    double boarderX = 0, boarderY = 0, shipSpeedX = 0, shipSpeedY = 0;
    bool spaceshipHit = false;

    int32_t _gameState = 1;
    int32_t _currentObsCount = 0, _goneObsCount = 0, _alienSaved = 0, _obsDestroyed = 0, _score = 0;
    bool _gameStart = false, _failed = false, alarmSounded = false, dialogAdded = false;
    std::string currentBGM;

    engine::Timer loadTimer{*this};
    bool tickRegistered = false;
    static ScriptSource scriptSource;
};
