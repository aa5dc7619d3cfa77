#include "Game.h"

#include "ResTexture.h"
#include "gEvents/NavigationEvent.h"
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
    }
    // Commands whose screens are not part of the game yet change nothing.
}

std::string Game::CurrentScreenName() const {
    if (splash) return "SplashScreen";
    return "";
}

engine::DisplayObject* Game::CurrentScreen() const {
    if (splash) return splash.get();
    return nullptr;
}
