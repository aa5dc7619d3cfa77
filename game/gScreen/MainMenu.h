#pragma once
// The title screen: the title background, two looping Nimbet animations, the start button and
// the logo button that opens the maker's page. A random effect sounds now and then.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/MovieClip.h"
#include "engine/Timers.h"
#include "gSelector/GameStateSelector.h"

class GameBackground;

class MainMenu : public engine::DisplayObjectContainer {
  public:
    // The game's own page, in its assets folder: what the logo button opens unless the build
    // was given another address (QF_MAKER_PAGE).
    static constexpr std::string_view kOwnPage = "about.html";
    static constexpr double kShowMs = 500;
    static constexpr double kClipFps = 10;
    // Opens a page in the system browser; tests put a recorder in its place.
    static std::function<void(const std::string&)> pageOpener;
    // The effects a draw in 0..129 plays; every other draw plays nothing.
    static std::string_view EffectFor(int r);
    // What the logo button opens for a build's address: that address, or where it is empty the
    // game's own page, as a file:// address of where the assets really are.
    static std::string MakerPage(std::string_view setting);
    // "file://" and the absolute path, every byte but a letter, a digit, "-", ".", "_", "~" and
    // "/" written as %XX.
    static std::string FileUrl(const std::string& absolutePath);

    // The animations run on the shared clock from here on; nothing is added yet.
    MainMenu();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;
    ~MainMenu() override;

    // Added hidden; shows 500 ms later.
    void AddScreen();
    void Show();
    void CleanUp();

    engine::Button* startButton() const { return startBt.get(); }
    engine::Button* logoButton() const { return logoBt.get(); }
    const engine::MovieClip* clip(int i) const { return (i == 1 ? mainClip1 : mainClip2).get(); }

  private:
    void onEnterFrame(engine::Event& e);
    void onTriggered(engine::Event& e);
    void OpenMakerPage();

    GameStateSelector gs;
    double ScaleX, ScaleY;
    std::string_view interfaceSpriteName;
    engine::Held<GameBackground> menuBG;
    engine::Held<engine::MovieClip> mainClip1, mainClip2;
    engine::Held<engine::Button> startBt, logoBt;
    engine::Timer showTimer{*this};
};
