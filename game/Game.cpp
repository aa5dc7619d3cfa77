/*
 * Switches the game between its screens. Each kind of screen has its own holder, and a
 * CHANGE_SCREEN event carries a command string that decides which holders are emptied and which is
 * filled. The mission's stage, level, weapon and ship name pass through statics, so they must be
 * set before the command that reads them is sent.
 */
#include "Game.h"

#include "ResTexture.h"
#include "gEvents/NavigationEvent.h"
#include "gScreen/CgScreen.h"
#include "gScreen/GameMenu.h"
#include "gScreen/GamePlay.h"
#include "gScreen/MainMenu.h"
#include "gScreen/MissionFailed.h"
#include "gScreen/SplashScreen.h"
#include "gScreen/Tutorial.h"

int32_t Game::stageNum = 0;
int32_t Game::levelNum = 0;
int32_t Game::weaponID = 0;
std::string Game::shipName;

Game::Game() {
    ResTexture::Init();
    AddEventListener(engine::Event::ADDED_TO_STAGE, this,
                     [this](engine::Event& e) { onAddedToStage(e); });
}

Game::~Game() {
    // With the listener gone first, a command sent during the teardown cannot make a new screen
    // here.
    RemoveEventListener(NavigationEvent::CHANGE_SCREEN, this);
    TakeDown(splash);
    TakeDown(_mission);

    TakeDown(title);
    TakeDown(menu);
    TakeDown(tutorial);
    TakeDown(failure);
    TakeDown(reward);
}

void Game::onAddedToStage(engine::Event&) {
    // Removed at once so that being added to the stage again does not make a second splash screen
    // or register the navigation listener twice.
    RemoveEventListener(engine::Event::ADDED_TO_STAGE, this);
    AddEventListener<NavigationEvent>(NavigationEvent::CHANGE_SCREEN, this,
                                      [this](NavigationEvent& e) { onChangeScreen(e); });
    splash = engine::Held<SplashScreen>::Make();
    splash.AddTo(*this);
    splash->AddScreen();
}

// An empty holder is left alone and gives false, so callers may name screens that might not be up,
// and can use the result to learn whether one was.
template <class T>
bool Game::TakeDown(engine::Held<T>& screen) {
    T* s = screen.get();
    if (!s) return false;
    // Out of the tree first, then cleaned up while its children are still reachable, then
    // disposed (freed once the event that led here has unwound).
    screen.Detach();
    s->CleanUp();
    screen.Reset();
    return true;
}

void Game::onChangeScreen(NavigationEvent& e) {
    // A reference into the event, read again after screens are taken down, so the event must
    // outlive the whole handler. A command that matches no branch changes nothing.
    const std::string& command = e.param;
    if (command == "SHOW_TOP") {
        TakeDown(menu);
        TakeDown(splash);
        title = engine::Held<MainMenu>::Make();
        title->AddScreen();
        title.AddTo(*this);
    } else if (command == "START_MISSION") {
        TakeDown(menu);
        TakeDown(failure);
        TakeDown(tutorial);

        ShowMission();
    } else if (command == "NEXT_MISSION") {
        // The same mission screen stays in the tree and is rebuilt from the statics.
        if (GamePlay* m = _mission.get()) {
            m->CleanUp();
            m->Constructor(stageNum, levelNum, weaponID, shipName);
            m->LoadScreen();
        }
    } else if (command == "START_GAME") {
        // Only the first of these that is present goes.
        if (!TakeDown(title) && !TakeDown(_mission) && !TakeDown(failure)) TakeDown(reward);
        menu = engine::Held<GameMenu>::Make();
        menu->LoadScreen();
        menu.AddTo(*this);
    } else if (command == "TUTORIAL") {
        TakeDown(menu);
        TakeDown(_mission);
        // Stage 0 with level 1 passes 0; any other pair, such as stage 0 with level 2, passes 1.
        tutorial = engine::Held<Tutorial>::Make(stageNum == 0 && levelNum == 1 ? 0 : 1);
        tutorial.AddTo(*this);
    } else if (command == "MISSION_FAIL") {
        // Only a mission sends it; without one there is nothing to replace.
        if (!TakeDown(_mission)) return;
        failure = engine::Held<MissionFailed>::Make(stageNum);
        failure.AddTo(*this);
        failure->AddScreen();
    } else if (command == "CGPLANET" || command == "CGSTAGE") {
        TakeDown(_mission);
        reward = engine::Held<CgScreen>::Make();
        reward->AddCg(command == "CGPLANET" ? 0 : 1);
        reward.AddTo(*this);
    }
}

void Game::ShowMission() {
    _mission = engine::Held<GamePlay>::Make();
    _mission->Constructor(stageNum, levelNum, weaponID, shipName);
    _mission->LoadScreen();
    _mission.AddTo(*this);
}

// Empties every holder before sending the command, so NEXT_MISSION and MISSION_FAIL, which need a
// live mission, bring up nothing from here.
void Game::Jump(const std::string& command) {
    TakeDown(splash);
    TakeDown(_mission);

    TakeDown(title);
    TakeDown(menu);
    TakeDown(tutorial);
    TakeDown(failure);
    TakeDown(reward);
    NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, command, true);
    DispatchEvent(nav);
}

// The first filled holder wins. Keep the order the same as in CurrentScreen, or name and pointer
// could disagree.
std::string Game::CurrentScreenName() const {
    if (splash) return "SplashScreen";
    if (_mission) return "GamePlay";

    if (title) return "MainMenu";
    if (menu) return "GameMenu";
    if (tutorial) return "Tutorial";
    if (failure) return "MissionFailed";
    if (reward) return "CgScreen";
    return "";
}

// The holder keeps ownership, so don't store the pointer across a screen change. Null when no
// screen is up.
engine::DisplayObject* Game::CurrentScreen() const {
    if (splash) return splash.get();
    if (_mission) return _mission.get();

    if (title) return title.get();
    if (menu) return menu.get();
    if (tutorial) return tutorial.get();
    if (failure) return failure.get();
    if (reward) return reward.get();
    return nullptr;
}
