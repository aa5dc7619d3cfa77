/*
 * Plays the game from the splash to the missions with taps, frames and navigation commands, then
 * checks which screen is up, what sounded and what stayed loaded. The helpers build on each other:
 * ToTitle starts the game once and waits for the title, ToMenu goes on to a finished menu, and
 * Choose picks a mission there. Send stands in for buttons that would need real play to reach.
 * Game, ResTexture, SavedData, the juggler and the audio log are shared by the whole process, so
 * tests put back what they change. Since a command replaces the screen, tests ask for the current
 * one again after each change.
 */
#include "MakerPage.h"
#include "MenuFixture.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Juggler.h"
#include "gObject/LoadingIcon.h"
#include "gScreen/CgScreen.h"
#include "gScreen/GameMenu.h"
#include "gScreen/GamePlay.h"
#include "gScreen/MainMenu.h"
#include "gScreen/MissionFailed.h"
#include "gScreen/Tutorial.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are. A file that can't be opened reads as an empty string,
// so callers compare with text known not to be empty.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The whole game through Game, from the splash, with the generated art.
class FlowTest : public MenuFixture {
  protected:
    bool RealArt() const override { return true; }
    // Tests put in openers that capture a local vector by reference. The real one must come back
    // here, or a later press would write to a vector that is gone.
    void TearDown() override {
        MainMenu::pageOpener = [](const std::string& url) { engine::App::OpenURL(url); };
        MenuFixture::TearDown();
        entry.reset();
    }
    Game& TheGame() {
        engine::Stage& st = engine::App::GetStage();
        for (int i = 0; i < st.numChildren(); ++i)
            if (auto* g = dynamic_cast<Game*>(st.GetChildAt(i))) return *g;
        // A reference can't stand for nothing, so a stage without a Game records the failure and
        // ends the run.
        ADD_FAILURE() << "no game";
        std::abort();
    }
    std::string Screen() { return TheGame().CurrentScreenName(); }
    template <class T>
    T* Current() {
        // Gives null when another kind of screen is up, so tests check Screen() before they use
        // the result.
        return dynamic_cast<T*>(TheGame().CurrentScreen());
    }
    // Frames until the screen shows; the number of frames it took, or -1.
    int RunUntil(const std::string& name, int most = 200) {
        // The name is checked before a frame runs, so a screen that is already up gives 0.
        for (int f = 0; f <= most; ++f) {
            if (Screen() == name) return f;
            Frames(1);
        }
        return -1;
    }
    void Send(const std::string& command) {
        // The event leaves from the current screen, the way that screen's own buttons send it, and
        // Game acts on it.
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, command, true);
        TheGame().CurrentScreen()->DispatchEvent(e);
    }
    MainMenu& ToTitle() {
        // A test may come back to the title several times; the game is started only on the first
        // call.
        if (!entry) {
            entry.emplace();
            Frames(1);
        }
        // The title screen is in place before it shows, and takes no touches until then, so the
        // caller gets it only once it is visible.
        EXPECT_GE(RunUntil("MainMenu"), 0);
        while (!Current<MainMenu>()->visible()) Frames(1);
        return *Current<MainMenu>();
    }
    GameMenu& ToMenu() {
        Tap(ToTitle().startButton());
        EXPECT_EQ(Screen(), "GameMenu");
        // The menu shows a loading icon first and builds its buttons over later frames. They may
        // be tapped only after built() is true.
        GameMenu* m = Current<GameMenu>();
        while (m && !m->built()) Frames(1);
        return *m;
    }
    // Planet k of universe 1, mission m, the light ship and the bullet of set 1, then yes.
    void Choose(int planetK, int mission) {
        GameMenu& m = *Current<GameMenu>();
        Tap(m.planetButton(planetK));
        Tap(m.missionButton(mission));
        Tap(m.itemButton(GameMenu::kLightShip));
        Tap(m.itemButton(GameMenu::kBullet));
        // The question comes up once planet, mission, ship and bullet are all chosen. If it
        // doesn't, the ASSERT leaves only this helper, so callers check the screen afterwards.
        ASSERT_TRUE(m.popUpShowed());
        Tap(m.yesButton());
    }
    // Every planet and mission open.
    void OpenAll() {
        // Call this before ToMenu, so that the menu is built from the stored state.
        SavedState s;
        s.planet = 20;
        for (int p = 0; p < 20; ++p) s.mission[p] = 5;
        Store(s);
    }
    // Held as an optional so that each test starts the game when its own setup is done.
    std::optional<Quillfen> entry;
};

// The half second is 15 frames of about 33 ms each. A tap on the hidden button during that time
// must neither change the screen nor sound.
TEST_F(FlowTest, TitleShowsAfterFiveHundredMillisecondsAndItsStartLeadsToTheMenu) {
    entry.emplace();
    Frames(1);
    ASSERT_GE(RunUntil("MainMenu"), 0);
    MainMenu& title = *Current<MainMenu>();
    EXPECT_FALSE(title.visible());
    int hidden = 0;
    // Each Tap also lets a frame pass, which is what brings the title closer to showing. The limit
    // of 30 ends the loop if it never does.
    while (!title.visible() && hidden < 30) {
        // Hidden, it takes no touches.
        Tap(title.startButton());
        ASSERT_EQ(Screen(), "MainMenu");
        ++hidden;
    }
    EXPECT_EQ(hidden, 15);
    EXPECT_EQ(Plays("SE_Btn"), 0);
    EXPECT_EQ(engine::Juggler::Shared().Count(), 2);
    // Set by hand, so that the false further down proves that leaving the title clears it.
    ResTexture::inUse = true;
    Tap(title.startButton());
    EXPECT_EQ(Screen(), "GameMenu");
    EXPECT_EQ(Plays("SE_Btn"), 1);
    EXPECT_FALSE(ResTexture::inUse);
    EXPECT_FALSE(ResTexture::HasAtlas(ResTexture::homeUISpriteName));
    EXPECT_FALSE(ResTexture::HasTexture("mainMenuBG"));
    // The two animations counted before the tap must be gone, or they would go on running for a
    // screen that has left.
    EXPECT_EQ(engine::Juggler::Shared().Count(), 0);
    EXPECT_TRUE(Seen(Current<GameMenu>()->loadingIcon()));
}

struct EffectCase {
    int r;
    const char* effect;  // nullptr: nothing sounds
};

// The draw is cut to a whole number from 0 to 129, and only 1 to 6 sound. The title draws once a
// frame, so four frames at 1.5 / 130, which is cut to 1, play the laser four times.
TEST_F(FlowTest, TitleSoundsARandomEffectOnSomeDraws) {
    const EffectCase cases[] = {
        {0, nullptr},     {1, "SE_Laser"},     {2, "SE_Gun"}, {3, "SE_Saved"}, {4, "SE_Crash"},
        {5, "SE_Shield"}, {6, "SE_Explosion"}, {7, nullptr},  {64, nullptr},   {129, nullptr}};
    // EffectFor answers an empty string for silence, which the table writes as nullptr.
    for (const EffectCase& c : cases) EXPECT_EQ(MainMenu::EffectFor(c.r), c.effect ? c.effect : "");

    entry.emplace();
    Frames(1);
    ASSERT_GE(RunUntil("MainMenu"), 0);
    // Draws reach the screen while it is still hidden.
    engine::Random::SetSource([] { return 1.5 / 130; });
    engine::Audio::ClearLog();
    Frames(4);
    EXPECT_FALSE(Current<MainMenu>()->visible());
    EXPECT_EQ(Plays("SE_Laser"), 4);
    engine::Random::SetSource([] { return 7.0 / 130; });
    Frames(4);
    engine::Random::SetSource([] { return 129.9 / 130; });
    Frames(4);
    // Eight more frames with draws that come out as 7 and 129 add nothing to the four sounds.
    EXPECT_EQ(engine::Audio::PlayLog().size(), 4u);
    engine::Random::SetSource([] { return 1.5 / 130; });
    while (!Current<MainMenu>()->visible()) Frames(1);
    Tap(Current<MainMenu>()->startButton());
    // Clearing the log after the tap leaves only what sounds from the menu on. The source would
    // still give the laser, so silence shows that the draws stop with the title.
    engine::Audio::ClearLog();
    Frames(30);
    EXPECT_EQ(Plays("SE_Laser"), 0);
}

namespace {

// The path a file:// address names, each %XX its byte; "" when it is no such address.
std::string PathOfFileUrl(const std::string& url) {
    const std::string head = "file://";
    if (!url.starts_with(head)) return "";
    std::string path;
    for (size_t i = head.size(); i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
        } else if (i + 2 < url.size()) {
            // For %20 the two digits are read as hexadecimal 20, which is 32, a space. The index
            // then skips both digits. An escape cut short at the end of the address makes the
            // whole result empty.
            path += char(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            return "";
        }
    }
    return path;
}

}  // namespace

TEST_F(FlowTest, LogoOpensTheMakersPageEachTimeAndTheTitleStays) {
    std::vector<std::string> opened;
    // Taking the opener's place keeps a real browser from starting and records each address.
    MainMenu::pageOpener = [&](const std::string& url) { opened.push_back(url); };
    MainMenu& title = ToTitle();
    for (int i = 0; i < 3; ++i) Tap(title.logoButton());
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened, std::vector<std::string>(3, opened.front()));
    // The build may set an address of its own; only with an empty setting does the logo lead to
    // the page among the assets.
    if (kMakerPageSetting.empty()) {
        // The game's own page, where this game's assets are.
        const fs::path page = PathOfFileUrl(opened.front());
        EXPECT_EQ(page, fs::absolute(root / "assets" / "about.html")) << opened.front();
        EXPECT_TRUE(fs::is_regular_file(page)) << page;
    } else {
        EXPECT_EQ(opened.front(), kMakerPageSetting);
    }
    EXPECT_EQ(Plays("SE_Btn"), 3);
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_TRUE(title.visible());
    Tap(title.startButton());
    EXPECT_EQ(Screen(), "GameMenu");
}

TEST_F(FlowTest, TheOwnPageIsAFileAddressOfWhereTheAssetsAreWithEveryOddByteEscaped) {
    const struct Case {
        const char* folder;
        const char* escaped;
    } cases[] = {
        {"plain", "plain"},
        {"with space", "with%20space"},
        {"50% #1?", "50%25%20%231%3F"},
        {"a&b;c'd=e+f,g", "a%26b%3Bc%27d%3De%2Bf%2Cg"},
        {"\u00fcn\u00ef-._~", "%C3%BCn%C3%AF-._~"},
        {"tab\there\nline", "tab%09here%0Aline"},
    };
    const std::string base = fs::absolute(root).lexically_normal().string();
    // The expected addresses below contain this folder unescaped, so the test can't go on if its
    // path needs escaping.
    ASSERT_EQ(MainMenu::FileUrl(base), "file://" + base) << "a test folder without odd bytes";
    const std::string built = Slurp(fs::path(QF_BUILD_DIR) / "assets" / "about.html");
    // Makes sure the page was really read, since two empty strings would also compare as equal
    // further down.
    ASSERT_NE(built.find("<title>Quillfen</title>"), std::string::npos);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path assets = root / c.folder / "assets";
        fs::create_directories(assets);
        std::ofstream(assets / "about.html", std::ios::binary) << built;
        engine::Assets::SetRoot(assets.string());
        const std::string url = MainMenu::MakerPage("");
        EXPECT_EQ(url, "file://" + base + "/" + c.escaped + "/assets/about.html");
        // Decoding the address and reading the file behind it proves that it leads to the same
        // page, not just that it looks right.
        EXPECT_EQ(Slurp(PathOfFileUrl(url)), built);
    }
    // Given a relative folder, the address is still a whole path.
    const fs::path cwd = fs::current_path();
    // The working folder belongs to the whole process, so it is changed only around the call and
    // put back before the result is checked.
    fs::current_path(root / "plain");
    engine::Assets::SetRoot("assets");
    const std::string relative = MainMenu::MakerPage("");
    fs::current_path(cwd);
    EXPECT_EQ(relative, "file://" + base + "/plain/assets/about.html");
}

TEST_F(FlowTest, TheOwnPageCarriesTheFontLicenceAndItsLinksLeadToFilesBesideIt) {
    const fs::path assets = fs::path(QF_BUILD_DIR) / "assets";
    const std::string page = Slurp(assets / MainMenu::kOwnPage);
    EXPECT_NE(page.find("VISIT US!"), std::string::npos);
    EXPECT_NE(page.find("Version 2.0, January 2004"), std::string::npos) << "the Apache licence";
    EXPECT_EQ(page.find("@APACHE"), std::string::npos);
    int links = 0;
    // Takes the text between the attribute's opening quote and the next quote. Targets with ://
    // lead elsewhere and are passed over; the others must be files next to the page.
    for (const std::string attribute : {"href=\"", "src=\""})
        for (size_t at = page.find(attribute); at != std::string::npos;
             at = page.find(attribute, at + 1)) {
            const size_t from = at + attribute.size();
            const std::string target = page.substr(from, page.find('"', from) - from);
            if (target.find("://") != std::string::npos) continue;
            EXPECT_TRUE(fs::is_regular_file(assets / target)) << target;
            ++links;
        }
    // Without a least number, a page in which no link was found would pass.
    EXPECT_GE(links, 4) << "the logo, the icon and the two licence files";
}

TEST_F(FlowTest, AnAddressTheBuildGivesIsWhatOpens) {
    // A given address comes back unchanged: its ? and # are not escaped, and a file address isn't
    // swapped for the game's own page.
    for (const char* address : {"https://example.org/", "http://localhost:8080/a?b=c#d",
                                "file:///usr/share/doc/quillfen/index.html"})
        EXPECT_EQ(MainMenu::MakerPage(address), address);
}

TEST_F(FlowTest, AMissingOwnPageIsSaidOnceAPressAndNoBrowserOpens) {
    // With an address set by the build, the game's own page is never asked for, so there is
    // nothing to test.
    if (!kMakerPageSetting.empty()) GTEST_SKIP() << "this build opens " << kMakerPageSetting;
    std::vector<std::string> opened;
    MainMenu::pageOpener = [&](const std::string& url) { opened.push_back(url); };
    MainMenu& title = ToTitle();
    const fs::path page = fs::absolute(root / "assets" / "about.html");
    // Each case puts something else in the page's place and names the reason that the message must
    // give. A broken link counts as missing, because its target is what has to be there.
    const struct Case {
        const char* what;
        std::function<void()> put;
        const char* why;
    } cases[] = {
        {"gone", [&] { fs::remove(page); }, "No such file or directory"},
        {"a folder", [&] { fs::create_directory(page); }, "not a regular file"},
        {"a broken link", [&] { fs::create_symlink(root / "nowhere.html", page); },
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left, be it a folder or a link, so that put starts from an
        // empty place.
        fs::remove_all(page);
        c.put();
        testing::internal::CaptureStderr();
        Tap(title.logoButton());
        // The whole of stderr is compared, so a second message for the same press would fail too.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "title: the game's page " + page.string() + " cannot be opened (" + c.why +
                      "); building the game writes it again\n");
    }
    EXPECT_TRUE(opened.empty());
    // The press still clicks once in each of the three cases, though no page opens.
    EXPECT_EQ(Plays("SE_Btn"), 3);
    EXPECT_TRUE(title.visible());
}

// Going round three times shows leftovers that a single pass might hide. Each screen must drop its
// own textures, the title also its animations, and the menu its music and the open save data.
TEST_F(FlowTest, TitleAndMenuBackAndForthLeaveNothingBehind) {
    for (int round = 0; round < 3; ++round) {
        GameMenu& menu = ToMenu();
        EXPECT_EQ(engine::Juggler::Shared().Count(), 0) << round;
        EXPECT_FALSE(ResTexture::HasAtlas(ResTexture::homeUISpriteName)) << round;
        EXPECT_FALSE(ResTexture::HasTexture("mainMenuBG")) << round;
        EXPECT_TRUE(ResSound::IsBGMPlaying());
        Tap(menu.returnButton());
        ASSERT_EQ(Screen(), "MainMenu") << round;
        EXPECT_FALSE(ResSound::IsBGMPlaying());
        EXPECT_FALSE(ResTexture::HasAtlas(GameMenu::comUISpriteName)) << round;
        EXPECT_FALSE(ResTexture::HasAtlas(GameMenu::missionUISpriteName)) << round;
        EXPECT_FALSE(ResTexture::HasTexture("gameMenuBG")) << round;
        EXPECT_FALSE(SavedData::IsOpen());
    }
}

struct TutorialCase {
    const char* name;
    int mission;
    int form;
    int pages;
};
// GoogleTest finds this by its argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const TutorialCase& c, std::ostream* os) {
    *os << c.name;
}
class TutorialFlow : public FlowTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialFlow, TheFirstTwoMissionsOfTheFirstPlanetGoThroughTheTutorial) {
    const TutorialCase& c = GetParam();
    SavedState s;
    // Opens the first planet's missions, so that mission 2 can be chosen as well.
    s.mission[0] = 5;
    Store(s);
    ToMenu();
    Choose(1, c.mission);
    ASSERT_EQ(Screen(), "Tutorial");
    Tutorial& t = *Current<Tutorial>();
    EXPECT_EQ(t.tNum(), c.form);
    // Each tap turns one page and the last one starts the mission: nine taps for the long form,
    // two for the short one. The screen is asked for again each time, since the final tap replaces
    // it.
    for (int p = 0; p < c.pages; ++p) {
        ASSERT_EQ(Screen(), "Tutorial") << p;
        Tap(Current<Tutorial>()->nextButton());
    }
    ASSERT_EQ(Screen(), "GamePlay");
    // The planet is kept counting from 0 but the mission from 1, so planet 1, mission 2 is stored
    // as 0 and 2.
    EXPECT_EQ(Game::stageNum, 0);
    EXPECT_EQ(Game::levelNum, c.mission);
    EXPECT_EQ(Game::shipName, "ship_lv1_s1");
    EXPECT_EQ(Game::weaponID, 1);
    GamePlay& mission = *Current<GamePlay>();
    EXPECT_EQ(mission.planetIndex(), 0);
    EXPECT_EQ(mission.mission(), c.mission);
}

INSTANTIATE_TEST_SUITE_P(Missions, TutorialFlow,
                         ::testing::Values(TutorialCase{"mission_1_long_form", 1, 0, 9},
                                           TutorialCase{"mission_2_short_form", 2, 1, 2}),
                         [](const ::testing::TestParamInfo<TutorialCase>& i) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the case names keep to them.
                             return std::string(i.param.name);
                         });

TEST_F(FlowTest, OtherMissionsStartStraightAway) {
    SavedState s;
    s.planet = 2;
    // A stored 2 is enough to open mission 3 of the first planet.
    s.mission[0] = 2;
    Store(s);
    ToMenu();
    Choose(1, 3);
    ASSERT_EQ(Screen(), "GamePlay");
    EXPECT_EQ(Game::stageNum, 0);
    EXPECT_EQ(Game::levelNum, 3);
    EXPECT_FALSE(SavedData::IsOpen());

    Send("START_GAME");  // the pause panel's menu button
    ASSERT_EQ(Screen(), "GameMenu");
    while (!Current<GameMenu>()->built()) Frames(1);
    // This is a first mission too, but on the second planet, so no tutorial comes before it.
    Choose(2, 1);
    ASSERT_EQ(Screen(), "GamePlay");
    EXPECT_EQ(Current<GamePlay>()->planetIndex(), 1);
    EXPECT_EQ(Current<GamePlay>()->mission(), 1);
}

TEST_F(FlowTest, FailureScreenRetriesTheSameMissionOrLeadsToTheMenu) {
    ToMenu();
    Choose(1, 1);
    while (Screen() == "Tutorial") Tap(Current<Tutorial>()->nextButton());
    ASSERT_EQ(Screen(), "GamePlay");

    Send("MISSION_FAIL");
    ASSERT_EQ(Screen(), "MissionFailed");
    MissionFailed* failed = Current<MissionFailed>();
    // The buttons wake on the twelfth frame: after 11 the retry is still off, and one more turns
    // it on. A tap before that would do nothing.
    Frames(11);
    EXPECT_FALSE(failed->retryButton()->enabled());
    Frames(1);
    ASSERT_TRUE(failed->retryButton()->enabled());
    Tap(failed->retryButton());
    // A retry gets no tutorial, even before the first mission.
    ASSERT_EQ(Screen(), "GamePlay");
    EXPECT_EQ(Current<GamePlay>()->planetIndex(), 0);
    EXPECT_EQ(Current<GamePlay>()->mission(), 1);
    EXPECT_FALSE(ResTexture::HasTexture("badEnding"));

    Send("MISSION_FAIL");
    ASSERT_EQ(Screen(), "MissionFailed");
    Frames(12);
    Tap(Current<MissionFailed>()->menuButton());
    EXPECT_EQ(Screen(), "GameMenu");
    // Only the current screen may be left under Game after all these changes.
    EXPECT_EQ(TheGame().numChildren(), 1);
}

TEST_F(FlowTest, AnUnknownCommandChangesNothingAndIsReportedOnceInADebugBuild) {
    GameMenu& menu = ToMenu();
    const int children = TheGame().numChildren();
    // The switch is shared by all tests, so its value is kept here and put back at the end.
    const bool reported = Game::reportUnknownCommands;
    for (bool report : {true, false}) {
        Game::reportUnknownCommands = report;
        testing::internal::CaptureStderr();
        // SHOW_MENU is sent twice but may be reported only once; each other unknown text, the
        // empty one too, gets its own line.
        for (const char* command : {"SHOW_MENU", "SHOW_MENU", "show_top", ""}) Send(command);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Screen(), "GameMenu");
        // The same address shows that the menu was left alone, not replaced by a new one.
        EXPECT_EQ(Current<GameMenu>(), &menu);
        EXPECT_EQ(TheGame().numChildren(), children);
        if (report) {
            EXPECT_EQ(said,
                      "Game: \"SHOW_MENU\" is not a navigation command; nothing changes\n"
                      "Game: \"show_top\" is not a navigation command; nothing changes\n"
                      "Game: \"\" is not a navigation command; nothing changes\n");
        } else {
            EXPECT_EQ(said, "");
        }
    }
    Game::reportUnknownCommands = reported;
}

TEST_F(FlowTest, ResultsNextAfterTheFirstMissionShowsTheShortTutorial) {
    OpenAll();
    ToMenu();
    Choose(1, 3);
    ASSERT_EQ(Screen(), "GamePlay");
    Game::levelNum = 2;  // the results screen's next button writes the following mission
    Send("TUTORIAL");
    ASSERT_EQ(Screen(), "Tutorial");
    // The form follows the mission number that was just written, so 2 gives the short form here
    // just as it does when chosen from the menu.
    EXPECT_EQ(Current<Tutorial>()->tNum(), 1);
    EXPECT_EQ(TheGame().numChildren(), 1);
}

struct RewardCase {
    const char* name;
    const char* command;
    const char* picture;
};
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}
class RewardFlow : public FlowTest, public ::testing::WithParamInterface<RewardCase> {};

// The picture ignores touches at first: the tap sent at once has no effect even after 50 frames,
// while one sent a frame later leads on.
TEST_P(RewardFlow, ATouchOnTheRewardPictureLeadsToTheMenu) {
    const RewardCase& c = GetParam();
    OpenAll();
    ToMenu();
    Choose(1, 3);
    ASSERT_EQ(Screen(), "GamePlay");
    Send(c.command);
    ASSERT_EQ(Screen(), "CgScreen");
    EXPECT_TRUE(
        Current<CgScreen>()->picture()->texture().SameBase(ResTexture::GetTexture(c.picture)));
    // InjectTap only hands in the touch, and the frames that follow deal with it. The point is the
    // middle of the 960 x 640 screen.
    engine::App::InjectTap(480, 320);
    Frames(50);
    EXPECT_EQ(Screen(), "CgScreen");
    Frames(1);
    engine::App::InjectTap(480, 320);
    Frames(1);
    EXPECT_EQ(Screen(), "GameMenu");
    // The picture must be unloaded once its screen has gone.
    EXPECT_FALSE(ResTexture::HasTexture(c.picture));
}

INSTANTIATE_TEST_SUITE_P(Pictures, RewardFlow,
                         ::testing::Values(RewardCase{"all_planets", "CGPLANET", "allPlanetCG"},
                                           RewardCase{"all_missions", "CGSTAGE", "allStageCG"}),
                         [](const ::testing::TestParamInfo<RewardCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
