/*
 * Tests the results screen shown after a won mission: its grades, what a win writes to the save,
 * the commands its buttons send, the timed reveal of its lines and how its art is laid out. The
 * bookkeeping tests write a save, open the screen, which updates that save as it is filled in, and
 * read it back. The drawing tests hand the screen's parent to the stage, run frames past the last
 * reveal, then measure bounds or pixels. Screens are stopped with CleanUp before they are
 * destroyed, and deferred work is flushed afterwards. Tests that need the built art skip when it
 * is absent.
 */
#include <SDL_image.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "Quillfen.h"
#include "SavedData.h"
#include "engine/Assets.h"
#include "engine/Sound.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/TextureAtlas.h"
#include "gEvents/NavigationEvent.h"
#include "gObject/GoodEndingScreen.h"
#include "shell/ShellFixture.h"
#include "tools/assetgen/ui/ResultsPicture.h"

namespace {

// The saved values one win can touch, as a plain aggregate. The cases below fill it by position,
// so the order of the members matters, and {} stands for a new game: planet 1 open and nothing
// won.
struct Save {
    int32_t planet = 1, item = 1, completedPlanet = 0, completedMission = 0;
    int32_t mission = 0;  // unlockedMission of the planet played
    // One character per mission, mission m at index m - 1. accomp holds 0 or 1 marks, and ranking
    // holds the best total grade, so "004000" means mission 3 was won with grade 4.
    std::string accomp = "000000", ranking = "000000";
};

class ResultsTest : public ShellFixture {
  protected:
    // Writes one whole save in a single open and close. s is the planet's index from 0, while
    // v.planet counts from 1, and the last three values are stored per planet under s.
    void Store(int32_t s, const Save& v) {
        SavedData::OpenFile();
        SavedData::SavePlanet(v.planet);
        SavedData::SaveItem(v.item);
        SavedData::SaveCompletedPlanet(v.completedPlanet);
        SavedData::SaveCompletedMission(v.completedMission);
        SavedData::SaveMission(s, v.mission);
        SavedData::SaveAccompMission(s, v.accomp);
        SavedData::SaveRanking(s, v.ranking);
        SavedData::SaveFile();
        SavedData::CloseFile();
    }
    // Reads the same values back in an open and close of its own, so it must come after the screen
    // has finished with the save. The braces fill Save by position and must follow its member
    // order.
    Save Load(int32_t s) {
        SavedData::OpenFile();
        Save v{SavedData::GetPlanet(),          SavedData::GetItem(),
               SavedData::GetCompletedPlanet(), SavedData::GetCompletedMission(),
               SavedData::GetMission(s),        SavedData::GetAccompMission(s),
               SavedData::GetRanking(s)};
        SavedData::CloseFile();
        return v;
    }
    // A results screen in a parent that records the command it sends.
    GoodEndingScreen& Open(int32_t s, int32_t m, int32_t rescued, int32_t destroyed,
                           int32_t obstacles, int32_t hull, int32_t score) {
        // Assigning here destroys a parent left by an earlier Open, and the screen in it. The
        // returned reference is owned by the parent and is valid only as long as the screen lives.
        parent = std::make_unique<engine::DisplayObjectContainer>();
        // Listens before the screen exists, so a command sent at any point from its construction
        // on is recorded.
        parent->AddEventListener(NavigationEvent::CHANGE_SCREEN, this, [this](engine::Event& e) {
            sent = e.As<NavigationEvent>()->param;
        });
        auto& r = parent->AddChild(std::make_unique<GoodEndingScreen>(s, m));
        // The win is graded and booked here, so the save must be in its starting state before Open
        // is called.
        r.AddScreen(rescued, destroyed, obstacles, hull, score);
        return r;
    }
    // Cleans up what a test left in parent. Tests that moved parent to the stage leave it null
    // here and must call CleanUp themselves. A test may already have cleaned up a screen that is
    // still in parent, so CleanUp has to bear a second call.
    void TearDown() override {
        if (parent) {
            for (int i = 0; i < parent->numChildren(); ++i)
                if (auto* r = dynamic_cast<GoodEndingScreen*>(parent->GetChildAt(i))) r->CleanUp();
            parent.reset();
        }
        // Runs after the parent is gone and before the fixture shuts down, so work deferred by the
        // destruction does not outlive the test.
        engine::FlushDeferred();
        Quillfen::SetScreen(960, 640);  // for the next test, whatever shape this one used
        ShellFixture::TearDown();
    }
    // Fires the button's event directly, with no touch and no need for the screen to be on the
    // stage. A null button fails the test but returns only from this helper, so the caller goes on
    // with the old value of sent.
    void Press(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        b->DispatchEventWith(engine::Event::TRIGGERED, true);
    }
    std::unique_ptr<engine::DisplayObjectContainer> parent;
    // The last command received. It is not cleared between presses, so a press that sends nothing
    // leaves the previous one in place.
    std::string sent;
};

}  // namespace

// Pins the steps of the three grade ladders and the rounding of their mean. Rescue gives 5 at 100
// but 4 at 99, and also 4 at 120, so only exactly 100 is shown to earn the top grade. The hull
// gives 5 at 80, 4 at 60, 3 at 40 and 2 at 39.
TEST(Grades, LaddersAndTotal) {
    struct Case {
        const char* name;
        int32_t rescued, destroyed, obstacles, hull;
        std::array<int32_t, 4> grades;
    } cases[] = {
        {"perfect", 100, 0, 100, 100, {5, 5, 5, 5}},
        {"poor", 69, 50, 100, 39, {2, 3, 2, 2}},
        {"ninety-nine", 99, 20, 100, 80, {4, 5, 5, 5}},
        {"edges", 80, 40, 100, 60, {4, 4, 4, 4}},
        {"seventy", 70, 60, 100, 40, {3, 3, 3, 3}},
        {"destroyed nearly all", 100, 90, 100, 100, {5, 2, 5, 4}},
        {"above one hundred", 120, 0, 100, 100, {4, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        std::array<int32_t, 4> g{GoodEndingScreen::RescueGrade(c.rescued),
                                 GoodEndingScreen::DestructionGrade(c.destroyed, c.obstacles),
                                 GoodEndingScreen::HullGrade(c.hull), 0};
        // Dividing by 3.0 keeps the fraction for the rounding: 4 + 5 + 5 is 14, a mean of 4.67 and
        // a total of 5, where whole-number division would pass in 4. In the poor case 2 + 3 + 2
        // gives 2.33 and a total of 2.
        g[3] = GoodEndingScreen::TotalGrade((g[0] + g[1] + g[2]) / 3.0);
        EXPECT_EQ(g, c.grades) << c.name;
    }
}

// Runs one win per case against a prepared save and compares the save, the next mission on offer,
// the buttons and the bubble's message. Cases with 50 rescued grade 2, 5 and 5, a mean of 4, so
// they book the digit 4; those with 100 rescued book 5. In the replay case the stored 5 beats the
// new 4 and stays.
TEST_F(ResultsTest, Bookkeeping) {
    struct Case {
        const char* name;
        // s counts planets from 0 and m counts missions from 1. nextPlanet and nextMission follow
        // the same scheme, so after planet 1 mission 3 the expected 1 and 1 mean the second
        // planet's first mission.
        int32_t s, m, rescued;
        Save before, after;
        int32_t nextPlanet, nextMission;
        bool next, menu;
        // Is -1 in the ordinary cases. The cases that expect 0 or 1 are the planet 20 win that
        // lifts the completed planets from 19 to 20, and the one that lifts the completed sixth
        // missions from 19 to 20; both also expect a next button and no menu button.
        int32_t completeID;
        std::string message;
    } cases[] = {
        {"first win of planet 1 mission 3 opens planet 2",
         0,
         3,
         50,
         {},
         {2, 2, 1, 0, 0, "000000", "004000"},
         1,
         1,
         true,
         true,
         -1,
         "Great job. We just got a NEW WEAPON and we also received new missions at a NEW PLANET."},
        {"a later win with mission 4 locked",
         0,
         3,
         50,
         {2, 2, 1, 0, 2, "110000", "444000"},
         {2, 2, 1, 0, 2, "110000", "444000"},
         1,
         1,
         true,
         true,
         -1,
         ""},
        {"mission 1 completes the marks of 1 to 3",
         2,
         1,
         100,
         {3, 3, 0, 0, 2, "011000", "000000"},
         {3, 3, 0, 0, 3, "111000", "500000"},
         2,
         2,
         true,
         true,
         -1,
         "Wow...you are amazing. A new mission is available."},
        {"mission 4 completes the marks of 4 and 5",
         2,
         4,
         100,
         {3, 3, 0, 0, 3, "111010", "555000"},
         {3, 3, 0, 0, 5, "111110", "555500"},
         2,
         5,
         true,
         true,
         -1,
         "How did you do that? You are the best rescuer I've ever seen. The last mission is "
         "available."},
        {"planet 20 mission 3 with mission 4 locked",
         19,
         3,
         50,
         {20, 20, 19, 0, 2, "110000", "000000"},
         {20, 20, 20, 0, 2, "110000", "004000"},
         19,
         3,
         true,
         false,
         0,
         ""},
        {"planet 20 mission 5 without mission 6",
         19,
         5,
         50,
         {20, 20, 20, 0, 4, "111000", "000000"},
         {20, 20, 20, 0, 4, "111000", "000040"},
         19,
         5,
         false,
         true,
         -1,
         ""},
        {"planet 20 mission 6, nineteenth win",
         19,
         6,
         50,
         {20, 20, 20, 18, 5, "111110", "000000"},
         {20, 20, 20, 19, 5, "111110", "000004"},
         19,
         6,
         false,
         true,
         -1,
         ""},
        {"planet 20 mission 6, twentieth win",
         19,
         6,
         50,
         {20, 20, 20, 19, 5, "111110", "000000"},
         {20, 20, 20, 20, 5, "111110", "000004"},
         19,
         6,
         true,
         false,
         1,
         ""},
        {"mission 6 elsewhere leads to the next planet",
         4,
         6,
         50,
         {6, 6, 5, 3, 5, "111110", "000000"},
         {6, 6, 5, 4, 5, "111110", "000004"},
         5,
         1,
         true,
         true,
         -1,
         ""},
        {"a worse replay keeps the digit",
         0,
         2,
         50,
         {2, 2, 1, 0, 2, "000000", "050000"},
         {2, 2, 1, 0, 2, "000000", "050000"},
         0,
         3,
         true,
         true,
         -1,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the file of the previous case, so values saved for another planet cannot leak into
        // this one.
        std::filesystem::remove(root / "save" / "tarvek.json");
        Store(c.s, c.before);
        // Rescued as given, nothing destroyed, a full hull: grade 4 or 5 by the rescue.
        GoodEndingScreen& r = Open(c.s, c.m, c.rescued, 0, 100, 100, 500);
        Save a = Load(c.s);
        EXPECT_EQ(a.planet, c.after.planet);
        EXPECT_EQ(a.item, c.after.item);
        EXPECT_EQ(a.completedPlanet, c.after.completedPlanet);
        EXPECT_EQ(a.completedMission, c.after.completedMission);
        EXPECT_EQ(a.mission, c.after.mission);
        EXPECT_EQ(a.accomp, c.after.accomp);
        EXPECT_EQ(a.ranking, c.after.ranking);
        EXPECT_EQ(r.stageNum(), c.nextPlanet);
        EXPECT_EQ(r.levelNum(), c.nextMission);
        EXPECT_EQ(r.hasNextButton(), c.next);
        EXPECT_EQ(r.hasMenuButton(), c.menu);
        EXPECT_EQ(r.completeID(), c.completeID);
        EXPECT_EQ(r.bubble()->message(), c.message);
        // r belongs to parent, so it has to be cleaned up before the reset and not touched after
        // it.
        r.CleanUp();
        parent.reset();
        engine::FlushDeferred();
    }
}

// A win on mission 3 at planet index 5, the sixth and latest one open, raises the saved planet and
// item from 6 to 7. Mission slot 6 belongs to the newly opened seventh planet, whose index is one
// less than its number.
TEST_F(ResultsTest, APlanetOpeningOpensTheNextPlanetsMissionsFromZero) {
    SavedData::OpenFile();
    SavedData::SaveMission(6, 4);  // left over: the opening writes 0
    SavedData::SaveItem(6);
    SavedData::SavePlanet(6);
    SavedData::SaveFile();
    SavedData::CloseFile();
    Open(5, 3, 100, 0, 100, 100, 0);
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetMission(6), 0);
    EXPECT_EQ(SavedData::GetPlanet(), 7);
    EXPECT_EQ(SavedData::GetItem(), 7);
    SavedData::CloseFile();
}

// Presses all three buttons of one screen in turn. The expected inUse goes false, true, false, so
// a press that failed to set it would show up at the restart or the menu step.
TEST_F(ResultsTest, NextRestartAndMenuSendTheirCommands) {
    GoodEndingScreen& r = Open(0, 1, 100, 0, 50, 100, 10);
    Press(r.nextButton());
    EXPECT_EQ(sent, "TUTORIAL");
    EXPECT_EQ(Game::stageNum, 0);
    EXPECT_EQ(Game::levelNum, 2);
    EXPECT_FALSE(ResTexture::inUse);
    Press(r.restartButton());
    EXPECT_EQ(sent, "NEXT_MISSION");
    EXPECT_TRUE(ResTexture::inUse);
    Press(r.menuButton());
    EXPECT_EQ(sent, "START_GAME");
    EXPECT_FALSE(ResTexture::inUse);
}

// The parent is never put on the stage, so the lines must come from timers rather than from
// drawing. By 500 ms one line is out, and CleanUp at 700 ms comes before the second. The 60 frames
// that follow, 2 seconds at this rate, must add no sound, and no timer may be left pending.
TEST_F(ResultsTest, LinesAreRevealedOnTheClockAndARestartStopsTheRest) {
    WriteSounds();
    engine::Audio::ClearLog();
    GoodEndingScreen& r = Open(1, 2, 100, 0, 50, 100, 10);
    EXPECT_EQ(r.revealedLines(), 0);
    Frames(15);  // 500 ms
    EXPECT_EQ(r.revealedLines(), 1);
    EXPECT_EQ(r.shownGrade(), "end_score_s");
    Frames(6);  // 700 ms
    r.CleanUp();
    Frames(60);
    EXPECT_EQ(engine::Timers::Pending(), 0);
    EXPECT_EQ(engine::Audio::PlayLog(), (std::vector<std::string>{"SE_Explosion"}));
}

// Four lines make four sounds, and the last depends on how well the mission went: a perfect run
// rings the bell, while 10 rescued, 45 of 50 destroyed and a hull of 10 knock on wood. The size is
// asserted first because back() on an empty log is undefined.
TEST_F(ResultsTest, TheLastLineRingsTheBellOrKnocksOnWood) {
    WriteSounds();
    for (auto [rescued, destroyed, hull, sound] :
         {std::tuple{100, 0, 100, "SE_Bell"}, std::tuple{10, 45, 10, "SE_Wood"}}) {
        engine::Audio::ClearLog();
        GoodEndingScreen& r = Open(1, 2, rescued, destroyed, 50, hull, 10);
        Frames(60);
        EXPECT_EQ(r.revealedLines(), 4);
        ASSERT_EQ(engine::Audio::PlayLog().size(), 4u);
        EXPECT_EQ(engine::Audio::PlayLog().back(), sound);
        r.CleanUp();
        parent.reset();
        engine::FlushDeferred();
    }
}

// The sizes of the pieces the light fill of a picture (or of its region at x, y, w x h) falls
// into where dark lines cut it, largest first; empty when the file cannot be read.
std::vector<int> FillPieces(const std::string& png, int x, int y, int w, int h) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return {};
    // A fixed ARGB layout lets the shifts below find alpha at bit 24 and red, green and blue at
    // 16, 8 and 0, whatever format the file was stored in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return {};
    if (w <= 0) w = s->w, h = s->h;
    std::vector<char> light(size_t(w) * h);
    for (int j = 0; j < h && y + j < s->h; ++j) {
        // Rows are stepped by pitch in bytes, since a surface row may be longer than its pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            (y + j) * s->pitch);
        for (int i = 0; i < w && x + i < s->w; ++i) {
            const uint32_t v = row[x + i];
            const int least = std::min({int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)});
            // Light means nearly opaque with even the weakest channel at 150 or more. Opaque 255,
            // 200, 160 counts, while 255, 200, 140 does not, so strong colours cut the fill as
            // dark lines do.
            light[size_t(j) * w + i] = (v >> 24) >= 230 && least >= 150;
        }
    }
    SDL_FreeSurface(s);
    std::vector<int> pieces;
    std::vector<size_t> todo;
    for (size_t start = 0; start < light.size(); ++start) {
        if (!light[start]) continue;
        int size = 0;
        light[start] = 0;
        todo.push_back(start);
        while (!todo.empty()) {
            const size_t at = todo.back();
            todo.pop_back();
            ++size;
            const int i = int(at % size_t(w)), j = int(at / size_t(w));
            // Only side neighbours join. Two light pixels that touch at a corner stay apart, so a
            // thin diagonal outline still separates what lies on either side of it.
            const std::pair<int, int> next[] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
            for (auto [ni, nj] : next) {
                // Tested on the column and row before they become an index, because column -1
                // would otherwise land on the last pixel of the row above.
                if (ni < 0 || nj < 0 || ni >= w || nj >= h) continue;
                const size_t n = size_t(nj) * w + ni;
                // Cleared when pushed, not when popped, so a pixel reached from two sides is
                // queued and counted once.
                if (light[n]) light[n] = 0, todo.push_back(n);
            }
        }
        pieces.push_back(size);
    }
    std::sort(pieces.rbegin(), pieces.rend());
    return pieces;
}

// Every speech bubble's tail joins its body: box and tail fill as one piece, where an outline
// of the tail's own, closed across its root, would cut the tail's fill off from the body's.
// The unlock bubble, the failure screen's and the menu's.
TEST_F(ResultsTest, EverySpeechBubblesTailJoinsItsBody) {
    UseBuiltAssets();
    if (!engine::Assets::Exists("goodEndBubble.png")) GTEST_SKIP() << "the art is not built";
    const std::filesystem::path assets = root / "assets";
    namespace ci = AssetNames::commonInterface;
    const std::optional<std::string> descriptor =
        engine::Assets::ReadText(std::string(ci::descriptor) + ".xml");
    ASSERT_TRUE(descriptor);
    const auto regions = engine::TextureAtlas::ParseDescriptor(*descriptor);
    ASSERT_TRUE(regions);
    const auto menu = std::find_if(regions->begin(), regions->end(), [](const auto& r) {
        return r.name == ci::inter_com_ani_boy_nice;
    });
    ASSERT_NE(menu, regions->end());
    const struct {
        const char* name;
        std::string file;
        engine::AtlasRegion region;
    } bubbles[] = {
        {"unlock", (assets / AssetNames::pictures::goodEndBubble).string() + ".png", {}},
        {"failure", (assets / AssetNames::pictures::bigBubble).string() + ".png", {}},
        {"menu", (assets / ci::atlas).string() + ".png", *menu},
    };
    for (const auto& b : bubbles) {
        SCOPED_TRACE(b.name);
        const std::vector<int> pieces =
            FillPieces(b.file, b.region.x, b.region.y, b.region.width, b.region.height);
        ASSERT_FALSE(pieces.empty()) << "no fill in " << b.file;
        // Specks of light inside what is drawn on the fill (a bulb's gloss) are not pieces.
        const auto apart =
            std::count_if(pieces.begin() + 1, pieces.end(), [](int size) { return size >= 100; });
        EXPECT_EQ(apart, 0) << "pieces of " << pieces[0] << ", "
                            << (pieces.size() > 1 ? pieces[1] : 0) << " px";
    }
}

// The unlock bubble once grown, for each message and screen shape: inside the screen and clear
// of its edges, clear of the result lines below it, and its text centred on the bubble's body,
// read from the picture down the middle column, which the tail does not reach.
TEST_F(ResultsTest, TheGrownUnlockBubbleStandsClearWithItsTextCentred) {
    UseBuiltAssets();
    const std::string picture = (root / "assets" / "goodEndBubble.png").string();
    if (!engine::Assets::Exists("goodEndBubble.png")) GTEST_SKIP() << "the art is not built";
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    // The first row of the middle column that is at least half opaque, and one past the last such
    // row. Opaque rows 10 to 109 give 10 and 110, whose midpoint 60 is the centre of the body
    // without the tail.
    int bodyTop = -1, bodyBottom = -1;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        if ((row[argb->w / 2] >> 24) < 128) continue;
        if (bodyTop < 0) bodyTop = y;
        bodyBottom = y + 1;
    }
    const double pictureH = argb->h;
    SDL_FreeSurface(argb);
    ASSERT_GE(bodyTop, 0);

    // Starting saves that each lead to a different message, since the bubble's text depends on
    // what the win unlocks and not on the mission alone.
    const struct {
        const char* name;
        int32_t s, m, rescued;
        Save before;
    } messages[] = {
        {"planet", 0, 3, 50, {}},
        {"new mission", 2, 1, 100, {3, 3, 0, 0, 2, "011000", "000000"}},
        {"last mission", 2, 4, 100, {3, 3, 0, 0, 3, "111010", "555000"}},
    };
    for (const int w : {960, 1136}) {
        for (const auto& c : messages) {
            SCOPED_TRACE(std::to_string(w) + " x 640, the " + c.name + " message");
            Quillfen::SetScreen(w, 640);
            std::filesystem::remove(root / "save" / "tarvek.json");
            Store(c.s, c.before);
            GoodEndingScreen& r = Open(c.s, c.m, c.rescued, 0, 100, 100, 500);
            // The stage owns the screen from here and parent is null. r stays valid until the
            // stage disposes of its children, which is why CleanUp comes before that at the end of
            // the loop.
            engine::App::GetStage().AddChild(std::move(parent));
            Frames(70);
            ASSERT_FALSE(r.bubble()->message().empty());
            ASSERT_TRUE(r.bubble()->textShown());
            const engine::DisplayObject* body = nullptr;
            const engine::DisplayObject* text = nullptr;
            for (int i = 0; i < r.bubble()->numChildren(); ++i) {
                const engine::DisplayObject* child = r.bubble()->GetChildAt(i);
                (dynamic_cast<const engine::TextField*>(child) ? text : body) = child;
            }
            ASSERT_TRUE(body && text);
            const engine::Rect b = body->GetBounds(nullptr);
            const double margin = 8;
            EXPECT_GE(b.x, margin);
            EXPECT_GE(b.y, margin);
            EXPECT_LE(b.Right(), w - margin);
            int lines = 0;
            for (int i = 0; i < r.numChildren(); ++i) {
                const auto* line = dynamic_cast<const engine::TextField*>(r.GetChildAt(i));
                if (!line) continue;
                ++lines;
                const engine::Rect l = line->GetBounds(nullptr);
                // Clear of a line means ending above it or starting to the right of it; either
                // will do.
                EXPECT_TRUE(b.Bottom() <= l.y || b.x >= l.Right()) << "over line " << lines;
            }
            // Makes sure the loop did compare the bubble with the four result lines, as it would
            // pass if it found none.
            EXPECT_EQ(lines, 4);
            const engine::Rect t = text->GetBounds(nullptr);
            EXPECT_NEAR(t.x + t.width / 2, b.x + b.width / 2, 1.0);
            // Scales the body's centre from picture rows to the drawn height. With a picture 200
            // high drawn at 100, a midpoint of 60 lies 30 below b.y. The centre of b itself would
            // be off, because its height takes in the tail.
            EXPECT_NEAR(t.y + t.height / 2,
                        b.y + (bodyTop + bodyBottom) / 2.0 * b.height / pictureH, 1.0);
            r.CleanUp();
            engine::App::GetStage().RemoveAndDisposeChildren();
            engine::FlushDeferred();
        }
    }
}

// Draws the finished screen with real fonts and art and saves it as a picture. Mission 3 on the
// first planet is the win that opens planet 2, so the bubble has a message and its text must be
// showing after 70 frames.
TEST_F(ResultsTest, ResultsScreenDrawnWithItsArt) {
    UseBuiltAssets();
    if (!engine::Assets::Exists("goodEnding.png")) GTEST_SKIP() << "the generated art is not built";
    engine::TextField::RegisterFont("Arial", "fonts/LiberationSans-Regular.ttf",
                                    "fonts/LiberationSans-Bold.ttf");
    engine::TextField::RegisterFont("Impact", "fonts/RobotoCondensed-Bold.ttf",
                                    "fonts/RobotoCondensed-Bold.ttf");
    GoodEndingScreen& r = Open(0, 3, 57, 12, 60, 80, 1234);
    engine::App::GetStage().AddChild(std::move(parent));
    Frames(70);
    // Creates the folder for the screenshot; one that already exists is no error.
    std::filesystem::create_directories(std::filesystem::path(QF_BUILD_DIR) / "screens");
    ASSERT_TRUE(engine::App::SaveScreenshot(std::string(QF_BUILD_DIR) + "/screens/results.png"));
    EXPECT_EQ(r.revealedLines(), 4);
    EXPECT_TRUE(r.bubble()->textShown());
    r.CleanUp();
    engine::App::GetStage().RemoveAndDisposeChildren();
}

// The pilot of the results picture whole on the screen, at each shape the screens are shot in:
// his suit runs from above the desk down to the bottom edge, meeting the desk with no sky
// between, and his raised fist stands clear of the right edge. Read from the drawn screen by
// colour, where his suit's blue and his skin stand out from the sky behind him.
TEST_F(ResultsTest, ThePilotStandsWholeOnTheScreen) {
    UseBuiltAssets();
    if (!engine::Assets::Exists("goodEnding.png")) GTEST_SKIP() << "the generated art is not built";
    const auto& desk = assetgen::ui::resultsPicture::kDesk;
    auto channels = [](uint32_t v) {
        return std::array<int, 3>{int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)};
    };
    // Tests differences between channels as well as levels, so a pale or grey pixel fails however
    // bright it is. For example 40, 110, 200 passes with blue 160 above red, while 200, 200, 200
    // does not.
    auto suit = [&](uint32_t v) {
        const auto [r, g, b] = channels(v);
        return b >= 150 && b - r >= 80 && g >= 80 && g < b;
    };
    // Needs red over green over blue with bounded gaps. 230, 180, 150 passes with gaps of 50 and
    // 30, while white fails because its channels are equal.
    auto skin = [&](uint32_t v) {
        const auto [r, g, b] = channels(v);
        return r >= 190 && g - b >= 15 && r - g >= 25 && r - g <= 70 && r - b >= 55 && r - b <= 110;
    };
    for (const auto& [w, h] : {std::pair{960, 640}, {1136, 640}, {1280, 800}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Restart(true, w, h);
        Quillfen::SetScreen(w, h);
        // Read after SetScreen, which sets them for this shape. The desk and the limits below are
        // in layout units, and sx and sy turn them into screen pixels.
        const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
        GoodEndingScreen& r = Open(1, 2, 100, 0, 50, 100, 10);  // no unlock message
        engine::App::GetStage().AddChild(std::move(parent));
        Frames(70);
        std::vector<uint32_t> px;
        ASSERT_TRUE(engine::App::ReadScreen(px));
        auto at = [&](int x, int y) { return px[size_t(y) * w + x]; };

        // The suit right of the desk, on a row just above it and on the bottom row.
        auto suitRun = [&](int y) {
            std::pair<int, int> run{w, -1};
            for (int x = int(desk.Right() * sx) + 1; x < w; ++x)
                if (suit(at(x, y))) run = {std::min(run.first, x), std::max(run.second, x)};
            return run;
        };
        const auto above = suitRun(int((desk.y - 4) * sy));
        const auto bottom = suitRun(h - 1);
        ASSERT_GE(above.second, 0) << "no suit beside the desk";
        ASSERT_GE(bottom.second, 0) << "the suit stops above the bottom edge";
        // Allows 4 layout units between the desk's edge and the first suit pixel on the bottom
        // row; a wider gap counts as sky.
        EXPECT_LE(bottom.first, (desk.Right() + 4) * sx) << "sky between the desk and the suit";
        EXPECT_GE(bottom.second, above.second - 2 * sx) << "the suit narrows towards the edge";

        // The rightmost of his skin and suit above the desk, right of the result panel and
        // below the confetti.
        int right = -1;
        for (int y = int(310 * sy); y < int(desk.y * sy); ++y)
            for (int x = int(700 * sx); x < w; ++x)
                if (skin(at(x, y)) || suit(at(x, y))) right = std::max(right, x);
        ASSERT_GE(right, 0) << "no pilot drawn";
        // The last column is w - 1, and 8 layout units must stay free before it: at 960 wide with
        // sx at 1, the rightmost pixel found may be at most 951.
        EXPECT_LE(right, w - 1 - 8 * sx) << "his fist reaches the right edge";

        r.CleanUp();
        engine::App::GetStage().RemoveAndDisposeChildren();
        engine::FlushDeferred();
    }
}
