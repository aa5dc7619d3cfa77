/*
 * Checks the layered backdrop of a mission and the single still picture of the title: which
 * pictures a planet gets, where they stand, how far a frame moves them, when they wrap and what
 * clean-up gives back. A test builds a GameBackground or a bare BgLayer, usually hands it to the
 * host, and steps frames; the first frame is what loads the pictures, so they are read after it.
 * CleanUp gives names back to the ResTexture cache, and explicit disposal follows it. That cache,
 * its inUse flag and the live texture count are global state.
 */
#include <memory>
#include <string>
#include <vector>

#include "MissionDisplayFixture.h"
#include "gObject/BgLayer.h"
#include "gObject/GameBackground.h"

namespace {

class BackgroundTest : public MissionDisplayFixture {
  protected:
    // As the mission screen does: speed, layers, then added hidden.
    GameBackground& MakeMissionBackground(int planet, double speed = 10) {
        // Planets count from 0 and strip codes from 101, five planets to a universe: planet 12
        // makes code 113, the third planet of universe 3.
        auto bg = std::make_unique<GameBackground>(101 + planet);
        bg->SetSpeed(speed);
        bg->AddParallaxBG();
        bg->SetVisible(false);
        return host->AddChild(std::move(bg));
    }
};

// 1280 by 720 gives 4/3 across and 1.125 down, so a swapped or shared factor shows up in the
// numbers.
class ScaledBackgroundTest : public BackgroundTest {
  protected:
    int ScreenW() const override { return 1280; }
    int ScreenH() const override { return 720; }
};

struct LayerCase {
    const char* name;
    int planet;
    std::vector<std::string> strip;
    // Planet2 .. Planet5 of the universe, or none for the last planet of a universe.
    std::vector<std::string> planets;
    std::vector<bool> shown;
};

}  // namespace

TEST_F(BackgroundTest, EachPlanetGetsItsUniverseStripAndThePlanetsStillAhead) {
    const std::vector<std::string> u1 = {"universe1Planet2", "universe1Planet3", "universe1Planet4",
                                         "universe1Planet5"};
    const std::vector<std::string> u3 = {"universe3Planet2", "universe3Planet3", "universe3Planet4",
                                         "universe3Planet5"};
    // The first picture stands again at the end: when the layer has moved two screen widths, the
    // third is where the first began, so the jump back to 0 is not seen.
    const std::vector<std::string> strip1 = {"FirstU1BgImg", "SecondU1BgImg", "FirstU1BgImg"};
    const std::vector<std::string> strip2 = {"FirstU2BgImg", "SecondU2BgImg", "FirstU2BgImg"};
    const std::vector<std::string> strip3 = {"FirstU3BgImg", "SecondU3BgImg", "FirstU3BgImg"};
    const std::vector<std::string> strip4 = {"FirstU4BgImg", "SecondU4BgImg", "FirstU4BgImg"};
    // The planet index modulo 5 is the place in the universe, and picture k, counted from 0, shows
    // when k is at least that place. Index 16 gives place 1, so only Planet2 is hidden; place 4
    // has nothing ahead and gets no top layer at all.
    const LayerCase cases[] = {
        {"first planet: every planet ahead", 0, strip1, u1, {true, true, true, true}},
        {"fourth planet: only the fifth", 3, strip1, u1, {false, false, false, true}},
        {"fifth planet", 4, strip1, {}, {}},
        {"last of universe 2", 9, strip2, {}, {}},
        {"third of universe 3", 12, strip3, u3, {false, false, true, true}},
        {"last of universe 3", 14, strip3, {}, {}},
        {"second of universe 4",
         16,
         strip4,
         {"universe4Planet2", "universe4Planet3", "universe4Planet4", "universe4Planet5"},
         {false, true, true, true}},
        {"last of universe 4", 19, strip4, {}, {}},
    };
    for (const auto& c : cases) {
        GameBackground& bg = MakeMissionBackground(c.planet);
        Frames(1);
        ASSERT_NE(bg.bgLayer0(), nullptr) << c.name;
        ASSERT_NE(bg.warningLayer(), nullptr) << c.name;
        auto strip = bg.bgLayer0()->pictures();
        ASSERT_EQ(strip.size(), c.strip.size()) << c.name;
        for (size_t i = 0; i < strip.size(); ++i)
            EXPECT_TRUE(Shows(strip[i], c.strip[i])) << c.name;
        if (c.planets.empty()) {
            EXPECT_EQ(bg.bgLayer1(), nullptr) << c.name;
            EXPECT_EQ(bg.numChildren(), 2) << c.name;
        } else {
            ASSERT_NE(bg.bgLayer1(), nullptr) << c.name;
            auto pics = bg.bgLayer1()->pictures();
            ASSERT_EQ(pics.size(), 4u) << c.name;
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_TRUE(Shows(pics[i], c.planets[i])) << c.name << " " << i;
                EXPECT_EQ(pics[i]->visible(), c.shown[i]) << c.name << " " << i;
                EXPECT_EQ(bg.bgLayer1()->GetChildIndex(*pics[i]), int(i)) << c.name;
            }
            // Base, tint, top: the tint covers the strip and lies under the planets.
            EXPECT_EQ(bg.GetChildIndex(*bg.bgLayer1()), 2) << c.name;
        }
        EXPECT_EQ(bg.GetChildIndex(*bg.bgLayer0()), 0) << c.name;
        EXPECT_EQ(bg.GetChildIndex(*bg.warningLayer()), 1) << c.name;
        bg.CleanUp();
        host->RemoveChildAndDispose(bg);
    }
}

TEST_F(ScaledBackgroundTest, StripStandsOnTheBottomEdgeWithEachPictureAtItsOwnRule) {
    const double sx = 1280.0 / 960, sy = 720.0 / 640;
    GameBackground& bg = MakeMissionBackground(6);
    Frames(1);
    auto strip = bg.bgLayer0()->pictures();
    ASSERT_EQ(strip.size(), 3u);
    // The pictures' top lies 500 design units above the bottom edge: 720 - 562.5 = 157.5.
    const double y = 720 - 500 * sy;
    // The second stands at its own width and the third at twice the first's.
    const double xs[] = {0, 940 * sx, 2 * 960 * sx};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(strip[i]->x(), xs[i], 1e-9) << i;
        EXPECT_NEAR(strip[i]->y(), y, 1e-9) << i;
        EXPECT_DOUBLE_EQ(strip[i]->scaleX(), sx);
        EXPECT_DOUBLE_EQ(strip[i]->scaleY(), sy);
    }
}

TEST_F(ScaledBackgroundTest, PlanetPicturesStandAtTheirUniversePlaces) {
    const double sx = 1280.0 / 960, sy = 720.0 / 640;
    struct Spot {
        double x, y;
    };
    // The row is the universe and column k is Planet(k + 2), in units of the 960 by 640 canvas.
    // Places beyond 960 are in order, as the layer scrolls in from the right.
    const Spot places[4][4] = {
        {{1096, 45}, {66, 45}, {292, 364}, {802, 225}},
        {{1198, 94}, {76, 39}, {1615, 400}, {273, 368}},
        {{211, 94}, {48, 0}, {1562, 18}, {975, 112}},
        {{779, 175}, {1375, 21}, {34, 251}, {14, 21}},
    };
    for (int u = 1; u <= 4; ++u) {
        // Codes 1, 6, 11 and 16 are the first planet of each universe. A bare layer needs no
        // GameBackground to build its pictures.
        BgLayer& layer = host->AddChild(std::make_unique<BgLayer>(5 * (u - 1) + 1));
        Frames(1);
        auto pics = layer.pictures();
        ASSERT_EQ(pics.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(pics[k]->x(), places[u - 1][k].x * sx, 1e-9) << u << " " << k;
            EXPECT_NEAR(pics[k]->y(), places[u - 1][k].y * sy, 1e-9) << u << " " << k;
            // The four widths differ, 100, 120, 140 and 160 units, which shows that the right
            // picture stands at each place.
            EXPECT_NEAR(pics[k]->width(), (60 + 20 * (k + 2)) * sx, 1e-9);
        }
    }
}

TEST_F(BackgroundTest, LayersBuildOnTheirFirstFrameInTheTreeEvenWhileHidden) {
    GameBackground& bg = MakeMissionBackground(0);
    ASSERT_FALSE(bg.visible());
    for (BgLayer* layer : {bg.bgLayer0(), bg.warningLayer(), bg.bgLayer1()}) {
        EXPECT_EQ(layer->numChildren(), 0);
        EXPECT_DOUBLE_EQ(layer->width(), 0);
    }
    EXPECT_FALSE(ResTexture::HasTexture("FirstU1BgImg"));
    Frames(1);
    EXPECT_EQ(bg.bgLayer0()->numChildren(), 3);
    EXPECT_EQ(bg.bgLayer1()->numChildren(), 4);
    // The tint is made with its layer but shown only during the random segment.
    EXPECT_EQ(bg.warningLayer()->numChildren(), 0);
    EXPECT_NE(bg.warningLayer()->tint(), nullptr);
    // Built once: the layers no longer listen.
    EXPECT_EQ(bg.bgLayer0()->ListenerCount(engine::Event::ENTER_FRAME), 0);
    // A layer outside the displayed tree gets no frames and builds nothing.
    BgLayer offStage(101);
    Frames(3);
    EXPECT_EQ(offStage.numChildren(), 0);
}

TEST_F(BackgroundTest, BaseLayerWrapsOnlyOnceItIsPastTwoScreenWidths) {
    GameBackground& bg = MakeMissionBackground(0);
    BgLayer& base = *bg.bgLayer0();
    EXPECT_DOUBLE_EQ(base.parallax(), 0.025);
    Frames(1);
    EXPECT_DOUBLE_EQ(base.x(), -0.25);
    // Speed 10 x parallax 0.025 is 0.25 a frame, and 7680 frames, one already run, make 1920,
    // twice the screen width. Standing exactly on the limit does not wrap; the next step would
    // pass it, and that frame ends at 0 rather than at -0.25.
    Frames(7680 - 1);
    EXPECT_DOUBLE_EQ(base.x(), -1920);
    Frames(1);
    EXPECT_DOUBLE_EQ(base.x(), 0);
    Frames(1);
    EXPECT_DOUBLE_EQ(base.x(), -0.25);
}

// Device pixels: a larger screen scrolls no faster, and wraps at its own two widths.
TEST_F(ScaledBackgroundTest, ScrollStepIsNotScaledToTheScreen) {
    GameBackground& bg = MakeMissionBackground(0);
    // Four steps of 0.25 make 1; scaled by 4/3 they would make 1.33. Reaching 2560 takes 10240
    // frames, four of which have then run.
    Frames(4);
    EXPECT_DOUBLE_EQ(bg.bgLayer0()->x(), -1);
    Frames(2 * 1280 * 4 - 4);
    EXPECT_DOUBLE_EQ(bg.bgLayer0()->x(), -2560);
    Frames(1);
    EXPECT_DOUBLE_EQ(bg.bgLayer0()->x(), 0);
}

TEST_F(BackgroundTest, TopLayerWaitsAtTheRightEdgeUntilMoveTopLayerThenLoops) {
    // Speed 50 x the top layer's parallax of 0.08 gives steps of 4, which keep the positions below
    // whole numbers.
    GameBackground& bg = MakeMissionBackground(0, 50);
    BgLayer& top = *bg.bgLayer1();
    Frames(200);
    EXPECT_DOUBLE_EQ(top.x(), 960);
    EXPECT_FALSE(bg.moveTop());
    bg.MoveTopLayer();
    EXPECT_DOUBLE_EQ(top.parallax(), 0.08);
    Frames(1);
    EXPECT_DOUBLE_EQ(top.x(), 960 - 4);
    // The layer spans its four pictures, hidden ones included: from Planet3's left edge at 66
    // to Planet2's right edge at 1096 + 100.
    EXPECT_NEAR(top.width(), 1196 - 66, 1e-9);
    double last = top.x();
    int frames = 1;
    // x falls by 4 a frame, so a rise can only be the return to the right edge. The cap of 10000
    // ends the loop if that never comes.
    while (frames < 10000) {
        Frames(1);
        ++frames;
        if (top.x() > last) break;
        last = top.x();
    }
    // -1240 is not yet past -1.1 x 1130; the next step is, and the layer returns.
    EXPECT_DOUBLE_EQ(last, 960 - 4 * 550);
    EXPECT_EQ(frames, 551);
    EXPECT_DOUBLE_EQ(top.x(), 960);
}

TEST_F(BackgroundTest, MoveTopLayerWithoutATopLayerDoesNothing) {
    // The fifth planet has no top layer. The flag must stay false, so that the frames below have
    // no null layer to move.
    GameBackground& bg = MakeMissionBackground(4);
    bg.MoveTopLayer();
    EXPECT_FALSE(bg.moveTop());
    Frames(2);
    EXPECT_EQ(bg.numChildren(), 2);
}

TEST_F(BackgroundTest, TintShowsOverTheStripAndHideRandomFreesItAndItsLayer) {
    GameBackground& bg = MakeMissionBackground(0);
    Frames(1);
    // Counted after the first frame, when the tint's texture exists although the tint is not yet a
    // child; hence exactly one less after HideRandom.
    const int textures = engine::Texture::LiveCount();
    bg.ShowRandom();
    BgLayer& warning = *bg.warningLayer();
    ASSERT_EQ(warning.numChildren(), 1);
    engine::Image* tint = warning.tint();
    EXPECT_EQ(warning.GetChildAt(0), tint);
    EXPECT_DOUBLE_EQ(tint->width(), 960);
    EXPECT_DOUBLE_EQ(tint->height(), 640);
    EXPECT_DOUBLE_EQ(tint->x(), 0);
    bg.SetRandVis(true);
    EXPECT_TRUE(bg.randVis());

    bg.HideRandom();
    EXPECT_EQ(bg.warningLayer(), nullptr);
    EXPECT_EQ(bg.numChildren(), 2);
    // Disposal is deferred, so the count is read after the flush. The names warning and tint refer
    // to freed objects by now; later checks go through bg.
    engine::FlushDeferred();
    EXPECT_EQ(engine::Texture::LiveCount(), textures - 1);
    // The background never reads or changes the flag; repeated calls are harmless.
    EXPECT_TRUE(bg.randVis());
    bg.ShowRandom();
    bg.HideRandom();
    Frames(2);
}

TEST_F(BackgroundTest, CleanUpReleasesTheLayersNamesAndTheTintThatNeverWentAway) {
    GameBackground& bg = MakeMissionBackground(1);
    Frames(1);
    bg.ShowRandom();
    bg.CleanUp();
    EXPECT_EQ(bg.bgLayer0(), nullptr);
    EXPECT_EQ(bg.bgLayer1(), nullptr);
    // HideRandom never ran, so the tint's layer itself remains and CleanUp empties it.
    ASSERT_NE(bg.warningLayer(), nullptr);
    EXPECT_EQ(bg.warningLayer()->numChildren(), 0);
    // Planet2 is hidden on this planet but was loaded like the rest, so its name must go too.
    for (const char* name : {"FirstU1BgImg", "SecondU1BgImg", "universe1Planet2",
                             "universe1Planet3", "universe1Planet4", "universe1Planet5"})
        EXPECT_FALSE(ResTexture::HasTexture(name)) << name;
    ExpectNothingLeft();
    host->RemoveChildAndDispose(bg);
    engine::FlushDeferred();
    EXPECT_EQ(engine::Texture::LiveCount(), texturesBefore);
}

TEST_F(BackgroundTest, CleanUpDuringARestartKeepsEveryPictureCached) {
    GameBackground& bg = MakeMissionBackground(0);
    Frames(1);
    engine::Texture first = ResTexture::GetTexture("FirstU1BgImg");
    // While inUse is set, CleanUp leaves the cache alone, so a rebuilt mission finds its pictures
    // loaded. The flag is global and must be put back, or later clean-ups would keep their
    // pictures too.
    ResTexture::inUse = true;
    bg.CleanUp();
    ResTexture::inUse = false;
    EXPECT_TRUE(ResTexture::HasTexture("FirstU1BgImg"));
    EXPECT_TRUE(ResTexture::HasTexture("universe1Planet5"));
    EXPECT_TRUE(first.SameBase(ResTexture::GetTexture("FirstU1BgImg")));
}

TEST_F(BackgroundTest, LayerCleanUpLeavesNoChildWhateverItHeld) {
    for (int code : {-1, 101, 3, -100, 42}) {
        BgLayer& layer = host->AddChild(std::make_unique<BgLayer>(code));
        Frames(1);
        // The tint becomes a child only on request; without this the layer would have no child to
        // lose.
        if (code == -100) layer.AddRandom();
        layer.CleanUp();
        EXPECT_EQ(layer.numChildren(), 0) << code;
        EXPECT_EQ(layer.ListenerCount(engine::Event::ENTER_FRAME), 0) << code;
        for (const std::string& name : BgLayer::TextureNames(code))
            EXPECT_FALSE(ResTexture::HasTexture(name)) << code << " " << name;
    }
    ExpectNothingLeft();
}

TEST_F(BackgroundTest, LayerCleanedBeforeItsFirstFrameReleasesNoOtherHoldersPicture) {
    engine::Texture held = ResTexture::GetTexture("FirstU2BgImg");
    BgLayer& layer = host->AddChild(std::make_unique<BgLayer>(106));
    // Pictures are taken on the first frame, so a layer cleaned before it holds none and must
    // release none, though its code names the same strip. The later frames show that it no longer
    // builds either.
    layer.CleanUp();
    EXPECT_TRUE(ResTexture::HasTexture("FirstU2BgImg"));
    Frames(2);
    EXPECT_EQ(layer.numChildren(), 0);
}

TEST_F(BackgroundTest, TitleBackgroundIsOneStillPictureAtTheOrigin) {
    auto made = std::make_unique<GameBackground>(-1);
    made->AddNormalBG();
    GameBackground& bg = host->AddChild(std::move(made));
    EXPECT_EQ(bg.warningLayer(), nullptr);
    EXPECT_EQ(bg.bgLayer1(), nullptr);
    Frames(60);
    auto pics = bg.bgLayer0()->pictures();
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_TRUE(Shows(pics[0], "mainMenuBG"));
    EXPECT_DOUBLE_EQ(pics[0]->x(), 0);
    EXPECT_DOUBLE_EQ(pics[0]->y(), 0);
    EXPECT_DOUBLE_EQ(bg.bgLayer0()->x(), 0);
    bg.CleanUp();
    EXPECT_FALSE(ResTexture::HasTexture("mainMenuBG"));
    ExpectNothingLeft();
}

// ---------------------------------------------------------------- drawn

namespace {

// Runs with the built art folder. NeededArt names a sample of it, two strip pictures, a planet and
// the title, not every file the scenes load.
class BackgroundSceneTest : public BackgroundTest {
  protected:
    std::string AssetFolder() const override { return BuiltAssets(); }
    std::vector<std::string> NeededArt() const override {
        return {"FirstU1BgImg.png", "SecondU4BgImg.png", "universe4Planet5.png", "mainMenuBG.png"};
    }
};

}  // namespace

TEST_F(BackgroundTest, TintCoversTheStripAndLiesUnderThePlanets) {
    GameBackground& bg = MakeMissionBackground(0);
    bg.SetVisible(true);
    Frames(1);
    // The top layer waits at x 960, off the screen; at 0 its planets come into the shots.
    bg.bgLayer1()->SetX(0);
    const std::string plain = Shot("background-fixture");
    bg.ShowRandom();
    const std::string tinted = Shot("background-tinted-fixture");
    // On the strip the tint shows; on a planet picture drawn above it, it does not.
    EXPECT_NE(Pixel(plain, 100, 600), Pixel(tinted, 100, 600));
    engine::Image* planet = bg.bgLayer1()->pictures()[1];
    engine::Rect r = planet->GetBounds(nullptr);
    const int px = int(r.x + r.width / 2), py = int(r.y + r.height / 2);
    ASSERT_LT(px, 960);
    EXPECT_EQ(Pixel(tinted, px, py), 0x60a060u);
}

// With the generated art: look at build/screens/mission-background-*.png and title-*.png.
TEST_F(BackgroundSceneTest, EachUniverseWithTheRealArt) {
    // One planet from each universe, at places 0 to 3, so four, three, two and one pictures show
    // in the top layer; the files are numbered 1, 7, 13 and 19.
    for (int planet : {0, 6, 12, 18}) {
        GameBackground& bg = MakeMissionBackground(planet);
        bg.SetVisible(true);
        bg.MoveTopLayer();
        Frames(1);
        // Bring the planets into view as they will be a little after play starts.
        if (bg.bgLayer1()) bg.bgLayer1()->SetX(0);
        if (planet == 12) bg.ShowRandom();
        Shot("mission-background-planet" + std::to_string(planet + 1));
        bg.CleanUp();
        host->RemoveChildAndDispose(bg);
    }
    auto title = std::make_unique<GameBackground>(-1);
    title->AddNormalBG();
    GameBackground& bg = host->AddChild(std::move(title));
    Frames(1);
    Shot("title-background");
    bg.CleanUp();
    ExpectNothingLeft();
}
