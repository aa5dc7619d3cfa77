/*
 * Drives the game menu frame by frame through the planet, mission and select pages and checks what
 * is visible, enabled, sounded and sent. A test usually stores a save, opens the menu, taps
 * buttons and reads the result back through the menu's accessors. The save has to be on disk
 * before the menu is opened. Tap runs one frame of its own while InjectTap only queues a touch, so
 * frame counts depend on which of them is used. Locks, slides, the pop-up and the gallery picture
 * share one menu, and several tests check how they block each other.
 */
#include <cmath>
#include <numbers>

#include "MenuFixture.h"
#include "engine/Button.h"
#include "gObject/BtImage.h"
#include "gObject/CgView.h"
#include "gObject/LoadingIcon.h"
#include "gObject/RankingImg.h"
#include "gObject/TextBubble.h"
#include "gScreen/GameMenu.h"

namespace {

// Turns degrees into radians, the unit in which the rotations are compared: 0.2 degrees a frame
// over 39 frames is 7.8 degrees, about 0.136.
constexpr double kDeg = std::numbers::pi / 180.0;

class GameMenuTest : public MenuFixture {
  protected:
    // Without a save nothing is stored, so a file that a test wrote beforehand is what the menu
    // reads. The helper returns a value, and gtest's ASSERT macros need a void function, hence
    // EXPECT for the check that the menu was built.
    GameMenu& Open(const std::optional<SavedState>& save = std::nullopt) {
        if (save) Store(*save);
        menu = engine::Held<GameMenu>::Make();
        Show(menu);
        menu->LoadScreen();
        // Stops at the first frame that finds the menu built; the cap of 30 keeps a menu that
        // never builds from hanging the run.
        for (int i = 0; i < 30 && !menu->built(); ++i) Frames(1);
        EXPECT_TRUE(menu->built());
        // Drops whatever sounded while loading, so that a later Plays count starts from zero.
        engine::Audio::ClearLog();
        return *menu;
    }
    // Built at once, before any frame.
    GameMenu& OpenNow() {
        menu = engine::Held<GameMenu>::Make();
        Show(menu);
        menu->LoadScreen();
        menu->Initialize();
        return *menu;
    }
    // One whole slide: the arrow's frame and the 36 after it.
    void Slide(bool next) {
        Tap(next ? menu->nextButton() : menu->prevButton());
        Frames(36);
        // A failed ASSERT leaves only this helper; the calling test runs on, so its next
        // expectations may fail as a consequence.
        ASSERT_FALSE(menu->sliding());
    }
    // One character a planet of the universe on show, '1' where no lock is seen. A lock hidden for
    // another reason also reads as '1', so call this only while the planet page is up and no slide
    // is running.
    std::string PlanetMask() const {
        std::string s;
        for (int k = 1; k <= 5; ++k) s += Seen(menu->planetLock(k)) ? '0' : '1';
        return s;
    }
    // Mission 1 is not asked for a lock: its '1' is fixed, and the mask says something only about
    // missions 2 to 6.
    std::string MissionMask() const {
        std::string s = "1";
        for (int m = 2; m <= 6; ++m) s += Seen(menu->missionLock(m)) ? '0' : '1';
        return s;
    }
    // Covers the equipment set on show alone. Even places are weapons and odd places ships, so
    // "1100000" means the first weapon and the first ship.
    std::string ItemMask() const {
        std::string s;
        for (int c = 0; c < GameMenu::kItemCount; ++c) s += Seen(menu->itemLock(c)) ? '0' : '1';
        return s;
    }
    const std::string& BubbleText() const { return menu->bubble()->label()->text(); }
    void ExpectBadgesAndMarks();
    // Starts from the planet page. Both buttons must be open in the save, otherwise the page does
    // not change and the helper stops at its ASSERT. With the defaults, planet 1 and mission 1,
    // any save will do.
    void ToSelectPage(int planetK = 1, int mission = 1) {
        Tap(menu->planetButton(planetK));
        ASSERT_EQ(menu->currentPage(), "mission");
        Tap(menu->missionButton(mission));
        ASSERT_EQ(menu->currentPage(), "select");
    }
    // Leaving through Yes empties this handle, so after such a tap a test may look only at the
    // globals and at the commands in sent.
    engine::Held<GameMenu> menu;
};

// ---- Lock rules ----

struct LockCase {
    const char* name;
    // Left empty for a menu without a stored save, and also when file supplies the contents, since
    // storing a save as well would compete with the handwritten text.
    std::optional<SavedState> save;
    std::array<const char*, 4> planets;  // per universe, "1" open
    const char* missions;                // of planet index 0
    std::array<const char*, 3> items;    // per equipment set, in counter order
    const char* gallery;                 // all planets, all missions
    const char* file = nullptr;          // the saved file as written by hand, instead of save
};

// gtest finds this by argument lookup and prints the case name in failure messages, instead of the
// raw bytes of the struct.
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuLockRules : public GameMenuTest, public ::testing::WithParamInterface<LockCase> {};

// Walks one open menu through the four universes, the mission page, the three equipment sets and
// both gallery buttons. Each round of slides ends where it began, which the checks of planetSet
// and selectionSet confirm before the walk goes on.
TEST_P(MenuLockRules, ShowExactlyWhatTheSavedProgressOpens) {
    const LockCase& c = GetParam();
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before the menu reads it.
    if (c.file) std::ofstream(engine::KeyValueStore::PathOf(SavedData::kStoreName)) << c.file;
    Open(c.save);
    for (int u = 0; u < 4; ++u) {
        SCOPED_TRACE("universe " + std::to_string(u + 1));
        EXPECT_EQ(menu->setNumberLabel()->text(), std::to_string(u + 1));
        EXPECT_EQ(PlanetMask(), c.planets[u]);
        // Locked planets stay enabled too, because a press on one is answered with a bubble text.
        // Only the lock picture tells them apart.
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(menu->planetButton(k)->enabled());
        // The fourth slide wraps from universe 4 back to 1, so the page is left with planet index
        // 0 behind button 1.
        Slide(true);
    }
    ASSERT_EQ(menu->planetSet(), 0);
    Tap(menu->planetButton(1));
    ASSERT_EQ(menu->currentPage(), "mission");
    EXPECT_EQ(MissionMask(), c.missions);
    Tap(menu->missionButton(1));
    ASSERT_EQ(menu->currentPage(), "select");
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        EXPECT_EQ(ItemMask(), c.items[set - 1]);
        for (int i = 0; i < GameMenu::kItemCount; ++i) {
            const bool open = c.items[set - 1][i] == '1';
            // Places 1, 3 and 5 are ships. For "1110000" only place 1 is enabled: places 0 and 2
            // are open weapons still waiting for a ship, and place 3 is a locked ship.
            const bool ship = i % 2 == 1;
            // Weapons wait for a ship; their supply shows only where they are open.
            EXPECT_EQ(menu->itemButton(i)->enabled(), ship && open) << i;
            if (!ship) {
                EXPECT_EQ(Seen(menu->countLabel(i / 2)), open) << i;
            }
        }
        Slide(true);
    }
    ASSERT_EQ(menu->selectionSet(), 1);

    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which ? "all missions" : "all planets");
        const bool open = c.gallery[which] == '1';
        // The picture numbers run against the index: button 0, for all planets, shows box2 and
        // button 1, for all missions, shows box1.
        const char* picture = !open   ? "mission_cg_box"
                              : which ? "mission_cg_box1"
                                      : "mission_cg_box2";
        EXPECT_TRUE(
            Shows(menu->galleryButton(which)->upState(), GameMenu::comUISpriteName, picture));
        Tap(menu->galleryButton(which));
        EXPECT_EQ(menu->cgClicked(), open);
        if (open) {
            // The picture takes no closing touch until its fade of 20 steps is over. It has to be
            // closed here, or it would still cover the second button in the next round.
            Frames(20);
            engine::App::InjectTap(10, 10);
            Frames(1);
            EXPECT_FALSE(menu->cgClicked());
        }
    }
}

// The value is a count over all universes: 7 opens the five planets of universe 1 and two of
// universe 2, giving "11111" and "11000".
SavedState Planets(int32_t n) {
    SavedState s;
    s.planet = n;
    return s;
}
// The value is the last open place, and each further set starts 6 later. So 1 opens places 0 and 1
// of set 1, 7 opens all of set 1 and places 0 and 1 of set 2, and 13 does the same one set on. A 0
// opens three places, as 2 would.
SavedState Items(int32_t n) {
    SavedState s;
    s.item = n;
    return s;
}
// Each gallery picture looks at its own counter and opens from 20 on, so the cases sit on both
// sides of that edge: 20 and 19 open the first picture only, 20 and 25 open both.
SavedState Counters(int32_t planets, int32_t missions) {
    SavedState s;
    s.completedPlanet = planets;
    s.completedMission = missions;
    return s;
}
// Unlike the planets, this is the last open index counted from 0: 2 opens missions 1 to 3
// ("111000") and 5 opens all six.
SavedState Missions(int32_t n) {
    SavedState s;
    s.mission[0] = n;
    return s;
}
// Negative values must leave the menu as a fresh save does. For the item this differs from 0,
// which opens one place more.
SavedState Damaged() {
    SavedState s;
    s.planet = -4;
    s.item = -9;
    s.mission[0] = -2;
    return s;
}

// What a save without any progress shows. The same strings serve as the expectation for every part
// that a case leaves alone, so a value leaking into another lock rule would show up.
constexpr std::array<const char*, 4> kFirstPlanet = {"10000", "00000", "00000", "00000"};
constexpr std::array<const char*, 3> kFirstItems = {"1100000", "0000000", "0000000"};
constexpr const char* kAll = "1111111";

// The handwritten files at the end check conversion: " 2 " with blanks counts as 2, while "2b" is
// no number at all and opens mission 1 only, not the three missions that its leading 2 would give.
// The name function must return unique names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SavedStates, MenuLockRules,
    ::testing::Values(
        LockCase{"fresh", std::nullopt, kFirstPlanet, "100000", kFirstItems, "00"},
        LockCase{"planets_1_to_3",
                 Planets(3),
                 {"11100", "00000", "00000", "00000"},
                 "100000",
                 kFirstItems,
                 "00"},
        LockCase{"planet_7",
                 Planets(7),
                 {"11111", "11000", "00000", "00000"},
                 "100000",
                 kFirstItems,
                 "00"},
        LockCase{"every_planet",
                 Planets(20),
                 {"11111", "11111", "11111", "11111"},
                 "100000",
                 kFirstItems,
                 "00"},
        LockCase{"missions_1_to_3", Missions(2), kFirstPlanet, "111000", kFirstItems, "00"},
        LockCase{"every_mission", Missions(5), kFirstPlanet, "111111", kFirstItems, "00"},
        LockCase{"item_0_reads_as_2",
                 Items(0),
                 kFirstPlanet,
                 "100000",
                 {"1110000", "0000000", "0000000"},
                 "00"},
        LockCase{"item_1", Items(1), kFirstPlanet, "100000", kFirstItems, "00"},
        LockCase{"item_7", Items(7), kFirstPlanet, "100000", {kAll, "1100000", "0000000"}, "00"},
        LockCase{"item_13", Items(13), kFirstPlanet, "100000", {kAll, kAll, "1100000"}, "00"},
        LockCase{"item_19", Items(19), kFirstPlanet, "100000", {kAll, kAll, kAll}, "00"},
        LockCase{"rewards_19", Counters(19, 19), kFirstPlanet, "100000", kFirstItems, "00"},
        LockCase{"reward_planets_20", Counters(20, 19), kFirstPlanet, "100000", kFirstItems, "10"},
        LockCase{"rewards_20", Counters(20, 25), kFirstPlanet, "100000", kFirstItems, "11"},
        LockCase{"damaged_values", Damaged(), kFirstPlanet, "100000", kFirstItems, "00"},
        // Values of another type are converted, then held to the same ranges.
        LockCase{"planets_in_a_text",
                 std::nullopt,
                 {"11100", "00000", "00000", "00000"},
                 "100000",
                 kFirstItems,
                 "00",
                 R"({"unlockedPlanet":"3"})"},
        LockCase{"planets_no_number", std::nullopt, kFirstPlanet, "100000", kFirstItems, "00",
                 R"({"unlockedPlanet":"three"})"},
        LockCase{"missions_in_a_text", std::nullopt, kFirstPlanet, "111000", kFirstItems, "00",
                 R"({"unlockedMission0":" 2 "})"},
        LockCase{"missions_no_number", std::nullopt, kFirstPlanet, "100000", kFirstItems, "00",
                 R"({"unlockedMission0":"2b"})"},
        LockCase{"item_in_a_text",
                 std::nullopt,
                 kFirstPlanet,
                 "100000",
                 {kAll, "1100000", "0000000"},
                 "00",
                 R"({"unlockedItem":"7"})"},
        LockCase{"item_no_number_reads_as_2",
                 std::nullopt,
                 kFirstPlanet,
                 "100000",
                 {"1110000", "0000000", "0000000"},
                 "00",
                 R"({"unlockedItem":"seven"})"},
        LockCase{"rewards_in_texts", std::nullopt, kFirstPlanet, "100000", kFirstItems, "11",
                 R"({"completedPlanet":"20","completedMission":"25.5"})"}),
    [](const ::testing::TestParamInfo<LockCase>& i) { return std::string(i.param.name); });

TEST_F(GameMenuTest, LockedButtonsAnswerWithoutLeavingThePage) {
    Open();
    Tap(menu->planetButton(2));
    EXPECT_EQ(menu->currentPage(), "planet");
    EXPECT_EQ(BubbleText(), "You cannot access this planet yet.");
    EXPECT_TRUE(menu->bubble()->shown());
    EXPECT_EQ(Plays("SE_Btn"), 1);
    // Planet 2 has index 1, so a 0 here shows that the refused press did not select it.
    EXPECT_EQ(Game::stageNum, 0);

    Tap(menu->planetButton(1));
    struct Locked {
        int mission;
        const char* text;
    } locked[] = {{2, "This missions is not available."},
                  {3, "This missions is not available."},
                  {4, "Save all Nimbets from M-1,2,3"},
                  {5, "This missions is not available."},
                  {6, "Save all Nimbets from M-4,5"}};
    // Missions 4 and 6 name the missions that have to be finished first; the other locked ones
    // share one text.
    for (const Locked& l : locked) {
        // Reset for each press, so that a mission number written by any single one of them would
        // be noticed.
        Game::levelNum = 0;
        Tap(menu->missionButton(l.mission));
        EXPECT_EQ(menu->currentPage(), "mission") << l.mission;
        EXPECT_EQ(BubbleText(), l.text) << l.mission;
        EXPECT_EQ(Game::levelNum, 0) << l.mission;
    }

    Tap(menu->missionButton(1));
    ASSERT_EQ(menu->currentPage(), "select");
    engine::Audio::ClearLog();
    // A marker that no ship uses; it would be overwritten if the locked ship took the press.
    Game::shipName = "none";
    Tap(menu->itemButton(GameMenu::kMediumShip));  // locked: disabled, silent
    Tap(menu->itemButton(GameMenu::kBullet));      // open, but no ship chosen yet
    EXPECT_EQ(Plays("SE_Btn"), 0);
    EXPECT_EQ(Game::shipName, "none");
    EXPECT_FALSE(Seen(menu->shipCheck()));
    EXPECT_FALSE(Seen(menu->weaponCheck()));
    EXPECT_TRUE(sent.empty());
}

// ---- Mission page ----

TEST_F(GameMenuTest, BadgesAndMarksFollowTheSavedTexts) {
    // Both the planet and its missions must be open, since the marks are read on the mission page
    // of planet 2.
    SavedState s;
    s.planet = 2;
    s.mission[1] = 5;
    s.ranking[1] = "520340";
    s.accomp[1] = "100010";
    s.ranking[0] = "55";  // a damaged text reads as "550000"
    Open(s);
    ExpectBadgesAndMarks();
}

TEST_F(GameMenuTest, BadgesAndMarksStoredAsNumbersShowTheirDigits) {
    // Writes the same progress with bare JSON numbers in place of texts. The shared expectations
    // then prove that 520340 and "520340" give the same badges, and that 55 is filled up with
    // zeros just like "55".
    std::ofstream(engine::KeyValueStore::PathOf(SavedData::kStoreName))
        << R"({"unlockedPlanet":2,"unlockedMission1":5,"ranking1":520340,"accompMission1":100010,
              "ranking0":55})";
    Open();
    ExpectBadgesAndMarks();
}

// The badges and marks of the saves above: planet index 1 ranked "520340" and marked
// "100010", planet index 0 ranked "55".
void GameMenuTest::ExpectBadgesAndMarks() {
    Tap(menu->planetButton(2));
    ASSERT_EQ(menu->currentPage(), "mission");
    EXPECT_EQ(Game::stageNum, 1);
    EXPECT_EQ(MissionMask(), "111111");
    // One digit for each mission, read from the left: in "520340" the 5 gives s, 2 gives c, 3
    // gives b and 4 gives a, while 0 shows no badge and is written as nullptr here.
    const char* badges[] = {"mission_grade_s", "mission_grade_c", nullptr,
                            "mission_grade_b", "mission_grade_a", nullptr};
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(Seen(menu->badge(m)), badges[m - 1] != nullptr);
        if (badges[m - 1]) {
            // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
            EXPECT_STREQ(menu->badge(m)->grade(), badges[m - 1]);
        }
        EXPECT_EQ(Seen(menu->accompMark(m)), m == 1 || m == 5);
    }
    // Goes on to a planet with fewer badges and no marks, so anything left over from planet 2,
    // such as the badge of mission 4 or the mark of mission 5, would be seen.
    Tap(menu->returnButton());
    Tap(menu->planetButton(1));
    EXPECT_TRUE(Seen(menu->badge(1)));
    EXPECT_TRUE(Seen(menu->badge(2)));
    for (int m = 3; m <= 6; ++m) EXPECT_FALSE(Seen(menu->badge(m))) << m;
    for (int m = 1; m <= 6; ++m) EXPECT_FALSE(Seen(menu->accompMark(m))) << m;
}

// ---- Slides ----

TEST_F(GameMenuTest, SlideMovesOutForEighteenFramesSwitchesAndMovesInForSeventeen) {
    Open(Planets(20));
    engine::Button& first = *menu->planetButton(1);
    const double place = first.x();
    std::vector<double> xs;
    std::vector<std::string> numbers;
    Tap(menu->nextButton());  // frame f + 1
    xs.push_back(first.x());
    numbers.push_back(menu->setNumberLabel()->text());
    for (int f = 2; f <= 38; ++f) {
        if (f == 36) {
            // A press while the slide runs does nothing but sound.
            engine::Audio::ClearLog();
            // Tap runs a frame itself, so it stands in for frame 36 and the count stays right.
            // Planet 1 is open, so without the closed gate this press would change the page.
            Tap(menu->planetButton(1));
        } else {
            Frames(1);
        }
        xs.push_back(first.x());
        numbers.push_back(menu->setNumberLabel()->text());
    }
    // 50 to the left in each frame, so 900 after frame 18. Frame 19 puts the button 850 to the
    // right of its place, and 17 more steps of 50 bring it back exactly at frame 36.
    for (int f = 1; f <= 18; ++f) EXPECT_DOUBLE_EQ(xs[f - 1], place - 50.0 * f) << f;
    EXPECT_DOUBLE_EQ(xs[18], place + 850) << "switch";
    for (int f = 20; f <= 36; ++f) EXPECT_DOUBLE_EQ(xs[f - 1], place + 850 - 50.0 * (f - 19)) << f;
    EXPECT_DOUBLE_EQ(xs[36], place);
    EXPECT_DOUBLE_EQ(xs[37], place);
    // The number changes only in frame 37, one frame after the buttons have arrived. That is why a
    // whole slide is counted as 37 frames.
    for (int f = 1; f <= 36; ++f) EXPECT_EQ(numbers[f - 1], "1") << f;
    EXPECT_EQ(numbers[36], "2");
    EXPECT_EQ(menu->currentPage(), "planet");
    EXPECT_EQ(Plays("SE_Btn"), 1);
    EXPECT_TRUE(
        Shows(first.upState(), GameMenu::missionUISpriteName, "planet2/mission_planet2_001"));
    EXPECT_TRUE(menu->gateOpen());
}

// planetSet holds the index of the first planet on show, so it moves in steps of 5 through 0, 5,
// 10 and 15; one step back from 0 has to give 15.
TEST_F(GameMenuTest, UniversesWrapBothWays) {
    Open();
    Slide(false);
    EXPECT_EQ(menu->planetSet(), 15);
    EXPECT_EQ(menu->setNumberLabel()->text(), "4");
    EXPECT_TRUE(Shows(menu->planetButton(5)->upState(), GameMenu::missionUISpriteName,
                      "planet4/mission_planet4_005"));
    Slide(true);
    EXPECT_EQ(menu->planetSet(), 0);
    EXPECT_EQ(menu->setNumberLabel()->text(), "1");
    EXPECT_EQ(PlanetMask(), "10000");
}

TEST_F(GameMenuTest, BothArrowsBeforeOneFrameRunLeftThenRight) {
    Open();
    // Queues both touches without running a frame, so the two presses reach the menu before either
    // slide has begun to move.
    engine::App::InjectTap(Middle(*menu->nextButton()).x, Middle(*menu->nextButton()).y);
    engine::App::InjectTap(Middle(*menu->prevButton()).x, Middle(*menu->prevButton()).y);
    // The first of these frames also handles the presses, so 37 complete one slide. The second
    // request must be kept and run afterwards, which brings the menu back to universe 1.
    Frames(37);
    EXPECT_EQ(menu->planetSet(), 5);
    EXPECT_EQ(menu->setNumberLabel()->text(), "2");
    Frames(37);
    EXPECT_EQ(menu->planetSet(), 0);
    EXPECT_EQ(menu->setNumberLabel()->text(), "1");
    EXPECT_TRUE(menu->gateOpen());
}

// The gate closes only once the slide starts to move, so a planet pressed in the same frame still
// counts. The page change must then cancel the waiting slide.
TEST_F(GameMenuTest, APressBeforeTheSlidesFirstFrameActsAndDropsTheSlide) {
    Open();
    engine::Point arrow = Middle(*menu->nextButton());
    engine::Point planet = Middle(*menu->planetButton(1));
    engine::App::InjectTap(arrow.x, arrow.y);
    engine::App::InjectTap(planet.x, planet.y);
    Frames(1);
    ASSERT_EQ(menu->currentPage(), "mission");
    const double x = menu->missionButton(1)->x();
    // Longer than a whole slide of 37 frames: had the slide survived the page change, it would
    // have finished by now and moved planetSet or the buttons.
    Frames(40);
    EXPECT_TRUE(menu->gateOpen());
    EXPECT_FALSE(Seen(menu->setNumberLabel()));
    EXPECT_DOUBLE_EQ(menu->missionButton(1)->x(), x);
    Tap(menu->returnButton());
    EXPECT_EQ(menu->planetSet(), 0);
    EXPECT_EQ(menu->setNumberLabel()->text(), "1");
}

TEST_F(GameMenuTest, ReturnFromTheMissionPageShowsTheUniverseShownLast) {
    Open(Planets(20));
    Slide(true);
    Slide(true);
    Tap(menu->planetButton(4));
    // Two slides lead to first index 10, and button 4 adds 3.
    EXPECT_EQ(Game::stageNum, 13);
    Tap(menu->returnButton());
    EXPECT_EQ(menu->currentPage(), "planet");
    EXPECT_EQ(menu->setNumberLabel()->text(), "3");
    EXPECT_TRUE(Shows(menu->planetButton(1)->upState(), GameMenu::missionUISpriteName,
                      "planet3/mission_planet3_001"));
    EXPECT_EQ(BubbleText(), "Select the planet you want to explore");
    EXPECT_TRUE(Seen(menu->nextButton()));
}

// ---- Frame animation ----

TEST_F(GameMenuTest, BoxBobsAndCircleTurns) {
    // Built without running frames, so that the motion is measured from its very first step.
    OpenNow();
    const double y0 = menu->box()->y();
    const double r0 = menu->circle()->rotation();
    Frames(39);
    // The box moves 0.1 a frame: up to 3.9 after 39 frames, then 10 back in the next 100, which
    // gives -6.1, and 10 forward again. The first leg is shorter than the later ones, so the frame
    // counts must not be evened out.
    EXPECT_NEAR(menu->box()->y() - y0, 3.9, 1e-9);
    EXPECT_NEAR(menu->circle()->rotation() - r0, 39 * 0.2 * kDeg, 1e-9);
    Frames(100);
    EXPECT_NEAR(menu->box()->y() - y0, -6.1, 1e-9);
    Frames(100);
    EXPECT_NEAR(menu->box()->y() - y0, 3.9, 1e-9);
}

TEST_F(GameMenuTest, ShipCirclesTurnOnlyUnderOpenShips) {
    Open();
    ToSelectPage();
    const double r0 = menu->shipCircle(0)->rotation();
    Frames(10);
    // A fresh save opens the light ship only. Its circle turns backwards by 0.25 degrees a frame,
    // 2.5 degrees in ten frames, while the circles of the two locked ships must not have moved at
    // all.
    EXPECT_NEAR(menu->shipCircle(0)->rotation() - r0, -10 * 0.25 * kDeg, 1e-9);
    EXPECT_EQ(menu->shipCircle(1)->rotation(), 0);
    EXPECT_EQ(menu->shipCircle(2)->rotation(), 0);
}

// ---- Select page ----

TEST_F(GameMenuTest, ShipAndWeaponFromDifferentSets) {
    // Opens all of set 1 and the first three places of set 2, so a ship from one set can be joined
    // with a weapon from the other.
    Open(Items(8));
    ToSelectPage();
    Tap(menu->itemButton(GameMenu::kHeavyShip));
    EXPECT_EQ(Game::shipName, "ship_lv1_b1");
    EXPECT_EQ(BubbleText(), "Select your weapon");
    EXPECT_TRUE(Seen(menu->shipCheck()));
    Slide(true);
    EXPECT_EQ(menu->setNumberLabel()->text(), "2");
    EXPECT_EQ(ItemMask(), "1110000");
    EXPECT_FALSE(Seen(menu->shipCheck())) << "chosen in set 1";
    // A ship is chosen, so the open weapons of set 2 work and the locked ones stay off.
    for (int c = 0; c < GameMenu::kItemCount; ++c)
        EXPECT_EQ(menu->itemButton(c)->enabled(), c <= 2) << c;
    // The weapon completes the choice, and the frame inside Tap brings up the pop-up. The ship
    // name must still be the one from set 1, although set 2 is on show.
    Tap(menu->itemButton(GameMenu::kBomb));
    EXPECT_EQ(Game::weaponID, 4);
    EXPECT_EQ(Game::shipName, "ship_lv1_b1");
    EXPECT_TRUE(menu->popUpShowed());
    EXPECT_FALSE(menu->bubble()->shown());
}

// The texts are set once on building, with a small x, and again by each slide, with a capital X.
// Coming back to set 1 therefore does not restore the first look, and the test fixes that
// difference.
TEST_F(GameMenuTest, CountLabelsReadLowerXUntilTheFirstSlide) {
    Open(Items(19));
    ToSelectPage();
    const char* first[] = {"x20", "x15", "x10", "x5"};
    std::array<double, 4> entryX{};
    const int weapon[] = {GameMenu::kBullet, GameMenu::kBomb, GameMenu::kShield, GameMenu::kLaser};
    // True while the top left corner of the label lies inside its button; the right and bottom
    // edges do not count as inside.
    auto onItsButton = [&](int w) {
        engine::Rect label = menu->countLabel(w)->GetBounds(nullptr);
        engine::Rect button = menu->itemButton(weapon[w])->GetBounds(nullptr);
        return label.x >= button.x && label.y >= button.y && label.x < button.Right() &&
               label.y < button.Bottom();
    };
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(menu->countLabel(w)->text(), first[w]);
        EXPECT_TRUE(onItsButton(w)) << w;
        entryX[w] = menu->countLabel(w)->x();
    }
    Slide(true);
    const char* second[] = {"X40", "X30", "X20", "X10"};
    for (int w = 0; w < 4; ++w) EXPECT_EQ(menu->countLabel(w)->text(), second[w]);
    Slide(false);
    const char* back[] = {"X20", "X15", "X10", "X5"};
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(menu->countLabel(w)->text(), back[w]);
        // A slide leaves the labels 4 further left than they were on entry, yet still on their
        // buttons.
        EXPECT_DOUBLE_EQ(menu->countLabel(w)->x(), entryX[w] - 4);
        EXPECT_TRUE(onItsButton(w)) << w;
    }
    // One step back from set 1 wraps to set 3, where the supply is three times that of set 1: 3
    // times 20 gives X60.
    Slide(false);
    EXPECT_EQ(menu->countLabel(0)->text(), "X60");
    EXPECT_EQ(menu->setNumberLabel()->text(), "3");
    // Leaving and coming back keeps the texts.
    Tap(menu->returnButton());
    Tap(menu->missionButton(1));
    EXPECT_EQ(menu->countLabel(0)->text(), "X60");
    EXPECT_EQ(menu->setNumberLabel()->text(), "3");
}

TEST_F(GameMenuTest, ShipMarkHidesDuringSlidesAndReturnsWithItsSet) {
    Open(Items(19));
    ToSelectPage();
    Tap(menu->itemButton(GameMenu::kLightShip));
    ASSERT_TRUE(Seen(menu->shipCheck()));
    Tap(menu->nextButton());
    // Each round looks first and then runs a frame, so it sees the state after frames 1 to 36. The
    // loop ends with frame 37, the one that finishes the slide and may show the mark again.
    for (int f = 2; f <= 37; ++f) {
        EXPECT_FALSE(Seen(menu->shipCheck())) << f;
        Frames(1);
    }
    EXPECT_FALSE(Seen(menu->shipCheck()));
    Tap(menu->prevButton());
    for (int f = 2; f <= 37; ++f) {
        EXPECT_FALSE(Seen(menu->shipCheck())) << f;
        Frames(1);
    }
    EXPECT_TRUE(Seen(menu->shipCheck()));
}

// ---- Confirmation ----

struct ConfirmCase {
    const char* name;
    int planetK, mission;
    const char* command;
};
void PrintTo(const ConfirmCase& c, std::ostream* os) {
    *os << c.name;
}
class MenuConfirmation : public GameMenuTest, public ::testing::WithParamInterface<ConfirmCase> {};

// Each case opens the menu with everything it needs unlocked, makes a choice and confirms it. Only
// missions 1 and 2 of the first planet lead to TUTORIAL; the first mission of planet 2 must not,
// which shows that the planet counts as well as the mission.
TEST_P(MenuConfirmation, YesSendsTheTutorialOnlyBeforeTheFirstTwoMissions) {
    const ConfirmCase& c = GetParam();
    SavedState s;
    s.planet = 2;
    s.mission[0] = 5;
    s.mission[1] = 5;
    s.item = 19;
    Open(s);
    // Set by hand, so that the check after Yes can tell that leaving the menu cleared it.
    ResTexture::inUse = true;
    ToSelectPage(c.planetK, c.mission);
    Tap(menu->itemButton(GameMenu::kMediumShip));
    // The press alone shows nothing: the pop-up comes with the next frame.
    menu->itemButton(GameMenu::kShield)->DispatchEventWith(engine::Event::TRIGGERED, true);
    EXPECT_FALSE(menu->popUpShowed());
    Frames(1);
    ASSERT_TRUE(menu->popUpShowed());
    EXPECT_FALSE(menu->gateOpen());
    engine::Audio::ClearLog();
    Tap(menu->yesButton());
    EXPECT_EQ(sent, std::vector<std::string>{c.command});
    EXPECT_EQ(Plays("SE_Btn"), 1);
    EXPECT_FALSE(menu) << "taken down";
    EXPECT_FALSE(ResTexture::inUse);
    EXPECT_EQ(Game::stageNum, c.planetK - 1);
    EXPECT_EQ(Game::levelNum, c.mission);
    EXPECT_EQ(Game::shipName, "ship_lv1_m1");
    EXPECT_EQ(Game::weaponID, 3);
    // With inUse cleared first, the menu's releases took place.
    for (auto name :
         {GameMenu::comUISpriteName, GameMenu::missionUISpriteName, GameMenu::selectUISpriteName})
        EXPECT_FALSE(ResTexture::HasAtlas(name)) << name;
    EXPECT_FALSE(ResTexture::HasTexture("gameMenuBG"));
    EXPECT_FALSE(ResTexture::HasTexture("loadingIcon"));
    EXPECT_FALSE(ResSound::IsBGMPlaying());
    EXPECT_FALSE(SavedData::IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    PlanetAndMission, MenuConfirmation,
    ::testing::Values(ConfirmCase{"first_planet_mission_1", 1, 1, "TUTORIAL"},
                      ConfirmCase{"first_planet_mission_2", 1, 2, "TUTORIAL"},
                      ConfirmCase{"first_planet_mission_3", 1, 3, "START_MISSION"},
                      ConfirmCase{"first_planet_mission_6", 1, 6, "START_MISSION"},
                      ConfirmCase{"second_planet_mission_1", 2, 1, "START_MISSION"}),
    [](const ::testing::TestParamInfo<ConfirmCase>& i) { return std::string(i.param.name); });

// No has to undo the choice of ship and weapon while the menu stays usable. The second half checks
// that old marks do not come back and that a new choice works from the start.
TEST_F(GameMenuTest, NoClearsTheChoiceAndMovesTheMarksOffScreen) {
    Open(Items(19));
    ToSelectPage();
    Tap(menu->itemButton(GameMenu::kLightShip));
    Tap(menu->itemButton(GameMenu::kBullet));
    ASSERT_TRUE(menu->popUpShowed());
    Tap(menu->noButton());
    EXPECT_FALSE(menu->popUpShowed());
    EXPECT_TRUE(menu->gateOpen());
    EXPECT_FALSE(Seen(menu->popUp()));
    EXPECT_FALSE(Seen(menu->shipCheck()));
    EXPECT_FALSE(Seen(menu->weaponCheck()));
    // Every item is open in this save, so what is left is the plain state before a choice: ships
    // enabled, weapons waiting.
    for (int c = 0; c < GameMenu::kItemCount; ++c)
        EXPECT_EQ(menu->itemButton(c)->enabled(), c % 2 == 1) << c;
    // The chosen sets survive No: the finish of the slide back "shows" the marks where they
    // are, off the screen.
    Slide(true);
    Slide(false);
    EXPECT_FALSE(Seen(menu->shipCheck()));
    EXPECT_FALSE(Seen(menu->weaponCheck()));
    // A weapon needs a new ship choice.
    Tap(menu->itemButton(GameMenu::kBullet));
    // The pop-up would come one frame after an accepted weapon, so two frames are enough to show
    // that this press was ignored.
    Frames(2);
    EXPECT_FALSE(menu->popUpShowed());
    Tap(menu->itemButton(GameMenu::kHeavyShip));
    Tap(menu->itemButton(GameMenu::kLaser));
    EXPECT_TRUE(menu->popUpShowed());
    EXPECT_EQ(Game::shipName, "ship_lv1_b1");
    EXPECT_EQ(Game::weaponID, 2);
}

// Both presses arrive before the slide has moved. The end of a slide normally opens the gate
// again, which must not happen here because the pop-up is up and needs it closed.
TEST_F(GameMenuTest, ASlideAskedForWithTheWeaponDoesNotReopenTheGateUnderThePopUp) {
    Open(Items(19));
    ToSelectPage();
    Tap(menu->itemButton(GameMenu::kLightShip));
    engine::Point arrow = Middle(*menu->nextButton());
    engine::Point weapon = Middle(*menu->itemButton(GameMenu::kBullet));
    engine::App::InjectTap(arrow.x, arrow.y);
    engine::App::InjectTap(weapon.x, weapon.y);
    Frames(40);
    EXPECT_TRUE(menu->popUpShowed());
    EXPECT_FALSE(menu->gateOpen());
    // A marker value: the ship's handler is then called directly, and the name changes only if the
    // gate lets it through.
    Game::shipName = "kept";
    menu->itemButton(GameMenu::kLightShip)->DispatchEventWith(engine::Event::TRIGGERED, true);
    EXPECT_EQ(Game::shipName, "kept");
}

// ---- Return button ----

TEST_F(GameMenuTest, ReturnOnThePlanetPageLeavesForTheTitleWithoutMusic) {
    Open();
    EXPECT_EQ(ResSound::CurrentBGM(), "gameMenuBGM");
    EXPECT_TRUE(ResSound::IsBGMPlaying());
    EXPECT_TRUE(Quillfen::BGMLoaded);
    ResTexture::inUse = true;
    Tap(menu->returnButton());
    EXPECT_EQ(sent, std::vector<std::string>{"SHOW_TOP"});
    EXPECT_FALSE(ResSound::IsBGMPlaying());
    EXPECT_FALSE(ResSound::HasBGMSlot("gameMenuBGM"));
    EXPECT_FALSE(Quillfen::BGMLoaded);
    EXPECT_FALSE(ResTexture::inUse);
    EXPECT_FALSE(ResTexture::HasAtlas(GameMenu::comUISpriteName));
    EXPECT_EQ(Plays("SE_Btn"), 1);
}

TEST_F(GameMenuTest, ReturnOnTheSelectPageRebuildsTheMissionPageFromTheSave) {
    SavedState s = Missions(5);
    s.item = 19;
    // Only the sixth digit is set, so badge 6 appears only if the page is filled again from the
    // save, with each digit at its own mission.
    s.ranking[0] = "000005";
    Open(s);
    ToSelectPage();
    Tap(menu->itemButton(GameMenu::kLightShip));
    Tap(menu->returnButton());
    EXPECT_EQ(menu->currentPage(), "mission");
    EXPECT_EQ(MissionMask(), "111111");
    EXPECT_EQ(BubbleText(), "Now, choose your mission");
    EXPECT_TRUE(Seen(menu->badge(6)));
    EXPECT_TRUE(Seen(menu->maleCharacter()));
    EXPECT_FALSE(Seen(menu->femaleCharacter()));
    EXPECT_FALSE(Seen(menu->setNumberLabel()));
    EXPECT_FALSE(Seen(menu->itemButton(GameMenu::kLightShip)));
    Tap(menu->missionButton(1));
    EXPECT_FALSE(Seen(menu->shipCheck()));
    // The bullet is open in this save, so it can only be off because leaving the page forgot the
    // chosen ship.
    EXPECT_FALSE(menu->itemButton(GameMenu::kBullet)->enabled()) << "choice cleared";
}

// ---- Gallery ----

TEST_F(GameMenuTest, GalleryPictureClosesOnlyAfterItsFade) {
    Open(Counters(20, 19));
    ToSelectPage();
    Tap(menu->galleryButton(0));
    ASSERT_TRUE(menu->cgClicked());
    ASSERT_TRUE(Seen(menu->galleryOverlay()->picture()));
    // Buttons under the picture do nothing, the gallery's own included.
    Tap(menu->returnButton());
    EXPECT_EQ(menu->currentPage(), "select");
    // Sends a complete tap in every frame of the fade. Even the one handled in frame 20, in which
    // the picture becomes fully opaque, must not close it.
    for (int f = 3; f <= 20; ++f) {
        EXPECT_LT(menu->galleryOverlay()->alpha(), 1.0) << f;
        engine::App::InjectTap(480, 320);
        Frames(1);
        ASSERT_TRUE(menu->cgClicked()) << f;
    }
    EXPECT_EQ(menu->galleryOverlay()->alpha(), 1.0) << "after its 20th step";
    // Only the end of a touch closes it.
    engine::App::InjectTouch(480, 320, engine::TouchPhase::Began);
    Frames(1);
    EXPECT_TRUE(menu->cgClicked());
    engine::App::InjectTouch(480, 320, engine::TouchPhase::Ended);
    Frames(1);
    EXPECT_FALSE(menu->cgClicked());
    EXPECT_FALSE(Seen(menu->galleryOverlay()));
    EXPECT_EQ(menu->galleryOverlay()->alpha(), 0.0);
    EXPECT_EQ(menu->currentPage(), "select");
    // The closed one answers with its sound alone.
    engine::Audio::ClearLog();
    Tap(menu->galleryButton(1));
    EXPECT_FALSE(menu->cgClicked());
    EXPECT_EQ(Plays("SE_Btn"), 1);
}

// The gallery buttons work while the gate is closed, both during a slide and under the pop-up. In
// either case what lies beneath must continue properly once the picture is gone.
TEST_F(GameMenuTest, GalleryOpensDuringASlideAndOverThePopUp) {
    SavedState s = Counters(20, 20);
    s.item = 19;
    Open(s);
    ToSelectPage();
    Tap(menu->nextButton());
    Tap(menu->galleryButton(1));
    EXPECT_TRUE(menu->cgClicked());
    // Covers the 20 steps of the fade as well as the rest of the slide, so the next tap may close
    // the picture.
    Frames(40);
    EXPECT_FALSE(menu->sliding()) << "the slide goes on beneath";
    EXPECT_EQ(menu->selectionSet(), 2);
    engine::App::InjectTap(480, 320);
    Frames(1);
    ASSERT_FALSE(menu->cgClicked());

    Tap(menu->itemButton(GameMenu::kLightShip));
    Tap(menu->itemButton(GameMenu::kBullet));
    ASSERT_TRUE(menu->popUpShowed());
    Tap(menu->galleryButton(0));
    EXPECT_TRUE(menu->cgClicked());
    // Calls the handler of Yes directly, so it is the gate that has to refuse it and not the
    // picture lying on top.
    menu->yesButton()->DispatchEventWith(engine::Event::TRIGGERED, true);
    EXPECT_TRUE(sent.empty()) << "the picture closes the pop-up's gate too";
    Frames(20);
    engine::App::InjectTap(480, 320);
    Frames(1);
    EXPECT_FALSE(menu->cgClicked());
    // With the picture closed the same button works again, and it sends what was chosen in set 2
    // before the picture was opened.
    Tap(menu->yesButton());
    EXPECT_EQ(sent, std::vector<std::string>{"TUTORIAL"});
    EXPECT_EQ(Game::shipName, "ship_lv1_s2");
    EXPECT_EQ(Game::weaponID, 5);
}

// ---- Building and clean-up ----

TEST_F(GameMenuTest, BuildsFiveHundredMillisecondsAfterLoadScreen) {
    menu = engine::Held<GameMenu>::Make();
    Show(menu);
    menu->LoadScreen();
    EXPECT_TRUE(Seen(menu->loadingIcon()->GetChildAt(0)));
    const double start = engine::Timers::Now();
    int frames = 0;
    while (!menu->built() && frames < 30) {
        Frames(1);
        ++frames;
    }
    // This fits frames of a thirtieth of a second: 14 of them make about 466.7 ms and 15 make 500.
    // The small tolerance in the next check absorbs rounding in the summed time.
    EXPECT_EQ(frames, 15);
    EXPECT_GE(engine::Timers::Now() - start, 500 - 1e-6);
    EXPECT_FALSE(Seen(menu->loadingIcon()));
    EXPECT_TRUE(ResSound::IsBGMPlaying());
    EXPECT_EQ(BubbleText(), "Select the planet you want to explore");
    EXPECT_EQ(menu->currentPage(), "planet");
}

TEST_F(GameMenuTest, TakenDownWhileLoadingNothingFiresLater) {
    menu = engine::Held<GameMenu>::Make();
    Show(menu);
    menu->LoadScreen();
    // Well short of the 15 frames that loading takes, so the build is still waiting on its timer.
    Frames(3);
    takeDown();
    // Cleared after the call so that the same menu cannot be taken down a second time.
    takeDown = nullptr;
    EXPECT_EQ(engine::Timers::Pending(), 0);
    // Runs past the moment at which the menu would have been built; a timer left behind would load
    // the pictures and start the music now.
    Frames(20);
    EXPECT_FALSE(ResTexture::HasAtlas(GameMenu::comUISpriteName));
    EXPECT_FALSE(ResTexture::HasTexture("loadingIcon"));
    EXPECT_FALSE(ResSound::IsBGMPlaying());
}

TEST_F(GameMenuTest, TheBubbleTimerOfATakenDownMenuIsGone) {
    Open();
    Tap(menu->planetButton(3));  // a fresh 5000 ms hide timer
    Tap(menu->returnButton());
    EXPECT_EQ(engine::Timers::Pending(), 0);
    // With 15 frames to 500 ms, 200 frames last well over 5000 ms, so a hide timer that had
    // survived would fire on a menu that is gone.
    Frames(200);
}

// Visits the pages, chooses a ship and leaves, then compares the save file with its state before
// the menu was opened.
TEST_F(GameMenuTest, TheMenuNeverWritesTheSave) {
    SavedState s = Counters(20, 20);
    s.planet = 4;
    s.item = 5;
    s.mission[0] = 3;
    s.ranking[0] = "543000";
    s.accomp[0] = "110000";
    Store(s);
    const std::string before = SaveFileText();
    // The time is compared as well as the text, since writing the same contents again would leave
    // the text unchanged.
    const auto stamp =
        std::filesystem::last_write_time(engine::KeyValueStore::PathOf(SavedData::kStoreName));
    // Opened without an argument, because passing the save would store it again after the time was
    // taken.
    Open();
    Tap(menu->galleryButton(0));
    Frames(20);
    engine::App::InjectTap(480, 320);
    Frames(1);
    ToSelectPage();
    Tap(menu->itemButton(GameMenu::kLightShip));
    // Three returns lead from the select page to the mission page, to the planet page and out to
    // the title; the command checked below proves that the last one left.
    Tap(menu->returnButton());
    Tap(menu->returnButton());
    Tap(menu->returnButton());
    ASSERT_EQ(sent, std::vector<std::string>{"SHOW_TOP"});
    EXPECT_EQ(SaveFileText(), before);
    EXPECT_EQ(
        std::filesystem::last_write_time(engine::KeyValueStore::PathOf(SavedData::kStoreName)),
        stamp);
}

}  // namespace

// The save opens all 20 planets, so any lock that is left comes from a missing script. The source
// has to be switched before the menu is opened.
TEST_F(GameMenuTest, APlanetWithoutItsLevelScriptStaysLocked) {
    GamePlay::SetScriptSource(nullptr);  // the game's own table of scripts
    SavedState s;
    s.planet = 20;
    Open(s);
    for (int set = 0; set < 4; ++set) {
        std::string expected;
        // The expected mask is worked out from the table itself, so it stays right when scripts
        // are added. Indexes count from 0 across the universes: the third planet of universe 2 is
        // 1 * 5 + 2 = 7.
        for (int k = 0; k < 5; ++k) expected += MakeLevelScript(set * 5 + k) ? '1' : '0';
        EXPECT_EQ(PlanetMask(), expected) << "universe " << set + 1;
        Slide(true);
    }
}
