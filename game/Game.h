#pragma once
// The root of the display tree: owns the one current screen and swaps screens by navigation
// command. Screens never create one another.
#include <cstdint>
#include <string>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"

class CgScreen;
class GameMenu;
class GamePlay;
class MainMenu;
class MissionFailed;
class NavigationEvent;
class SplashScreen;
class Tutorial;

class Game : public engine::DisplayObjectContainer {
  public:
    static int32_t stageNum;
    static int32_t levelNum;
    static int32_t weaponID;
    static std::string shipName;

    Game();
    ~Game() override;

    // The class name of the screen shown now, or "" before the first.
    std::string CurrentScreenName() const;
    engine::DisplayObject* CurrentScreen() const;
    GamePlay* mission() const { return _mission.get(); }
    // Takes down whatever screen is shown and runs a command as if a screen had sent it; drive
    // uses it to start at a given screen.
    void Jump(const std::string& command);

    void onAddedToStage(engine::Event& e);
    void onChangeScreen(NavigationEvent& e);

  private:
    // Takes the screen out of the tree, cleans it up and disposes it.
    template <class T>
    bool TakeDown(engine::Held<T>& screen);

    void ShowMission();

    engine::Held<SplashScreen> splash;
    engine::Held<GamePlay> _mission;

    engine::Held<MainMenu> title;
    engine::Held<GameMenu> menu;
    engine::Held<Tutorial> tutorial;
    engine::Held<MissionFailed> failure;
    engine::Held<CgScreen> reward;
};
