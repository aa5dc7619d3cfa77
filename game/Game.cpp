#include "Game.h"

#include "ResTexture.h"
#include "gEvents/NavigationEvent.h"
#include "gScreen/GamePlay.h"
#include "gScreen/SplashScreen.h"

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
    RemoveEventListener(NavigationEvent::CHANGE_SCREEN, this);
    TakeDown(splash);
    TakeDown(_mission);
}

void Game::onAddedToStage(engine::Event&) {
    RemoveEventListener(engine::Event::ADDED_TO_STAGE, this);
    AddEventListener(NavigationEvent::CHANGE_SCREEN, this,
                     [this](engine::Event& e) { onChangeScreen(e); });
    splash = engine::Held<SplashScreen>::Make();
    splash.AddTo(*this);
    splash->AddScreen();
}

template <class T>
bool Game::TakeDown(engine::Held<T>& screen) {
    T* s = screen.get();
    if (!s) return false;
    screen.Reset();
    s->CleanUp();
    return true;
}

void Game::onChangeScreen(engine::Event& e) {
    auto* nav = e.As<NavigationEvent>();
    if (!nav) return;
    const std::string& command = nav->param;
    if (command == "SHOW_TOP") {
        TakeDown(splash);
    } else if (command == "START_MISSION") {
        ShowMission();
    } else if (command == "NEXT_MISSION") {
        // The same mission screen stays in the tree and is rebuilt from the statics.
        if (GamePlay* m = _mission.get()) {
            m->CleanUp();
            m->Constructor(stageNum, levelNum, weaponID, shipName);
            m->LoadScreen();
        }
    }
    // Commands whose screens are not part of the game yet change nothing.
}

void Game::ShowMission() {
    _mission = engine::Held<GamePlay>::Make();
    _mission->Constructor(stageNum, levelNum, weaponID, shipName);
    _mission->LoadScreen();
    _mission.AddTo(*this);
}

void Game::Jump(const std::string& command) {
    TakeDown(splash);
    TakeDown(_mission);
    NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, command, true);
    DispatchEvent(nav);
}

std::string Game::CurrentScreenName() const {
    if (splash) return "SplashScreen";
    if (_mission) return "GamePlay";
    return "";
}

engine::DisplayObject* Game::CurrentScreen() const {
    if (splash) return splash.get();
    if (_mission) return _mission.get();
    return nullptr;
}
