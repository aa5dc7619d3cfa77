/*
 * Checks the failure screen, the tutorial and the reward picture frame by frame, from opening to
 * the command each sends on leaving. A test makes a screen in a Held, shows it through the fixture
 * and then drives it with frames, button taps or raw touches. Results are read from the commands
 * in sent, the sounds played and the textures still cached. A screen that leaves empties its Held,
 * so the holder has to be tested before the screen is used again. ResTexture::inUse and
 * Tutorial::desktopControls are static and outlive a test, so the tests that change them also see
 * to their end value.
 */
#include <set>

#include "MenuFixture.h"
#include "engine/Button.h"
#include "gObject/TalkingBubbleBig.h"
#include "gScreen/CgScreen.h"
#include "gScreen/MissionFailed.h"
#include "gScreen/Tutorial.h"

namespace {

class StoryScreensTest : public MenuFixture {
  protected:
    // The caller keeps the holder, and the reference is good only until a button press empties it.
    // The screen is shown before AddScreen starts it.
    MissionFailed& OpenFailure(engine::Held<MissionFailed>& screen) {
        screen = engine::Held<MissionFailed>::Make(4);
        MissionFailed& s = Show(screen);
        s.AddScreen();
        return s;
    }
};

// ---- Failure screen ----

TEST_F(StoryScreensTest, FailureButtonsWorkFromTheTwelfthFrame) {
    engine::Held<MissionFailed> screen;
    OpenFailure(screen);
    // Tap runs a frame itself: the loop has no other step, yet eleven passes finish the fade.
    for (int f = 1; f <= 11; ++f) {
        // A press during the fade neither sounds nor leaves.
        Tap(screen->retryButton());
        EXPECT_FALSE(screen->retryButton()->enabled()) << f;
        EXPECT_FALSE(screen->menuButton()->enabled()) << f;
        EXPECT_FALSE(screen->bubble()->growing()) << f;
    }
    // Ten additions of 0.1 in doubles give 0.9999999999999999, just under 1, so the fade takes an
    // eleventh. The exact comparison holds only because the value is capped at 1.
    EXPECT_EQ(screen->alpha(), 1.0) << "eleven steps of 0.1";
    EXPECT_EQ(Plays("SE_Btn"), 0);
    EXPECT_TRUE(sent.empty());
    // The twelfth frame turns on both buttons and starts the bubble growing, all at once.
    Frames(1);
    EXPECT_TRUE(screen->retryButton()->enabled());
    EXPECT_TRUE(screen->menuButton()->enabled());
    EXPECT_TRUE(screen->bubble()->growing());
}

// A bubble picture of pictureW design pixels on a screen screenW wide. The width starts at 1 and
// gains 30 a frame until it reaches the picture's, so finalWidth is (1 + 30 * growthFrames) *
// screenW / 960.
struct GrowthCase {
    const char* name;
    int screenW, pictureW;
    int growthFrames;
    double finalWidth;  // device px
};
// Makes GoogleTest print the case's name in place of the struct's raw bytes.
void PrintTo(const GrowthCase& c, std::ostream* os) {
    *os << c.name;
}
class FailureBubbleGrowth : public StoryScreensTest,
                            public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(FailureBubbleGrowth, GrowsByThirtyDesignPixelsAFrameThenShowsTheTip) {
    const GrowthCase& c = GetParam();
    // The scale and the picture file have to be in place before the screen that uses them is made.
    Quillfen::SetScreen(c.screenW, 640);
    WritePng("bigBubble", c.pictureW, 290);
    engine::Held<MissionFailed> screen;
    OpenFailure(screen);
    Frames(12);
    const TalkingBubbleBig& b = *screen->bubble();
    auto pictureWidth = [&] { return b.picture()->GetBounds(nullptr).width; };
    const double sx = Quillfen::myScaleX;
    EXPECT_NEAR(pictureWidth(), 1 * sx, 1e-9);
    int frames = 0;
    // The limit of 100 makes a bubble that never finishes fail the count below instead of hanging
    // the test. The pass that ends the growth adds no width, so it skips the checks inside.
    while (b.growing() && frames < 100) {
        Frames(1);
        ++frames;
        if (b.growing()) {
            EXPECT_NEAR(pictureWidth(), (1 + 30 * frames) * sx, 1e-6) << frames;
            EXPECT_FALSE(b.done());
        }
    }
    EXPECT_EQ(frames, c.growthFrames + 1) << "the text comes the frame after the last step";
    EXPECT_TRUE(b.done());
    EXPECT_TRUE(Seen(b.text()));
    EXPECT_NEAR(pictureWidth(), c.finalWidth, 1e-6);
    // The bubble stops at the first step that reaches the picture's own width and isn't cut back
    // to it, so it ends up less than one step too wide.
    EXPECT_GE(pictureWidth(), c.pictureW * sx);
    EXPECT_LT(pictureWidth(), (c.pictureW + 30) * sx);
    Frames(5);
    // Further frames must leave the width alone. The 300 px left of the anchor stretch with the
    // picture: for w400 the edge lies at 354 - 300 * 421 / 400 = 38.25.
    EXPECT_NEAR(pictureWidth(), c.finalWidth, 1e-6);
    // The anchor stays put: the picture's left edge is 300 design px left of it.
    EXPECT_NEAR(b.picture()->GetBounds(nullptr).x,
                354 * sx - 300 * sx * c.finalWidth / (c.pictureW * sx), 1e-6);
}

// For w400, 13 steps give 391, which is too little, and 14 give 421. For w440, 14 steps give 421
// and 15 give 451. The wide screen also needs 451 to pass 430, and its scale of 1440 / 960 makes
// that 676.5 device pixels.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FailureBubbleGrowth,
    ::testing::Values(GrowthCase{"w400", 960, 400, 14, 421}, GrowthCase{"w440", 960, 440, 15, 451},
                      GrowthCase{"w430_wide_screen", 1440, 430, 15, 451 * 1.5}),
    [](const ::testing::TestParamInfo<GrowthCase>& i) { return std::string(i.param.name); });

// One way out of the failure screen: the button, when it is pressed and the command it must send.
// A pressFrame of 2 means 14 frames after opening, as the buttons come on at the twelfth.
struct LeaveCase {
    const char* name;
    bool retry;
    int pressFrame;  // frames after the buttons came on
    const char* command;
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}
class FailureLeaves : public StoryScreensTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(FailureLeaves, ButtonsClearInUseSoundAndReleaseThePictures) {
    const LeaveCase& c = GetParam();
    engine::Held<MissionFailed> screen;
    OpenFailure(screen);
    Frames(12 + c.pressFrame);
    // Set by hand, so that finding it false afterwards proves the press cleared it.
    ResTexture::inUse = true;
    Tap(c.retry ? screen->retryButton() : screen->menuButton());
    EXPECT_EQ(sent, std::vector<std::string>{c.command});
    EXPECT_EQ(Plays("SE_Btn"), 1);
    // The press has already emptied the holder, so from here only static state can be checked.
    EXPECT_FALSE(screen);
    EXPECT_FALSE(ResTexture::inUse);
    EXPECT_FALSE(ResTexture::HasTexture("badEnding"));
    EXPECT_FALSE(ResTexture::HasTexture("bigBubble"));
    EXPECT_FALSE(ResTexture::HasAtlas(ResTexture::gameInterfaceSpriteName));
    // Matters most for the case that leaves during the growth, when the bubble is still being
    // moved on each frame.
    EXPECT_EQ(engine::EventDispatcher::EnterFrameListenerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FailureLeaves,
    ::testing::Values(LeaveCase{"retry_with_the_tip_up", true, 30, "START_MISSION"},
                      LeaveCase{"menu_with_the_tip_up", false, 30, "START_GAME"},
                      LeaveCase{"retry_while_the_bubble_grows", true, 2, "START_MISSION"}),
    [](const ::testing::TestParamInfo<LeaveCase>& i) { return std::string(i.param.name); });

TEST_F(StoryScreensTest, TipsAreSixteenDistinctParagraphsDrawnEvenly) {
    // The set compares the text itself, so two equal tips would count once and the total would
    // fall short of 16.
    std::set<std::string_view> seen;
    for (std::string_view tip : TalkingBubbleBig::kTips) {
        EXPECT_GE(tip.size(), 27u) << tip;
        EXPECT_LE(tip.size(), 140u) << tip;
        seen.insert(tip);
    }
    EXPECT_EQ(seen.size(), 16u);
    // The tip is the whole part of 16 * r. 0.0624 gives 0.9984, so tip 0, while 0.0625 gives
    // exactly 1. The last draw is the largest double below 1 and must still give 15, not run past
    // the end.
    struct Draw {
        double r;
        int tip;
    } draws[] = {{0.0, 0}, {0.0624, 0}, {0.0625, 1}, {0.5, 8}, {0.9999999999999999, 15}};
    for (const Draw& d : draws) {
        engine::Random::SetSource([r = d.r] { return r; });
        // The tip is picked while the bubble is constructed, so the random source has to be set
        // first.
        TalkingBubbleBig bubble;
        EXPECT_EQ(bubble.text()->text(), TalkingBubbleBig::kTips[d.tip]) << d.r;
        bubble.CleanUp();
    }
}

// ---- Tutorial ----

struct FormCase {
    // The form number given to Tutorial, the controls in use and the textures its pages must show,
    // in order.
    const char* name;
    int form;
    bool desktop;  // the pages that show the keyboard and mouse
    std::vector<std::string> pages;
};
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}
class TutorialForms : public StoryScreensTest, public ::testing::WithParamInterface<FormCase> {
  protected:
    // Runs even when an assertion has stopped the test, so the static flag goes back to the
    // build's own value for the tests that follow.
    void TearDown() override {
        Tutorial::desktopControls = engine::App::kDesktop;
        StoryScreensTest::TearDown();
    }
};

TEST_P(TutorialForms, ForwardPagesThroughEveryPageThenStartsTheMission) {
    const FormCase& c = GetParam();
    // Chosen before the tutorial is made, because the flag decides which pictures it shows.
    Tutorial::desktopControls = c.desktop;
    engine::Held<Tutorial> t = engine::Held<Tutorial>::Make(c.form);
    Show(t);
    ResTexture::inUse = true;
    // Each pass checks the page and then presses forward, so the last press is the one that
    // leaves. That is why there is one sound per page and why the command may appear only after
    // the loop.
    for (size_t p = 0; p < c.pages.size(); ++p) {
        SCOPED_TRACE(c.pages[p]);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->pg(), static_cast<int>(p));
        EXPECT_TRUE(t->page()->texture().SameBase(ResTexture::GetTexture(c.pages[p])));
        EXPECT_TRUE(sent.empty());
        Tap(t->nextButton());
    }
    EXPECT_EQ(sent, std::vector<std::string>{"START_MISSION"});
    EXPECT_EQ(Plays("SE_Btn"), static_cast<int>(c.pages.size()));
    EXPECT_FALSE(t);
    EXPECT_FALSE(ResTexture::inUse);
    // Leaving must drop the page pictures as well as those of both buttons.
    for (const std::string& page : c.pages) EXPECT_FALSE(ResTexture::HasTexture(page)) << page;
    EXPECT_FALSE(ResTexture::HasTexture("tutorial_bt"));
    EXPECT_FALSE(ResTexture::HasTexture("tutorial_bt_prev"));
}

// The long form skips tutorial_4 and tutorial_11, which make up the short one. Desktop controls
// replace pages 2, 3 and 9 of the long form and both pages of the short one.
INSTANTIATE_TEST_SUITE_P(
    Forms, TutorialForms,
    ::testing::Values(
        FormCase{"long",
                 0,
                 false,
                 {"tutorial_1", "tutorial_2", "tutorial_3", "tutorial_5", "tutorial_6",
                  "tutorial_7", "tutorial_8", "tutorial_9", "tutorial_10"}},
        FormCase{"short", 1, false, {"tutorial_4", "tutorial_11"}},
        FormCase{"long_desktop",
                 0,
                 true,
                 {"tutorial_1", "tutorial_2_desktop", "tutorial_3_desktop", "tutorial_5",
                  "tutorial_6", "tutorial_7", "tutorial_8", "tutorial_9_desktop", "tutorial_10"}},
        FormCase{"short_desktop", 1, true, {"tutorial_4_desktop", "tutorial_11_desktop"}}),
    [](const ::testing::TestParamInfo<FormCase>& i) { return std::string(i.param.name); });

TEST_F(StoryScreensTest, TutorialBackStepsAPageAndDoesNothingOnTheFirst) {
    engine::Held<Tutorial> t = engine::Held<Tutorial>::Make(0);
    Show(t);
    // On the first page a back press still sounds, but the page number stays at 0 and doesn't go
    // negative.
    Tap(t->prevButton());
    EXPECT_EQ(t->pg(), 0);
    EXPECT_EQ(Plays("SE_Btn"), 1);
    Tap(t->nextButton());
    Tap(t->nextButton());
    // Counted with pages 0 to 2 loaded; going back and forward among them must add nothing.
    const int cached = ResTexture::CachedTextureCount();
    Tap(t->prevButton());
    EXPECT_EQ(t->pg(), 1);
    EXPECT_TRUE(t->page()->texture().SameBase(ResTexture::GetTexture(t->pages()[1])));
    Tap(t->nextButton());
    EXPECT_TRUE(t->page()->texture().SameBase(ResTexture::GetTexture(t->pages()[2])));
    EXPECT_EQ(ResTexture::CachedTextureCount(), cached)
        << "a page shown again comes from the cache";
    // Each back press costs one more forward press.
    for (int i = 0; i < 6; ++i) Tap(t->nextButton());
    // Six presses from page 2 reach page 8, the last, without leaving; only the next one starts
    // the mission.
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(t->pg(), 8);
    Tap(t->nextButton());
    EXPECT_EQ(sent, std::vector<std::string>{"START_MISSION"});
}

TEST_F(StoryScreensTest, TutorialButtonsSitInTheLowerRightCorner) {
    // On this screen the two scales differ, 1280 / 960 across and 800 / 640 down, so mixing them
    // up would show in the bounds.
    Quillfen::SetScreen(1280, 800);
    engine::Held<Tutorial> t = engine::Held<Tutorial>::Make(1);
    Show(t);
    engine::Rect next = t->nextButton()->GetBounds(nullptr);
    engine::Rect prev = t->prevButton()->GetBounds(nullptr);
    engine::Rect page = t->page()->GetBounds(nullptr);
    EXPECT_DOUBLE_EQ(page.width, 1280);
    EXPECT_DOUBLE_EQ(page.height, 800);
    // The forward button ends inside the screen, less than 60 px from its right and lower edges,
    // and the back button lies wholly to its left.
    EXPECT_LT(next.Right(), 1280);
    EXPECT_GT(next.Right(), 1280 - 60);
    EXPECT_LT(next.Bottom(), 800);
    EXPECT_GT(next.Bottom(), 800 - 60);
    EXPECT_LT(prev.Right(), next.x);
    // Drawn in order: page, forward, back.
    EXPECT_EQ(t->GetChildIndex(*t->page()), 0);
    EXPECT_EQ(t->GetChildIndex(*t->nextButton()), 1);
    EXPECT_EQ(t->GetChildIndex(*t->prevButton()), 2);
}

// ---- Reward picture ----

class RewardPicture : public StoryScreensTest {
  protected:
    // Shows the screen first and then gives it its picture: 0 for all planets, 1 for all stages.
    // Opening again replaces what the holder had.
    CgScreen& Open(int which) {
        screen = engine::Held<CgScreen>::Make();
        Show(screen);
        screen->AddCg(which);
        return *screen;
    }
    engine::Held<CgScreen> screen;
};

TEST_F(RewardPicture, FadesInFiftyFramesThenListensForTouches) {
    Open(0);
    EXPECT_TRUE(screen->picture()->texture().SameBase(ResTexture::GetTexture("allPlanetCG")));
    Frames(49);
    EXPECT_LT(screen->alpha(), 1);
    Frames(1);
    EXPECT_EQ(screen->alpha(), 1);
    // The fade is complete at frame 50, but touches are listened for only from the frame after it.
    EXPECT_FALSE(screen->listeningForTouches());
    Frames(1);
    EXPECT_TRUE(screen->listeningForTouches()) << "from the 51st frame";
}

TEST_F(RewardPicture, OnlyTheEndOfATouchAfterTheFadeLeads) {
    Open(1);
    EXPECT_TRUE(screen->picture()->texture().SameBase(ResTexture::GetTexture("allStageCG")));
    // Taps go in after 0, 7, 14 and so on up to 49 frames, the last just ahead of frame 50, when
    // nobody listens yet. The loop runs 56 frames in all, so the screen is listening when it ends.
    for (int f = 1; f <= 50; f += 7) {
        engine::App::InjectTap(100 + f, 100);
        Frames(7);
    }
    EXPECT_TRUE(sent.empty()) << "taps during the fade";
    engine::App::InjectTouch(500, 300, engine::TouchPhase::Began);
    Frames(20);
    EXPECT_TRUE(sent.empty()) << "a finger held down";
    engine::App::InjectTouch(500, 300, engine::TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(sent, std::vector<std::string>{"START_GAME"});
    EXPECT_FALSE(screen);
    EXPECT_FALSE(ResTexture::HasTexture("allPlanetCG"));
    EXPECT_FALSE(ResTexture::HasTexture("allStageCG"));
}

// The finger goes down at frame 30, before the screen listens, and comes up after frame 60, a
// little way off. The end alone decides, so it counts.
TEST_F(RewardPicture, ATouchBegunDuringTheFadeAndEndedAfterItCounts) {
    Open(0);
    Frames(30);
    engine::App::InjectTouch(200, 200, engine::TouchPhase::Began);
    Frames(30);
    engine::App::InjectTouch(220, 210, engine::TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(sent, std::vector<std::string>{"START_GAME"});
}

TEST_F(RewardPicture, LeavesInUseAsItFoundIt) {
    for (bool inUse : {false, true}) {
        sent.clear();
        Open(0);
        // Unlike the failure screen and the tutorial, this screen must not touch the flag, so both
        // values are tried. The 51 frames are the fewest after which a tap is heard.
        ResTexture::inUse = inUse;
        Frames(51);
        engine::App::InjectTap(10, 10);
        Frames(1);
        EXPECT_EQ(sent.size(), 1u) << inUse;
        EXPECT_EQ(ResTexture::inUse, inUse);
        // Put back by hand, since the flag is static and later tests would see it.
        ResTexture::inUse = false;
    }
}

}  // namespace
