/*
 * Checks the mission's status bar and its blinking warning sign, first as objects and then as
 * drawn pixels. A bar is added to the fixture's host, fed counts, hull share and score through its
 * setters, and tapped; the pause button opens a panel whose buttons resume the game or send a
 * command that the fixture records. The paused flag, the texture in-use flag and the sound log are
 * shared, so tests set or sample them before tapping. The later parts compare colours in
 * screenshots and check that the white texts keep a dark rim on a white background.
 */
#include <cmath>
#include <memory>

#include "MissionDisplayFixture.h"
#include "gObject/GameStatus.h"
#include "gObject/Warning.h"

namespace {

class StatusBarTest : public MissionDisplayFixture {
  protected:
    // The bar builds its elements while being constructed, so it can be used at once. The host
    // owns it, and the reference is valid until the host disposes it.
    GameStatus& MakeBar() { return host->AddChild(std::make_unique<GameStatus>()); }
};

// A screen stretched unevenly, so that a swapped scale factor shows.
class ScaledStatusBarTest : public StatusBarTest {
  protected:
    // Against the 960 x 640 layout this gives 4/3 across and 9/8 down. On the plain fixture's
    // screen a mix-up of the two factors could go unnoticed.
    int ScreenW() const override { return 1280; }
    int ScreenH() const override { return 720; }
};

struct TextCase {
    const char* name;
    int value;
    const char* shown;
};

}  // namespace

// The number is padded to two digits, not cut: 5 becomes "X05" and 60 stays "X60".
TEST_F(StatusBarTest, AmmunitionCountHasTwoDigitsAtLeast) {
    GameStatus& bar = MakeBar();
    const TextCase cases[] = {
        {"empty", 0, "X00"}, {"five", 5, "X05"},   {"nine", 9, "X09"},
        {"ten", 10, "X10"},  {"sixty", 60, "X60"},
    };
    for (const auto& c : cases) {
        bar.SetWeaponCount(c.value);
        EXPECT_EQ(bar.weaponCntTxt()->text(), c.shown) << c.name;
    }
}

// The setter takes a ready whole percentage and shows it as given. It neither computes the share
// nor limits it, so 150 appears as "150 %".
TEST_F(StatusBarTest, RescuedShareIsTheNumberBlankAndPercentSign) {
    GameStatus& bar = MakeBar();
    const TextCase cases[] = {
        {"none", 0, "0 %"},    {"one of three", 33, "33 %"},         {"two of three", 66, "66 %"},
        {"all", 100, "100 %"}, {"more than declared", 150, "150 %"},
    };
    for (const auto& c : cases) {
        bar.SetAlienCount(c.value);
        EXPECT_EQ(bar.alienCntTxt()->text(), c.shown) << c.name;
    }
}

// SetScore adds its argument to the total; it does not replace it. The four calls give 8 + 8 + 8 +
// 25 = 49, and a caller passing a running total would count points twice.
TEST_F(StatusBarTest, ScoreStartsAtZeroAndAddsUp) {
    GameStatus& bar = MakeBar();
    EXPECT_EQ(bar.scoreCountTxt()->text(), "0");
    EXPECT_EQ(bar.scoreTxt()->text(), "Score:");
    for (int points : {8, 8, 8, 25}) bar.SetScore(points);
    EXPECT_EQ(bar.scoreCountTxt()->text(), "49");
    EXPECT_EQ(bar.score(), 49);
    // A new bar, as every rebuilt mission makes, starts afresh.
    GameStatus& again = MakeBar();
    EXPECT_EQ(again.scoreCountTxt()->text(), "0");
}

TEST_F(StatusBarTest, LabelsAreBoldWhiteArialThirtyAndOnlyTheTotalIsLeftAligned) {
    GameStatus& bar = MakeBar();
    for (engine::TextField* t :
         {bar.weaponCntTxt(), bar.alienCntTxt(), bar.scoreTxt(), bar.scoreCountTxt()}) {
        EXPECT_EQ(t->fontName(), "Arial");
        EXPECT_DOUBLE_EQ(t->fontSize(), 30);
        EXPECT_TRUE(t->bold());
        EXPECT_EQ(t->color(), 0xFFFFFFu);
        EXPECT_EQ(t->vAlign(), engine::VAlign::Center);
    }
    // Left alignment keeps the total's first digit in place as the number grows; centred, it would
    // shift with each new digit.
    EXPECT_EQ(bar.scoreCountTxt()->hAlign(), engine::HAlign::Left);
    EXPECT_EQ(bar.weaponCntTxt()->hAlign(), engine::HAlign::Center);
    EXPECT_EQ(bar.alienCntTxt()->hAlign(), engine::HAlign::Center);
    EXPECT_EQ(bar.scoreTxt()->hAlign(), engine::HAlign::Center);
}

TEST_F(ScaledStatusBarTest, ElementsStandWhereTheLayoutPutsThemInDrawingOrder) {
    GameStatus& bar = MakeBar();
    const double sx = 1280.0 / 960, sy = 720.0 / 640;
    // The lower row is a chain in which each element starts from the one before, so a changed
    // width moves what follows. Here iconBottom is 648 + 49.5 = 697.5, countX is 320 + 53.33 =
    // 373.33, frameX is 373.33 + 113.33 = 486.67 and alienX is 486.67 + 286.67 = 773.33. The hull
    // frame and the Nimbet icon are placed upwards from iconBottom.
    const double iconBottom = 0.9 * 720 + 44 * sy;
    const double countX = 320 + 40 * sx;
    const double frameX = countX + 70 * sx + 15 * sx;
    const double frameY = iconBottom - 5 * sy - 30 * sy;
    const double alienX = frameX + 200 * sx + 15 * sx;
    struct Place {
        const char* name;
        engine::DisplayObject* object;
        double x, y, w, h;
    };
    // The order of the rows is part of the test: the index of each of the first nine must equal
    // its child index, which is the drawing order. A new bar element has to be inserted at its
    // drawn place, and the 9 in the loop raised.
    const Place places[] = {
        {"ammunition icon", bar.weaponCntImg(), 320, 648, 40 * sx, 44 * sy},
        {"ammunition count", bar.weaponCntTxt(), countX, 648, 70 * sx, 47 * sy},
        {"hull frame", bar.shipHPBar(), frameX, frameY, 200 * sx, 30 * sy},
        {"hull fill", bar.shipHPImg(), frameX + 3 * sx, frameY + 5 * sy, 190 * sx, 20 * sy},
        {"Nimbet icon", bar.alienCntImg(), alienX, iconBottom - 50 * sy, 36 * sx, 50 * sy},
        {"rescued share", bar.alienCntTxt(), alienX + 36 * sx, 648, 100 * sx, 47 * sy},
        {"score label", bar.scoreTxt(), 10 * sx, 10 * sy, 100 * sx, 47 * sy},
        {"score total", bar.scoreCountTxt(), 110 * sx, 10 * sy, 150 * sx, 47 * sy},
        {"pause button", bar.pauseBt(), 895 * sx, 15 * sy, 60 * 0.8 * sx, 60 * 0.8 * sy},
        {"pause title", bar.pausedTxtImg(), 260 * sx, 207 * sy, 400 * sx, 100 * sy},
        {"dimming layer", bar.pauseBG(), 0, 0, 1280, 720},
        {"retry", bar.retryBt(), 255 * sx, 350 * sy, 120 * sx, 110 * sy},
        {"continue", bar.continueBt(), 445 * sx, 352 * sy, 110 * sx, 100 * sy},
        {"menu", bar.menuBt(), 630 * sx, 350 * sy, 60 * sx, 60 * sy},
    };
    for (int i = 0; i < static_cast<int>(std::size(places)); ++i) {
        const Place& p = places[i];
        ASSERT_NE(p.object, nullptr) << p.name;
        EXPECT_NEAR(p.object->x(), p.x, 1e-9) << p.name;
        EXPECT_NEAR(p.object->y(), p.y, 1e-9) << p.name;
        EXPECT_NEAR(p.object->width(), p.w, 1e-9) << p.name;
        EXPECT_NEAR(p.object->height(), p.h, 1e-9) << p.name;
        // The bar's nine in table order; the panel's five wait outside until a pause.
        if (i < 9)
            EXPECT_EQ(bar.GetChildIndex(*p.object), i) << p.name;
        else
            EXPECT_EQ(p.object->parent(), nullptr) << p.name;
    }
    EXPECT_EQ(bar.numChildren(), 9);
    // The usable length is the frame's 200 less 3 at either end, so 194 units or 258.67 pixels
    // here. The fill is built 190 wide and takes its width from this length once SetShipHP is
    // called.
    EXPECT_NEAR(bar.hpLength(), 194 * sx, 1e-9);
}

// The fraction is limited to the range 0 to 1 and applied to a fixed length, not to the fill's
// present width; otherwise a bar once emptied could never grow again. One third gives 258.67 / 3 =
// 86.22 pixels. Left edge and height stay put, so the fill shrinks from its right end.
TEST_F(ScaledStatusBarTest, HullFillIsTheShareOfTheInnerLengthAndNeverLeavesTheFrame) {
    GameStatus& bar = MakeBar();
    const double sx = 1280.0 / 960, sy = 720.0 / 640;
    engine::Image& fill = *bar.shipHPImg();
    engine::Image& frame = *bar.shipHPBar();
    struct HullCase {
        const char* name;
        double fraction, width;
    };
    const HullCase cases[] = {
        {"full", 1.0, frame.width() - 6 * sx},
        {"empty", 0.0, 0},
        {"half", 0.5, 0.5 * (frame.width() - 6 * sx)},
        {"after empty, full again", 1.0, frame.width() - 6 * sx},
        {"a second hit past zero", -0.2, 0},
        {"more than full", 1.5, frame.width() - 6 * sx},
        {"one of three", 1.0 / 3, (frame.width() - 6 * sx) / 3},
    };
    for (const auto& c : cases) {
        bar.SetShipHP(c.fraction);
        EXPECT_NEAR(fill.width(), c.width, 1e-9) << c.name;
        EXPECT_NEAR(fill.height(), 20 * sy, 1e-9) << c.name;
        EXPECT_NEAR(fill.x(), frame.x() + 3 * sx, 1e-9) << c.name;
    }
}

TEST_F(StatusBarTest, PauseShowsTheSameFivePanelElementsEveryTimeAndContinueTakesThemOff) {
    GameStatus& bar = MakeBar();
    // Listed in the order in which the panel is added, which is not the order of the layout table.
    // They become children 9 to 13, behind one another in this sequence.
    engine::DisplayObject* const panel[] = {bar.pausedTxtImg(), bar.pauseBG(), bar.retryBt(),
                                            bar.continueBt(), bar.menuBt()};
    // Two rounds show that opening the panel again neither duplicates nor rebuilds it. The sound
    // count goes 1, 2 in the first round and 3, 4 in the second, one for each tap.
    for (int round = 0; round < 2; ++round) {
        Tap(*bar.pauseBt());
        EXPECT_TRUE(GamePlay::paused) << round;
        ASSERT_EQ(bar.numChildren(), 14) << round;
        // Title under the dimming layer, the three buttons above it.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(bar.GetChildAt(9 + i), panel[i]) << round << i;
        EXPECT_EQ(Plays("SE_Btn"), 2 * round + 1);

        Tap(*bar.continueBt());
        EXPECT_FALSE(GamePlay::paused) << round;
        EXPECT_EQ(bar.numChildren(), 9) << round;
        for (auto* p : panel) EXPECT_EQ(p->parent(), nullptr) << round;
        EXPECT_EQ(Plays("SE_Btn"), 2 * round + 2);
    }
    // Made once: the very same objects came back.
    EXPECT_EQ(bar.pauseBG(), panel[1]);
    EXPECT_EQ(bar.retryBt(), panel[2]);
}

TEST_F(StatusBarTest, WhilePausedEveryTouchLandsOnTheBarAndThePauseButtonIsCovered) {
    GameStatus& bar = MakeBar();
    Tap(*bar.pauseBt());
    ASSERT_TRUE(bar.panelShown());
    // Sampled after the tap that opened the panel, so an unchanged count proves that the second
    // tap did not reach the button.
    const int plays = Plays("SE_Btn");
    // The pause button's place: the dimming layer takes the touch.
    Tap(*bar.pauseBt());
    EXPECT_EQ(Plays("SE_Btn"), plays);
    EXPECT_EQ(bar.numChildren(), 14);
    // A point away from the panel's buttons. The layer found there belongs to the bar and fills
    // the screen, so nothing behind the bar can get the touch while the game is paused.
    engine::DisplayObject* hit = engine::App::GetStage().HitTest({5, 600}, true);
    EXPECT_EQ(hit, bar.pauseBG());
    EXPECT_TRUE(bar.Contains(*hit));
    EXPECT_TRUE(GamePlay::paused);
}

TEST_F(StatusBarTest, RetryKeepsTexturesForTheRebuildAndSendsNextMissionLast) {
    GameStatus& bar = MakeBar();
    Tap(*bar.pauseBt());
    // Cleared first so that the true seen below can only have been set by the button's handler.
    ResTexture::inUse = false;
    Tap(*bar.retryBt());
    ASSERT_EQ(commands, std::vector<std::string>{"NEXT_MISSION"});
    // Recorded while the command was being sent. The flag must already be set then, because the
    // receiver may take the mission down straight away and its CleanUp would drop the atlases.
    EXPECT_TRUE(inUseAtCommand[0]);
    // The button sound came before the command.
    EXPECT_EQ(soundsAtCommand[0], engine::Audio::PlayLog().size());
    EXPECT_EQ(engine::Audio::PlayLog().back(), "SE_Btn");
    EXPECT_TRUE(ResTexture::inUse);
    // The pause flag stays set until the rebuilt mission clears it.
    EXPECT_TRUE(GamePlay::paused);
}

TEST_F(StatusBarTest, MenuClearsTheTextureFlagAndSendsStartGame) {
    GameStatus& bar = MakeBar();
    Tap(*bar.pauseBt());
    // Set to the opposite of what is expected, as in the retry test. Going to the menu does not
    // rebuild the mission, so its textures may be released.
    ResTexture::inUse = true;
    Tap(*bar.menuBt());
    ASSERT_EQ(commands, std::vector<std::string>{"START_GAME"});
    EXPECT_FALSE(inUseAtCommand[0]);
    EXPECT_FALSE(ResTexture::inUse);
    EXPECT_EQ(soundsAtCommand[0], engine::Audio::PlayLog().size());
}

// The navigator takes the mission down inside the button's own dispatch.
TEST_F(StatusBarTest, BarTakenDownInsideItsOwnButtonHandlerIsSafe) {
    for (const char* which : {"retry", "menu"}) {
        GameStatus& bar = MakeBar();
        Tap(*bar.pauseBt());
        // Runs in the middle of Tap, while the button is still dispatching: the bar and the button
        // that called are taken away beneath it. The button's code must not touch its own members
        // after sending the command.
        onCommand = [this, &bar] {
            bar.CleanUp();
            host->RemoveChildAndDispose(bar);
        };
        engine::Button* button = std::string(which) == "retry" ? bar.retryBt() : bar.menuBt();
        Tap(*button);
        // The lambda holds a reference to a bar that no longer exists, so it has to be dropped
        // before another command can call it.
        onCommand = nullptr;
        Frames(2);
        EXPECT_EQ(host->numChildren(), 0) << which;
    }
    EXPECT_EQ(commands, (std::vector<std::string>{"NEXT_MISSION", "START_GAME"}));
    ExpectNothingLeft();
}

// What is shown is disposed at once; the panel not shown goes with the bar.
TEST_F(StatusBarTest, CleanUpDisposesBarAndPanelShownOrNotAndReleasesTheAtlas) {
    for (bool paused : {false, true}) {
        GameStatus& bar = MakeBar();
        if (paused) Tap(*bar.pauseBt());
        EXPECT_TRUE(ResTexture::HasAtlas("gameInterfaceAtlasTexture"));
        // Taken before CleanUp because the bar's accessors return null afterwards, as pauseBt()
        // shows below. The handles can then tell disposal at CleanUp from disposal together with
        // the bar.
        auto dim = bar.pauseBG()->WeakHandle(), retry = bar.retryBt()->WeakHandle();
        bar.CleanUp();
        EXPECT_EQ(bar.numChildren(), 0) << paused;
        EXPECT_EQ(*dim == nullptr, paused);
        EXPECT_EQ(*retry == nullptr, paused);
        EXPECT_EQ(bar.pauseBt(), nullptr) << paused;
        EXPECT_FALSE(ResTexture::HasAtlas("gameInterfaceAtlasTexture")) << paused;
        // The setters have nothing left to change.
        bar.SetWeaponCount(3);
        bar.SetShipHP(0.5);
        bar.SetAlienCount(3);
        bar.SetScore(8);
        host->RemoveChildAndDispose(bar);
        engine::FlushDeferred();
        EXPECT_EQ(*dim, nullptr) << paused;
        EXPECT_EQ(*retry, nullptr) << paused;
        // The dimming layer's screen-sized texture is gone with it.
        EXPECT_EQ(engine::Texture::LiveCount(), texturesBefore) << paused;
    }
    ExpectNothingLeft();
}

TEST_F(StatusBarTest, CleanUpDuringARestartKeepsTheAtlasForTheRebuiltMission) {
    GameStatus& bar = MakeBar();
    auto atlas = ResTexture::GetAtlas("gameInterfaceAtlasTexture");
    // Stands for what the retry button does before its command. CleanUp then leaves the atlas
    // cached, and the next bar must draw from that same atlas and not from a second copy.
    ResTexture::inUse = true;
    bar.CleanUp();
    EXPECT_EQ(ResTexture::GetAtlas("gameInterfaceAtlasTexture"), atlas);
    GameStatus& rebuilt = MakeBar();
    EXPECT_TRUE(rebuilt.pauseBt()->upState().SameBase(atlas->GetTexture("mission_btn_menue")));
}

// ---------------------------------------------------------------- warning sign

namespace {

class WarningTest : public MissionDisplayFixture {
  protected:
    // The warning's own position is the left edge at half the screen's height. The sign inside is
    // shifted up by half its height, so the two together centre it.
    Warning& MakeWarning() {
        Warning& w = host->AddChild(std::make_unique<Warning>());
        w.SetPosition(0, 0.5 * Quillfen::screenHeight);
        return w;
    }
};

class ScaledWarningTest : public WarningTest {
  protected:
    int ScreenW() const override { return 1280; }
    int ScreenH() const override { return 720; }
};

}  // namespace

// Construction makes the sign but neither shows it nor starts the blink; AddSign does. For a sign
// 90 units high the offset is -90 * 1.125 / 2 = -50.625 pixels.
TEST_F(ScaledWarningTest, SignWaitsOutsideUntilAddSignThenStandsCentredOnTheLeftEdge) {
    Warning& w = MakeWarning();
    const double sx = 1280.0 / 960, sy = 720.0 / 640;
    ASSERT_NE(w.sign(), nullptr);
    EXPECT_EQ(w.numChildren(), 0);
    Frames(3);
    EXPECT_EQ(w.numChildren(), 0);
    w.AddSign();
    ASSERT_EQ(w.numChildren(), 1);
    EXPECT_DOUBLE_EQ(w.sign()->x(), 0);
    EXPECT_NEAR(w.sign()->width(), 220 * sx, 1e-9);
    EXPECT_NEAR(w.sign()->y(), -90 * sy / 2, 1e-9);
    EXPECT_DOUBLE_EQ(w.sign()->alpha(), 1);
}

// One fall and one rise take seven frames each, so eight blinks last 8 * 14 = 112 frames and
// count() ends at 16, one for each fall or rise.
TEST_F(WarningTest, BlinkFallsToPointFourEightTimesAndTheSignGoesOnFrame112) {
    Warning& w = MakeWarning();
    w.AddSign();
    engine::Image* sign = w.sign();
    std::vector<double> alphas;
    int frameGone = 0;
    // The loop ends with the frame on which the sign leaves the display list. The bound of 130
    // ends it too if the sign never does.
    for (int f = 1; f <= 130 && !frameGone; ++f) {
        Frames(1);
        alphas.push_back(sign->alpha());
        if (sign->parent() == nullptr) frameGone = f;
    }
    EXPECT_EQ(frameGone, 112);
    // The low value appears twice because six steps of 0.1 arrive at about 0.4 and the seventh
    // frame still belongs to the fall.
    const double first[] = {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.4};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(alphas[i], first[i], 1e-9) << "frame " << i + 1;
    int lows = 0, highs = 0;
    double before = 1;
    for (double a : alphas) {
        // Counts arrivals, not frames: the second frame at 0.4 has a predecessor at 0.4 and is not
        // counted again. A high must be exactly 1, so a rise that stopped a rounding error short
        // would be missed.
        lows += std::fabs(a - 0.4) < 1e-9 && std::fabs(before - 0.4) >= 1e-9;
        highs += a == 1 && before < 1;
        before = a;
    }
    EXPECT_EQ(lows, 8);
    EXPECT_EQ(highs, 8);
    // Gone at full opacity, without disposal, and no longer stepping.
    EXPECT_DOUBLE_EQ(sign->alpha(), 1);
    EXPECT_EQ(w.sign(), sign);
    EXPECT_EQ(w.count(), 16);
    ExpectNothingLeft();
}

// The blink does not look at the pause flag, so the sign leaves after the same 112 frames.
TEST_F(WarningTest, BlinkGoesOnWhileTheMissionIsPaused) {
    Warning& w = MakeWarning();
    GamePlay::Pause();
    w.AddSign();
    Frames(112);
    EXPECT_EQ(w.sign()->parent(), nullptr);
}

TEST_F(WarningTest, CleanUpDuringTheBlinkStopsItDisposesTheSignAndReleasesIt) {
    Warning& w = MakeWarning();
    w.AddSign();
    // Frame 20 is the sixth of the second fall, so the sign is on display and still being stepped
    // when CleanUp comes.
    Frames(20);
    ASSERT_TRUE(ResTexture::HasTexture("warningSign"));
    w.CleanUp();
    EXPECT_EQ(w.sign(), nullptr);
    EXPECT_EQ(w.numChildren(), 0);
    EXPECT_FALSE(ResTexture::HasTexture("warningSign"));
    ExpectNothingLeft();
    // Longer than a whole blink, so a step still registered would run on the disposed sign.
    Frames(120);
    host->RemoveChildAndDispose(w);
    engine::FlushDeferred();
    EXPECT_EQ(engine::Texture::LiveCount(), texturesBefore);
}

// Without AddSign the sign has no parent, and CleanUp releases the texture's name but leaves the
// image to the warning, which takes it along when disposed.
TEST_F(WarningTest, ASignNeverShownGoesWithTheWarning) {
    Warning& w = MakeWarning();
    auto sign = w.sign()->WeakHandle();
    w.CleanUp();
    EXPECT_FALSE(ResTexture::HasTexture("warningSign"));
    ExpectNothingLeft();
    host->RemoveChildAndDispose(w);
    engine::FlushDeferred();
    EXPECT_EQ(*sign, nullptr);
    EXPECT_EQ(engine::Texture::LiveCount(), texturesBefore);
}

// ---------------------------------------------------------------- drawn

namespace {

// The fixture atlas gives region k the colour d0a030 with its green channel turned by k.
uint32_t RegionColour(int k) {
    // For k = 4 the product is 0x7c, and 0xa0 ^ 0x7c = 0xdc gives d0dc30. The product fits the
    // green byte up to k = 8; from 9 on it would spill into red.
    return (0xffd0a030u ^ (uint32_t(k * 0x1f) << 8)) & 0xFFFFFF;
}
// The colour expected under the dimming layer: each channel keeps 127/255 of its value, cut to a
// whole number, so 0xd0 = 208 becomes 103.
uint32_t Dimmed(uint32_t rgb) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) out |= (((rgb >> shift) & 0xFF) * 127 / 255) << shift;
    return out;
}
// Allows 3 steps of 255 in each channel, since blending may round differently from the integer sum
// in Dimmed.
bool Near(uint32_t a, uint32_t b) {
    for (int shift : {16, 8, 0}) {
        int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d < -3 || d > 3) return false;
    }
    return true;
}
engine::Point Centre(const engine::DisplayObject& o) {
    engine::Rect r = o.GetBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

class StatusBarSceneTest : public StatusBarTest {
  protected:
    std::string AssetFolder() const override { return BuiltAssets(); }
    std::vector<std::string> NeededArt() const override {
        return {"gameInterfaceAtlasTexture.png", "warningSign.png",
                "fonts/LiberationSans-Bold.ttf"};
    }
};

}  // namespace

TEST_F(StatusBarTest, PausedPanelDrawsItsTitleDarkenedAndItsButtonsBright) {
    UseFonts();
    GameStatus& bar = MakeBar();
    Tap(*bar.pauseBt());
    const std::string png = Shot("status-bar-paused-fixture");
    // Samples the middle of an element, away from edges that scaling or blending could mix with
    // the surroundings.
    const auto at = [&](const engine::DisplayObject& o) {
        engine::Point p = Centre(o);
        return Pixel(png, int(p.x), int(p.y));
    };
    EXPECT_TRUE(Near(at(*bar.pausedTxtImg()), Dimmed(RegionColour(5))));
    // The pause button and the menu button both use region 4. One lies under the dimming layer and
    // the other above it, so the pair checks the drawing order with a single picture.
    EXPECT_TRUE(Near(at(*bar.pauseBt()), Dimmed(RegionColour(4))));
    EXPECT_TRUE(Near(at(*bar.weaponCntImg()), Dimmed(RegionColour(0))));
    EXPECT_TRUE(Near(at(*bar.retryBt()), RegionColour(6)));
    EXPECT_TRUE(Near(at(*bar.continueBt()), RegionColour(7)));
    EXPECT_TRUE(Near(at(*bar.menuBt()), RegionColour(4)));
}

// With the generated art: look at build/screens/mission-status-*.png.
TEST_F(StatusBarSceneTest, BarAndPanelAndWarningWithTheRealArt) {
    UseFonts();
    // Added before the bar and therefore drawn beneath it, so the dimming layer of the pause panel
    // covers the sign as well.
    auto made = std::make_unique<Warning>();
    made->SetPosition(0, 0.5 * Quillfen::screenHeight);
    Warning& warning = host->AddChild(std::move(made));
    GameStatus& bar = MakeBar();
    bar.SetWeaponCount(9);
    bar.SetShipHP(2.0 / 3);
    bar.SetAlienCount(33);
    for (int points : {8, 8, 8, 25}) bar.SetScore(points);
    warning.AddSign();
    Frames(3);
    const std::string playing = Shot("mission-status-playing");
    Tap(*bar.pauseBt());
    const std::string paused = Shot("mission-status-paused");
    // A point at the left edge at half the height of the 640-pixel screen, which is where the sign
    // stands.
    EXPECT_NE(Pixel(playing, 5, 320), Pixel(paused, 5, 320));
    bar.CleanUp();
    warning.CleanUp();
    ExpectNothingLeft();
}

// ---------------------------------------------------------------- readable over debris

namespace {

struct ScreenSize {
    const char* name;
    int w, h;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenSize. Without it a failing case would be printed as raw bytes.
void PrintTo(const ScreenSize& c, std::ostream* os) {
    *os << c.name;
}

// The bar with the generated art and typeface over a backdrop of one colour that fills the
// screen, at the case's size.
class StatusTextsOverDebris : public StatusBarSceneTest,
                              public ::testing::WithParamInterface<ScreenSize> {
  protected:
    int ScreenW() const override { return GetParam().w; }
    int ScreenH() const override { return GetParam().h; }
    bool Draw() const override { return true; }
    // The screen with the backdrop in argb.
    std::vector<uint32_t> Over(engine::Image& backdrop, uint32_t argb) {
        backdrop.SetTexture(engine::Texture::FromColor(ScreenW(), ScreenH(), argb));
        Frames(1);
        std::vector<uint32_t> px;
        EXPECT_TRUE(engine::App::ReadScreen(px));
        return px;
    }
};

}  // namespace

// White debris behind the bar: round every letter of each text, where the letters (read over
// black) end, the pixels next to them are dark, so the white letters stand out from the white.
TEST_P(StatusTextsOverDebris, EveryLetterIsRimmedInDarkAgainstWhite) {
    UseFonts();
    const int w = ScreenW(), h = ScreenH();
    // Added before the bar so that it lies behind the texts. Its first texture is merely a
    // placeholder, as Over replaces it.
    engine::Image& backdrop = host->AddChild(
        std::make_unique<engine::Image>(engine::Texture::FromColor(w, h, 0xFF000000)));
    GameStatus& bar = MakeBar();
    bar.SetWeaponCount(5);
    bar.SetAlienCount(66);
    bar.SetScore(1234);
    // Over black, anything bright in a text's box is a letter, while a dark rim cannot be seen.
    // Over white, the rim is what stays dark. The first picture tells where to look and the second
    // what is there.
    const std::vector<uint32_t> black = Over(backdrop, 0xFF000000);
    const std::vector<uint32_t> white = Over(backdrop, 0xFFFFFFFF);
    const auto brightest = [](uint32_t v) {
        return std::max({int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)});
    };
    for (engine::TextField* t :
         {bar.weaponCntTxt(), bar.alienCntTxt(), bar.scoreTxt(), bar.scoreCountTxt()}) {
        SCOPED_TRACE(t->text());
        const engine::Rect box = t->GetBounds(nullptr);
        // Keeping one pixel away from the screen's border lets the four neighbour reads below stay
        // inside the picture and on the same row.
        const int x0 = std::max(1, int(box.x)), y0 = std::max(1, int(box.y));
        const int x1 = std::min(w - 1, int(box.Right())), y1 = std::min(h - 1, int(box.Bottom()));
        // The letters: more than a quarter covered.
        const auto letter = [&](int x, int y) { return brightest(black[size_t(y) * w + x]) > 64; };
        int edge = 0, bright = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Keeps only pixels that are no letter themselves but touch one directly to the
                // left, right, above or below. Diagonal contact does not count.
                if (letter(x, y) ||
                    !(letter(x - 1, y) || letter(x + 1, y) || letter(x, y - 1) || letter(x, y + 1)))
                    continue;
                ++edge;
                // The white showing through more than a third: a stretched text's rim is
                // softened by half a pixel where it is drawn.
                bright += brightest(white[size_t(y) * w + x]) > 170;
            }
        // With no letters there would be no edge pixels and no bright ones either, and the check
        // below would pass on an empty box.
        ASSERT_GT(edge, 0) << "no letters drawn";
        EXPECT_EQ(bright, 0) << "of " << edge << " pixels round the letters";
    }
}

// The second size halves the 960 x 640 layout evenly. The third enlarges it by about 2.13 across
// and 2.4 down, so the letters and their rim are stretched unevenly.
INSTANTIATE_TEST_SUITE_P(Sizes, StatusTextsOverDebris,
                         ::testing::Values(ScreenSize{"960x640", 960, 640},
                                           ScreenSize{"480x320", 480, 320},
                                           ScreenSize{"2048x1536", 2048, 1536}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                             // The name becomes part of the test's name, for which GoogleTest
                             // accepts letters, digits and underscores only, so a new size must be
                             // named without blanks or signs.
                             return std::string(i.param.name);
                         });
