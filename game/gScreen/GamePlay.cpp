/*
 * Runs one mission from its loading icon to its result. Constructor must come first, then
 * LoadScreen, whose timer starts SetUp; that builds level, weapon, ship and background and
 * registers the frame tick. The tick follows _gameState through obstacle setup, opening dialog,
 * play and ending, while touch and tilt act only as long as _gameStart is set. Obstacles live in a
 * fixed set of slots that are refilled from levelRecord as they leave the screen, and
 * _goneObsCount drives both the waves and the end of the mission. CleanUp undoes the registrations
 * and may be called at any stage of the build.
 */
#include "GamePlay.h"

#include <cmath>

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/Accelerometer.h"
#include "engine/App.h"
#include "engine/Numbers.h"
#include "engine/TouchEvent.h"
#include "gEvents/NavigationEvent.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelScripts.h"
#include "gObject/BlackHole.h"
#include "gObject/DialogBox.h"
#include "gObject/GameBackground.h"
#include "gObject/GameStatus.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/LoadingIcon.h"
#include "gObject/Obstacle.h"
#include "gObject/Spaceship.h"
#include "gObject/Warning.h"
#include "gObject/Weapon.h"

// Shared by all instances, so Initialize clears it for each new mission. It holds back only the
// pre-game and play states of the tick; setup and post-game run on regardless.
bool GamePlay::paused = false;
// When set, it replaces MakeLevelScript as the origin of level scripts.
GamePlay::ScriptSource GamePlay::scriptSource = nullptr;

namespace {

// One row of the table below. For example, weaponID 5 allows ten shots in flight, moves each 20 px
// a frame and starts with 40 rounds. Duration is counted in frames, since MoveWeapon takes one off
// per tick.
struct WeaponRow {
    int32_t maxCount, speed, total, duration;
};

// By weaponID: shots at once, speed, ammunition, duration (laser and shield).
constexpr WeaponRow kWeapons[12] = {
    {1, 10, 15, 0}, {5, 20, 20, 0},  {1, 0, 5, 30},  {1, 0, 10, 60},  //
    {2, 12, 30, 0}, {10, 20, 40, 0}, {1, 0, 10, 30}, {1, 0, 20, 60},  //
    {3, 14, 45, 0}, {15, 20, 60, 0}, {1, 0, 15, 30}, {1, 0, 30, 60},
};

}  // namespace

GamePlay::GamePlay()
    : moveInSpeed(10 * Quillfen::myScaleX),
      screenWidth(Quillfen::screenWidth),
      screenHeight(Quillfen::screenHeight) {
}

// Both registrations hold callbacks that capture this, so they must be gone before the object is,
// even if CleanUp was not called.
GamePlay::~GamePlay() {
    engine::Accelerometer::RemoveListener(this);
    engine::App::RemoveHandlers(this);
}

void GamePlay::SetScriptSource(ScriptSource source) {
    scriptSource = source;
}

// With a script source set, the answer is true for every planet without asking the source.
// Otherwise a script is built just to see whether there is one, and is then dropped.
bool GamePlay::HasLevelScript(int32_t planet) {
    if (scriptSource) return true;
    return MakeLevelScript(planet) != nullptr;
}

Obstacle* GamePlay::slot(int c) const {
    return c >= 0 && c < maxObsNum ? obsVec[c].get() : nullptr;
}
Spaceship* GamePlay::ship() const {
    return mainSpaceship.get();
}
// Null for an index out of range, and also for places the chosen weapon does not use: a weapon
// with three shots fills only places 0 to 2.
Weapon* GamePlay::shot(int p) const {
    return p >= 0 && p < kShotPlaces ? weaponVec[p].get() : nullptr;
}
GameStatus* GamePlay::statusBar() const {
    return gameStatusBar.get();
}
GoodEndingScreen* GamePlay::results() const {
    return goodEnding.get();
}

// Prepares the screen for a mission and can be called again for another one, because it replaces
// or empties what the last mission left. Weapons, background and level data are not made here but
// in SetUp.
void GamePlay::Constructor(int32_t planet, int32_t mission, int32_t weapon,
                           const std::string& shipName) {
    dialogAdded = false;
    stageNum = planet;
    levelNum = mission;
    weaponID = weapon;
    spaceshipName = shipName;
    dialogBox = engine::Held<DialogBox>::Make();
    warning = engine::Held<Warning>::Make();
    goodEnding = engine::Held<GoodEndingScreen>::Make(planet, mission);
    gameStatusBar = engine::Held<GameStatus>::Make();
    for (auto& o : obsVec) o = engine::Held<Obstacle>::Make();
    mainSpaceship = engine::Held<Spaceship>::Make();
    obsSpeedX.fill(0);
    obsRotateSpeed.fill(0);
    obsType.fill(0);
    obsMoveTypeY.fill(0);
    for (auto& w : weaponVec) w.Reset();
    // Goes to zero together with the emptied places, so loops bounded by it touch no empty holder
    // before SelectWeapon fills them.
    _weaponMaxCount = 0;
    // What the last build made later than this goes with it.
    bg.Reset();
    blackHoleImg.Reset();
    levelRecord = LevelRecord{};
    loading = engine::Held<LoadingIcon>::Make();
    loading->SetPosition(0.5 * screenWidth, 0.5 * screenHeight);
}

void GamePlay::LoadScreen() {
    loading.AddTo(*this);
    loading->AddIcon();
    // The delay leaves the loading icon on the screen before the building starts. CleanUp cancels
    // the timer, so a screen left early is not built afterwards.
    loadTimer.Start(500, [this] { SetUp(); });
}

// The order matters: Initialize uses the background and script from SelectStage and the ship from
// SelectShip, and DrawGame adds the shots made by SelectWeapon. The tick is registered last, when
// all it needs exists.
void GamePlay::SetUp() {
    SelectStage();
    SelectWeapon();
    SelectShip();
    Initialize();
    DrawGame();
}

void GamePlay::SelectStage() {
    levelDesign = scriptSource ? scriptSource(stageNum) : MakeLevelScript(stageNum);
    // Integer division gives five planets in a row the same music: stages 0 to 4 use entry 0,
    // stage 7 uses entry 1.
    currentBGM = std::string(AssetNames::music::universe[static_cast<size_t>(stageNum / 5)]);
    ResSound::SetBGM(currentBGM);
    bg = engine::Held<GameBackground>::Make(101 + stageNum);
    // Without a script the counts below keep their former values; Initialize then caps numOfObs by
    // the size of the empty record.
    if (!levelDesign) return;
    // The mission has to run before the counts are read. They are copied here because Initialize
    // lets the script go.
    RunMission(*levelDesign, levelNum);
    numOfObs = levelDesign->numOfObs();
    randStartNum = levelDesign->randomStartNum();
    randEndNum = levelDesign->randomEndNum();
    alienCount = levelDesign->alienCount();
}

void GamePlay::SelectWeapon() {
    // A weaponID outside 0 to 11 falls back to the first row.
    const WeaponRow& row = kWeapons[weaponID >= 0 && weaponID < 12 ? weaponID : 0];
    _weaponMaxCount = row.maxCount;
    weaponSpeed = row.speed;
    // wTotalOriginal keeps the full load, to which a pickup in TestCollisions restores the
    // ammunition.
    _weaponTotal = wTotalOriginal = row.total;
    laserDuration = row.duration;
    for (int p = 0; p < _weaponMaxCount; ++p) {
        // Only the first maxCount places are filled. The largest row needs 15, so kShotPlaces must
        // not be smaller than that.
        weaponVec[p] = engine::Held<Weapon>::Make();
        weaponVec[p]->SelectWeapon(Family());
    }
}

// Speed, width and hit points are read only after the clip of the chosen ship has been created.
// Half the width later places shots ahead of the ship's position.
void GamePlay::SelectShip() {
    Spaceship& s = *mainSpaceship;
    s.CreateSpaceShipClip(spaceshipName);
    spaceshipSpeed = s.spaceshipSpeed();
    spaceshipWidthHalf = 0.5 * s.width();
    _spaceshipTotalHP = s.spaceshipHP();
    _spaceshipHP = _spaceshipTotalHP;
}

void GamePlay::Initialize() {
    alarmSounded = _failed = paused = _gameStart = false;
    _score = _obsDestroyed = 0;
    shipSpeedX = shipSpeedY = 0;
    ResSound::PlayBGM();
    SetVisible(true);
    AddEventListener<engine::TouchEvent>(engine::Event::TOUCH, this,
                                         [this](engine::TouchEvent& e) { fireWeapon(e); });
    weaponMoving = false;
    weaponCount = 0;
    engine::Accelerometer::AddListener(
        this, 50, [this](double x, double y, double z) { onAccUpdate(x, y, z); });
    // Handlers of an earlier run go first; two of them would answer one key press with two taps.
    engine::App::RemoveHandlers(this);
    engine::App::OnKey(this, [this](engine::Key k) { onKeyDown(k); });
    _gameState = stateSelector.OBSINIT();
    _currentObsCount = _goneObsCount = _alienSaved = 0;
    spaceshipHit = false;
    bg->SetSpeed(10);
    // The ship's size is measured once, and the edge checks in onAccUpdate and KnockBack use it
    // from then on.
    engine::Rect b = mainSpaceship->myBounds();
    boarderX = b.width;
    boarderY = b.height;
    if (levelDesign) {
        levelRecord = levelDesign->TakeRecord();
        levelDesign->CleanUp();
        levelDesign.reset();
    }
    // Never trust a count beyond the lists actually built.
    const auto n = static_cast<int32_t>(levelRecord.obsName.size());
    // Both initSetupObstacle and ResetObstacle index the record below this limit. Only the name
    // list is measured, so the other lists must be at least as long.
    numOfObs = std::min(numOfObs, n);
    bg->AddParallaxBG();
    engine::App::ReclaimMemory();
}

// Background and ship are added hidden, so the loading icon stays in view until the first tick has
// set up the obstacles.
void GamePlay::DrawGame() {
    bg->SetVisible(false);
    bg.AddTo(*this);
    warning->SetPosition(0, 0.5 * screenHeight);
    warning.AddTo(*this);
    for (int p = 0; p < _weaponMaxCount; ++p) weaponVec[p].AddTo(*this);
    // The black hole exists only in mission 1, so other code that uses it must check levelNum or
    // the holder first.
    if (levelNum == 1) {
        blackHoleImg = engine::Held<BlackHole>::Make(stageNum);
        blackHoleImg->SetPosition(0.6 * screenWidth, 0.5 * screenHeight);
        blackHoleImg.AddTo(*this);
    }
    mainSpaceship->SetVisible(false);
    mainSpaceship.AddTo(*this);
    goodEnding.AddTo(*this);
    dialogBox.AddTo(*this);
    AddEventListener(engine::Event::ENTER_FRAME, this, [this](engine::Event& e) { onGameTick(e); });
    tickRegistered = true;
}

// One state is handled per frame, and a change takes effect on the next. Obstacles move and are
// tested before ship and shots move, so collisions are judged against where those stood after the
// last frame. If MoveObstacle ends the play, ship and shots still make their move in that frame.
void GamePlay::onGameTick(engine::Event&) {
    if (_gameState == stateSelector.OBSINIT()) {
        initSetupObstacle();
    } else if (_gameState == stateSelector.PREGAME()) {
        if (!paused) ShowPreGame();
    } else if (_gameState == stateSelector.OBSMOVE()) {
        if (!paused) {
            MoveObstacle();
            MoveShip();
            if (weaponMoving) MoveWeapon();
        }
    } else if (_gameState == stateSelector.POSTGAME()) {
        showPostGame();
    }
}

// Runs for a single frame: it fills the slots, reveals the scene and passes on to the pre-game.
// With 50 obstacles in the record and 20 slots, say, entries 0 to 19 are loaded here and the
// others wait for ResetObstacle.
void GamePlay::initSetupObstacle() {
    // A record shorter than the slots fills only as many; the rest stay parked.
    const int32_t loaded = std::min<int32_t>(maxObsNum, numOfObs);
    for (int c = 0; c < maxObsNum; ++c) {
        Obstacle& o = *obsVec[c];
        if (c < loaded) {
            obsSpeedX[c] = levelRecord.obsSpeedX[c];
            obsRotateSpeed[c] = levelRecord.obsRotateSpeed[c];
            obsType[c] = levelRecord.obsType[c];
            obsMoveTypeY[c] = levelRecord.obsMoveTypeY[c];
            o.SetPosition(levelRecord.obsX[c], levelRecord.obsY[c]);
            o.CreateObstacleArt(levelRecord.obsName[c], obsType[c], stageNum,
                                levelRecord.obsFrameRate[c]);
        }
        obsVec[c].AddTo(*this);
        if (c < loaded) {
            // Counts the record entries handed out so far, which makes it the index of the next
            // one too.
            ++_currentObsCount;
            // The index in the record, not the slot. They agree only until the slot is refilled,
            // and ThroughGate goes by this number.
            o.obsNum = c;
            if (LaserMission()) o.AddLaserExplode();
        } else {
            o.movable = false;
            o.SetVisible(false);
            o.SetPosition(2.0 * screenHeight, o.y());
        }
    }
    bg->SetVisible(true);
    mainSpaceship->SetVisible(true);
    gameStatusBar->SetWeaponCount(_weaponTotal);
    gameStatusBar->SetShipHP(1);
    gameStatusBar->SetAlienCount(0);
    loading->HideIcon();
    if (levelNum != 1) {
        // Every fifth stage (4, 9, 14 and so on) leaves the top layer where it is. Mission 1 makes
        // the same choice at the end of ShowPreGame.
        if ((stageNum + 1) % 5 != 0) bg->MoveTopLayer();
        mainSpaceship->SetPosition(0.35 * screenWidth, 0.5 * screenHeight);
    } else {
        blackHoleImg->AddToStage();
        // Mission 1 starts the ship beyond the left edge, from where ShowPreGame flies it in.
        mainSpaceship->SetPosition(-mainSpaceship->width(), 0.5 * screenHeight);
    }
    _gameState = stateSelector.PREGAME();
}

// From here on taps fire, tilt steers and keys reach the pause button, as the status bar joins the
// screen only now.
void GamePlay::StartPlay() {
    gameStatusBar.AddTo(*this);
    _gameState = stateSelector.OBSMOVE();
    _gameStart = true;
}

// Called every frame until play starts; dialogAdded makes sure the dialog is opened only once.
void GamePlay::ShowPreGame() {
    if (levelNum != 1) {
        if (!dialogAdded) {
            dialogAdded = true;
            dialogBox->ShowMissionStart();
        }
        if (dialogBox && dialogBox->done()) {
            dialogBox.Detach();
            StartPlay();
        }
        return;
    }
    if (!dialogAdded) {
        dialogAdded = true;
        dialogBox->ShowDialog(stageNum);
    }
    Spaceship& s = *mainSpaceship;
    // The ship flies to the middle while the hole drifts left at half its pace. At a moveInSpeed
    // of 10 they cover 10 and 5 px a frame.
    if (s.x() < 0.5 * screenWidth) s.SetX(s.x() + moveInSpeed);
    BlackHole& hole = *blackHoleImg;
    if (hole.x() > -hole.theWidth()) {
        // Play waits for both: the hole must have left the screen and the dialog must be done,
        // whichever comes last.
        hole.SetX(hole.x() - 0.5 * moveInSpeed);
    } else if (dialogBox && dialogBox->done()) {
        dialogBox.Detach();
        if ((stageNum + 1) % 5 != 0) bg->MoveTopLayer();
        blackHoleImg.Detach();
        hole.RemoveFromStage();
        StartPlay();
    }
}

// Splits the record into three waves, each held until the one before has left. With randStartNum
// 20 and randEndNum 35, obstacle 25 waits for 20 to be gone and obstacle 40 for 35. An obstacle
// that was hit counts as gone only when it passes the left edge.
bool GamePlay::ThroughGate(int32_t i) const {
    if (i < randStartNum) return true;
    if (i < randEndNum) return _goneObsCount >= randStartNum;
    return _goneObsCount >= randEndNum;
}

void GamePlay::MoveObstacle() {
    KnockBack();
    for (int c = 0; c < maxObsNum; ++c) {
        Obstacle& o = *obsVec[c];
        const int32_t i = o.obsNum;
        if (LaserMission() && o.exploded() && o.Completed()) o.HideLaserExplosion();
        // Fades a hit obstacle out over about ten frames. It keeps moving meanwhile, since it must
        // still cross the left edge to be counted.
        if (o.alreadyHit && o.alpha() > 0) o.SetAlpha(o.alpha() - 0.1);
        if (!ThroughGate(i)) continue;
        // Announces the middle wave once, when its gate opens; alarmSounded blocks a repeat until
        // the next Initialize.
        if (!alarmSounded && _goneObsCount >= randStartNum && i < randEndNum) {
            alarmSounded = true;
            ResSound::PlaySE(AssetNames::effects::SE_Alarm);
            bg->ShowRandom();
            warning->AddSign();
            bg->SetRandVis(true);
        }
        // Equality is enough: the count rises by one at a time, and each slot passes this check
        // before it can raise the count again.
        if (_goneObsCount == randEndNum && bg->randVis()) {
            bg->HideRandom();
            bg->SetRandVis(false);
        }
        // An obstacle becomes active a quarter screen before the right edge. Until then it only
        // drifts and turns, with no vertical movement and no collision test.
        if (o.x() <= 1.25 * screenWidth && !o.added()) {
            o.SetVisible(true);
            o.addObstacle();
        } else if (o.x() < -o.width()) {
            ++_goneObsCount;
            const int32_t kind = obsType[c];
            // Points are given for every obstacle that leaves, hit or not.
            const int32_t points = (kind == 1 || kind == 3 || kind == 4) ? 8 : 17;
            _score += points;
            // SetScore is given the points just won, not the total in _score.
            gameStatusBar->SetScore(points);
            ResetObstacle(c);
        } else if (o.movable) {
            o.MoveX(obsType[c], obsSpeedX[c]);
            if (o.added()) o.MoveY(obsMoveTypeY[c]);
            o.SetRotation(o.rotation() + obsRotateSpeed[c]);
            if (o.added()) TestCollisions(c);
        }
    }
}

// Reuses a slot whose obstacle has just left. With 50 entries and 20 slots, the first 30 to leave
// are replaced by entries 20 to 49, the next 19 slots are parked, and the 50th departure ends the
// mission.
void GamePlay::ResetObstacle(int c) {
    Obstacle& o = *obsVec[c];
    if (_goneObsCount >= _currentObsCount) {
        _gameState = stateSelector.POSTGAME();
        return;
    }
    if (_currentObsCount + 1 <= numOfObs) {
        const int32_t n = _currentObsCount;
        o.SetAlpha(1);
        o.RemoveObstacleArt();
        o.CreateObstacleArt(levelRecord.obsName[n], levelRecord.obsType[n], stageNum,
                            levelRecord.obsFrameRate[n]);
        o.SetPosition(levelRecord.obsX[n], levelRecord.obsY[n]);
        obsSpeedX[c] = levelRecord.obsSpeedX[n];
        obsRotateSpeed[c] = levelRecord.obsRotateSpeed[n];
        obsType[c] = levelRecord.obsType[n];
        obsMoveTypeY[c] = levelRecord.obsMoveTypeY[n];
        o.SetRotation(0);
        o.obsNum = n;
        ++_currentObsCount;
        if (_currentObsCount % 25 == 0) engine::App::ReclaimMemory();
        return;
    }
    o.SetRotation(0);
    // Keeps MoveObstacle from moving the emptied slot, so it cannot leave the screen again and be
    // counted twice.
    o.movable = false;
    o.SetX(2.0 * screenHeight);
    o.SetVisible(false);
}

// A whole of zero, as in a level without aliens, gives 0 instead of a division by zero.
int32_t GamePlay::Percent(int32_t part, int32_t whole) const {
    // The quotient first as a real, then times 100, the fraction cut: 29 of 50 gives 57.
    if (whole == 0) return 0;
    return engine::ToInt32(static_cast<double>(part) / whole * 100);
}

// Runs every frame until the ship has flown out on the right or its destruction has finished.
// Clearing _gameStart first shuts out taps and tilt.
void GamePlay::showPostGame() {
    _gameStart = false;
    Spaceship& s = *mainSpaceship;
    s.ExplodeEnd();
    if (weaponVec[0] && weaponVec[0]->visible())
        for (int p = 0; p < _weaponMaxCount; ++p) weaponVec[p]->SetVisible(false);
    if (!_failed) {
        if (s.x() < screenWidth + s.width()) {
            s.SetX(s.x() + moveInSpeed);
            return;
        }
        // The tick stops before the results open, as otherwise they would be added again every
        // frame.
        RemoveEventListener(engine::Event::ENTER_FRAME, this);
        tickRegistered = false;
        gameStatusBar.Detach();
        goodEnding->AddScreen(Percent(_alienSaved, alienCount), _obsDestroyed, numOfObs,
                              Percent(_spaceshipHP, _spaceshipTotalHP), _score);
        return;
    }
    if (s.gone()) {
        ResTexture::inUse = false;
        // Removed before the event goes out, so the failure is reported once.
        RemoveEventListener(engine::Event::ENTER_FRAME, this);
        tickRegistered = false;
        NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, NavigationCommand::MISSION_FAIL, true);
        DispatchEvent(nav);
    }
}

void GamePlay::fireWeapon(engine::TouchEvent& e) {
    if (!_gameStart) return;
    // A touch on the status bar is meant for its controls and must not cost a round.
    if (gameStatusBar && e.GetTouch(*gameStatusBar)) return;
    // Firing on the release gives one shot per tap, however long the finger stays down.
    if (e.touch().phase != engine::TouchPhase::Ended || _weaponTotal <= 0) return;
    for (int p = 0; p < _weaponMaxCount; ++p) {
        Weapon& w = *weaponVec[p];
        // Takes the first free place. If all are in use, the tap does nothing and no ammunition is
        // lost.
        if (w.fired()) continue;
        w.SetPosition(mainSpaceship->x() + spaceshipWidthHalf, mainSpaceship->y());
        w.FireWeapon();
        weaponMoving = true;
        ++weaponCount;
        --_weaponTotal;
        gameStatusBar->SetWeaponCount(_weaponTotal);
        return;
    }
}

// Families 2 and 3 stay with the ship for a number of frames, while the others fly right until
// they hit or leave the screen.
void GamePlay::MoveWeapon() {
    const int32_t family = Family();
    Spaceship& s = *mainSpaceship;
    for (int p = 0; p < _weaponMaxCount; ++p) {
        Weapon& w = *weaponVec[p];
        if (family == 2) {
            if (w.fired()) {
                --laserDuration;
                w.SetPosition(s.x() + spaceshipWidthHalf, s.y());
                if (laserDuration <= 0) {
                    // Restores the full time for the next shot, since laserDuration is one counter
                    // for the weapon and not per place.
                    laserDuration = 30;
                    w.RemoveWeapon();
                }
            }
        } else if (family == 3) {
            if (w.fired()) {
                --laserDuration;
                w.SetPosition(s.x() + 1.1 * spaceshipWidthHalf, s.y());
                if (laserDuration <= 0) {
                    laserDuration = 60;
                    w.RemoveWeapon();
                    w.ExplodeEnd();
                }
            }
            // Checked whether or not the weapon is still fired, so a hit effect that finishes
            // later is ended too.
            if (w.Completed()) w.ExplodeEnd();
        } else if (w.fired()) {
            if (!w.exploded() && w.x() < screenWidth) {
                w.SetX(w.x() + weaponSpeed);
            } else if (!w.exploded()) {
                w.RemoveWeapon();
                --weaponCount;
            } else {
                // A shot that hit drifts back 5 px a frame while its explosion plays. Its place in
                // weaponCount is given up only when that completes.
                w.SetX(w.x() - 5);
                if (w.Completed()) {
                    w.ExplodeEnd();
                    --weaponCount;
                }
            }
        }
    }
    if (weaponCount <= 0) {
        weaponCount = 0;
        weaponMoving = false;
    }
}

// Applies the speeds last set by onAccUpdate. The edges are checked there, not here.
void GamePlay::MoveShip() {
    Spaceship& s = *mainSpaceship;
    s.SetPosition(s.x() + shipSpeedX, s.y() + shipSpeedY);
}

void GamePlay::onAccUpdate(double axRaw, double ayRaw, double) {
    if (!_gameStart) return;
    const double ay = ayRaw - spaceshipYOffSet, ax = axRaw, S = spaceshipSpeed;
    const engine::Rect r = mainSpaceship->myBounds();
    if (r.y > 0 && ay < 0)
        shipSpeedY = ay <= -0.3 ? -0.3 * S : S * ay;
    else if (r.y + boarderY < screenHeight && ay > 0)
        shipSpeedY = ay >= 0.3 ? 0.3 * S : S * ay;
    else
        shipSpeedY = 0;
    // The sign is turned round on this axis: a positive reading moves the ship left.
    if (r.x > 0 && ax > 0)
        shipSpeedX = ax >= 0.3 ? -0.3 * S : -S * ax;
    else if (r.x + boarderX < screenWidth && ax < 0)
        shipSpeedX = ax <= -0.3 ? 0.3 * S : -S * ax;
    else
        shipSpeedX = 0;
}

// Which key was pressed is not looked at here; every key that arrives acts on the button currently
// shown.
void GamePlay::onKeyDown(engine::Key) {
    GameStatus* bar = gameStatusBar.get();
    // Only the bar shown over play answers, and as a tap at the button's place would.
    if (!bar || bar->parent() != this || !stage()) return;
    // Escape and P both pause, and on the panel both continue.
    engine::Button* bt = bar->panelShown() ? bar->continueBt() : bar->pauseBt();
    if (!bt) return;
    const engine::Rect r = bt->GetBounds(nullptr);
    engine::App::InjectTap(r.x + r.width / 2, r.y + r.height / 2);
}

// While the hit animation plays, pushes the ship back 5 px a frame, but only as long as its left
// side is more than one ship width from the screen edge.
void GamePlay::KnockBack() {
    if (!spaceshipHit) return;
    Spaceship& s = *mainSpaceship;
    if (s.myBounds().x - boarderX > 0) s.SetX(s.x() - 5);
    if (s.Completed()) {
        s.ExplodeEnd();
        spaceshipHit = false;
    }
}

void GamePlay::ShipHit() {
    Spaceship& s = *mainSpaceship;
    // A destroyed ship takes no more hits: the destruction plays once.
    if (_failed) return;
    s.HitExplode();
    spaceshipHit = true;
    --_spaceshipHP;
    // The bar takes a fraction from 0 to 1: 3 of 4 points left gives 0.75.
    gameStatusBar->SetShipHP(static_cast<double>(_spaceshipHP) / _spaceshipTotalHP);
    if (_spaceshipHP == 0) {
        // MoveObstacle goes on testing the remaining slots in this frame, so the flag must be set
        // at once for the check above to turn further hits away.
        _failed = true;
        s.Destroyed();
        _gameState = stateSelector.POSTGAME();
    }
}

// Tests one slot against the shots, then against the ship. The shots come first, so an obstacle
// destroyed by one no longer harms the ship in the same frame.
void GamePlay::TestCollisions(int c) {
    Obstacle& o = *obsVec[c];
    Spaceship& s = *mainSpaceship;
    const int32_t family = Family();
    // Obstacles of type 6 have a bullet with its own bounds, tested apart from the body.
    const bool attacker = o.obstacleType() == 6;
    if (!o.alreadyHit) {
        const engine::Rect ob = o.myBounds();
        for (int p = 0; p < _weaponMaxCount; ++p) {
            Weapon& w = *weaponVec[p];
            // alreadyHit is asked again for each shot, because an earlier one in this loop may
            // have hit. One obstacle thus uses up one shot.
            if (!o.alreadyHit && w.fired() && !w.exploded() && w.myBounds().Intersects(ob)) {
                if (family == 0) {
                    // Shots of family 0 pass through anything whose isAlien is not -1; the other
                    // families destroy whatever they touch, aliens included.
                    if (o.isAlien() == -1) {
                        w.HitExplode();
                        o.alreadyHit = true;
                        ++_obsDestroyed;
                        o.SetVisible(false);
                    }
                } else {
                    w.HitExplode();
                    o.alreadyHit = true;
                    ++_obsDestroyed;
                    if (LaserMission())
                        o.ShowLaserExplosion();
                    else
                        o.SetVisible(false);
                }
            }
            // Only family 3 stops an attacker's bullet. This runs before the ship's own test
            // below, so a bullet caught here does no damage.
            if (family == 3 && attacker && o.notBHit() && w.fired() &&
                o.wBounds().Intersects(w.myBounds())) {
                w.HitExplode();
                o.RemoveBullet();
            }
        }
    }
    // Outside the alreadyHit check: a bullet can still strike after its attacker has been hit.
    if (attacker && o.notBHit() && o.wBounds().Intersects(s.myBounds())) {
        ShipHit();
        o.RemoveBullet();
    }
    if (!o.alreadyHit && o.myBounds().Intersects(s.myBounds())) {
        // Set before the effect is applied, so a contact lasting several frames counts once.
        o.alreadyHit = true;
        switch (o.isAlien()) {
            case 0:
                o.SetVisible(false);
                ResSound::PlaySE(AssetNames::effects::SE_Saved);
                ++_alienSaved;
                gameStatusBar->SetAlienCount(Percent(_alienSaved, alienCount));
                _score += 25;
                gameStatusBar->SetScore(25);
                break;
            case 1:
                o.SetVisible(false);
                ResSound::PlaySE(AssetNames::effects::SE_Saved);
                // Refills to the full starting load, however much was left.
                _weaponTotal = wTotalOriginal;
                gameStatusBar->SetWeaponCount(_weaponTotal);
                _score += 25;
                gameStatusBar->SetScore(25);
                break;
            case 2:
                o.SetVisible(false);
                ResSound::PlaySE(AssetNames::effects::SE_Explosion);
                // Takes five rounds but stops at zero: 7 leaves 2, and 3 leaves 0.
                _weaponTotal = _weaponTotal > 5 ? _weaponTotal - 5 : 0;
                gameStatusBar->SetWeaponCount(_weaponTotal);
                _score += 25;
                gameStatusBar->SetScore(25);
                break;
            default:
                ShipHit();
                break;
        }
    }
}

// The slots, the other owned objects and the record are let go by the next Constructor, or
// with the screen itself.
void GamePlay::CleanUp() {
    // First of all, so a pending SetUp cannot build on a screen already cleaned. The null checks
    // below allow for leaving before SetUp ran, when background and shots do not exist yet.
    loadTimer.Cancel();
    RemoveEventListener(engine::Event::TOUCH, this);
    engine::Accelerometer::RemoveListener(this);
    engine::App::RemoveHandlers(this);
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    tickRegistered = false;
    for (auto& o : obsVec)
        if (o) o->CleanUp();
    for (int p = 0; p < _weaponMaxCount; ++p)
        if (weaponVec[p]) weaponVec[p]->CleanUp();
    if (warning) warning->CleanUp();
    if (mainSpaceship) mainSpaceship->CleanUp();
    if (gameStatusBar) gameStatusBar->CleanUp();
    if (loading) loading->CleanUp();
    if (goodEnding) goodEnding->CleanUp();
    if (bg) bg->CleanUp();
    if (levelNum == 1 && blackHoleImg) blackHoleImg->CleanUp();
    // Comes after the objects' own CleanUp calls, which still need them alive.
    RemoveAndDisposeChildren();
    ResSound::CleanBGM(currentBGM);
    engine::App::ReclaimMemory();
}
