/*
 * Checks the black hole intro and the speech dialog of a mission by stepping a fixture frame by
 * frame and comparing positions, sizes, alphas, children, sounds and textures with numbers worked
 * out by hand. Intro tests build the object under the fixture's host, add it to the stage, run
 * frames, then take it down. Dialog tests start a story or a remark and count runs until it
 * reports itself done. Scaled variants check the layout on a screen whose two axes stretch
 * differently. The host, the shared juggler and the texture registry are common state, so several
 * tests end by checking that nothing stays behind.
 */
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MissionDisplayFixture.h"
#include "gObject/BlackHole.h"
#include "gObject/DialogBox.h"

namespace {

// The host takes ownership of the intro, so the reference from MakeIntro is good until the host
// removes and disposes of it. MakeIntro only constructs and places; a test that wants the children
// calls AddToStage itself.
class BlackHoleTest : public MissionDisplayFixture {
  protected:
    // Where the mission screen puts it.
    BlackHole& MakeIntro(int planet = 0) {
        BlackHole& hole = host->AddChild(std::make_unique<BlackHole>(planet));
        hole.SetPosition(0.6 * Quillfen::screenWidth, 0.5 * Quillfen::screenHeight);
        return hole;
    }
};

// The design canvas of 960 x 640 stretches here by 4/3 across and by 1.125 down. Because the
// factors differ, a value scaled by the wrong axis misses its expected number.
class ScaledBlackHoleTest : public BlackHoleTest {
  protected:
    int ScreenW() const override { return 1280; }
    int ScreenH() const override { return 720; }
};

}  // namespace

TEST_F(ScaledBlackHoleTest, PicturesStartOutsideTheScreenAtTheirOwnRules) {
    const double sx = 1280.0 / 960, sy = 720.0 / 640, W = 1280, H = 720;
    BlackHole& hole = MakeIntro(6);
    // The planet index counts from zero and the atlas names from one, so index 6 reads stage 7.
    EXPECT_EQ(hole.spriteName(), "stage7AtlasTexture");
    EXPECT_EQ(hole.numChildren(), 0);
    // Picture 0's scaled height, 38 * 1.125 = 42.75, enters three starts: y is -(42.75 + 720) =
    // -762.75 for picture 0, 42.75 + 1440 = 1482.75 for picture 1 and 42.75 + 1008 = 1050.75 for
    // picture 2.
    const double h0 = 38 * sy;
    struct Start {
        double x, y, w, h;
    };
    // 1 and 2 take picture 0's height; 3 and 4 take their y from the width.
    const Start starts[] = {
        {0.5 * W, -(h0 + H), 44 * sx, 38 * sy},
        {0.3 * W, h0 + 2 * H, 30 * sx, 30 * sy},
        {0.6 * W, h0 + 1.4 * H, 44 * sx, 38 * sy},
        {W + 0.5 * 40 * sx, 0.3 * W, 40 * sx, 36 * sy},
        {-(W + 2.2 * 50 * sx), 0.2 * W, 50 * sx, 70 * sy},
    };
    // The order of the table is the picture index. Picture 3's y shows why the scaled screen
    // matters: 0.3 of the width is 384, while 0.3 of the height would be 216.
    for (int i = 0; i < BlackHole::kPictures; ++i) {
        engine::Image* pic = hole.obstacleImg(i);
        EXPECT_NEAR(pic->x(), starts[i].x, 1e-9) << i;
        EXPECT_NEAR(pic->y(), starts[i].y, 1e-9) << i;
        EXPECT_NEAR(pic->width(), starts[i].w, 1e-9) << i;
        EXPECT_NEAR(pic->height(), starts[i].h, 1e-9) << i;
        // Off the screen around a centre at (0.6 W, 0.5 H).
        engine::Rect r{0.6 * W + pic->x(), 0.5 * H + pic->y(), pic->width(), pic->height()};
        // For picture 4 the left edge is 768 - (1280 + 146.67) = -658.67 and the right edge -592,
        // still left of the screen.
        EXPECT_FALSE(r.Intersects({0, 0, W, H})) << i;
    }
    auto stage = ResTexture::GetAtlas("stage7AtlasTexture");
    auto item = ResTexture::GetAtlas("itemAtlasTexture");
    // The pictures are regions of an atlas, so the base texture is what tells which atlas they
    // came from. The region widths below stay in unscaled units; only the images are stretched.
    EXPECT_TRUE(hole.obstacleImg(0)->texture().SameBase(stage->texture()));
    EXPECT_DOUBLE_EQ(hole.obstacleImg(0)->texture().width(), 44);
    EXPECT_DOUBLE_EQ(hole.obstacleImg(4)->texture().width(), 50);
    EXPECT_TRUE(hole.obstacleImg(1)->texture().SameBase(item->texture()));
    EXPECT_DOUBLE_EQ(hole.obstacleImg(3)->texture().width(), 40);
    // The hole is centred on the origin; play waits until it is 0.9 widths off the left edge.
    EXPECT_NEAR(hole.blackHoleImg()->x(), -150 * sx, 1e-9);
    EXPECT_NEAR(hole.blackHoleImg()->y(), -140 * sy, 1e-9);
    EXPECT_NEAR(hole.theWidth(), 0.9 * 300 * sx, 1e-9);
    EXPECT_NEAR(hole.vanishedMcWidth(), 64 * sx, 1e-9);
    EXPECT_NEAR(hole.vanishedMcHeight(), 60 * sy, 1e-9);
}

// The five clips join the shared juggler in the constructor, not in AddToStage. An intro that was
// never added therefore still has clips to take off the clock.
TEST_F(BlackHoleTest, VanishClipsWaitStoppedOnTheClockFromConstruction) {
    BlackHole& hole = MakeIntro();
    EXPECT_EQ(engine::Juggler::Shared().Count(), jugglerBefore + 5);
    // Five game frames last as long as a whole two-frame clip, so a clip that was running would
    // have left frame 0 by now.
    Frames(5);
    for (int i = 0; i < BlackHole::kPictures; ++i) {
        engine::MovieClip* mc = hole.vanishedMc(i);
        EXPECT_TRUE(engine::Juggler::Shared().Contains(*mc)) << i;
        EXPECT_FALSE(mc->isPlaying()) << i;
        EXPECT_EQ(mc->currentFrame(), 0) << i;
        EXPECT_FALSE(mc->loop()) << i;
        EXPECT_DOUBLE_EQ(mc->fps(), engine::MovieClip::kDefaultFps) << i;
        EXPECT_EQ(mc->numFrames(), 2) << i;
    }
    EXPECT_EQ(hole.numChildren(), 0);
}

TEST_F(BlackHoleTest, AddToStageDrawsEachPictureUnderItsOwnHiddenClip) {
    BlackHole& hole = MakeIntro();
    hole.AddToStage();
    // One hole picture and five pairs make 11. Picture 4, for example, is child 9 and its clip
    // child 10.
    ASSERT_EQ(hole.numChildren(), 11);
    EXPECT_EQ(hole.GetChildAt(0), hole.blackHoleImg());
    for (int i = 0; i < BlackHole::kPictures; ++i) {
        EXPECT_EQ(hole.GetChildAt(1 + 2 * i), hole.obstacleImg(i)) << i;
        EXPECT_EQ(hole.GetChildAt(2 + 2 * i), hole.vanishedMc(i)) << i;
        EXPECT_FALSE(hole.vanishedMc(i)->visible()) << i;
        EXPECT_TRUE(hole.obstacleImg(i)->visible()) << i;
    }
}

// From (480, -678) the first step is 26.5 left and 31.4 down, to (453.5, -646.6). Sizes drop by
// one on each side whatever the proportions, so 44 x 38 becomes 43 x 37.
TEST_F(BlackHoleTest, EachFramePicturesCoverAShareOfTheWayAndLoseOneUnit) {
    BlackHole& hole = MakeIntro();
    hole.AddToStage();
    Frames(1);
    // (480, -678) toward (-50, -50), 5 % of the way.
    EXPECT_NEAR(hole.obstacleImg(0)->x(), 480 - 530 * 0.05, 1e-9);
    EXPECT_NEAR(hole.obstacleImg(0)->y(), -678 + 628 * 0.05, 1e-9);
    EXPECT_NEAR(hole.obstacleImg(0)->width(), 43, 1e-9);
    EXPECT_NEAR(hole.obstacleImg(0)->height(), 37, 1e-9);
    EXPECT_NEAR(hole.obstacleImg(4)->width(), 49, 1e-9);
    EXPECT_NEAR(hole.obstacleImg(4)->height(), 69, 1e-9);
    // The intro's own picture stays as it is.
    EXPECT_NEAR(hole.theWidth(), 270, 1e-9);
    // This makes 30 frames in total, which brings the 30 x 30 picture exactly to zero. The 30
    // after that would take it to -30 if the size were not held at zero.
    Frames(29);
    EXPECT_NEAR(hole.obstacleImg(1)->width(), 0, 1e-9);
    Frames(30);
    // A size that reached zero stays zero.
    EXPECT_NEAR(hole.obstacleImg(1)->width(), 0, 1e-9);
    EXPECT_NEAR(hole.obstacleImg(1)->height(), 0, 1e-9);
}

TEST_F(BlackHoleTest, EveryPictureIsCapturedOnceWithOneSoundShrunkAwayOrNot) {
    BlackHole& hole = MakeIntro();
    hole.AddToStage();
    // Capture frames of the fixture pictures (44 x 38, 30 x 30, 44 x 38, 40 x 36, 50 x 70) on
    // the design canvas; all but picture 2 have shrunk to nothing by then.
    const std::map<int, int> captureFrame = {{39, 2}, {42, 3}, {45, 1}, {54, 0}, {77, 4}};
    // Each frame covers 5 % of the distance still left, so the capture frames can be worked out.
    // Picture 2 starts at (576, 934) and its y after n frames is -50 + 984 * 0.95^n: about 90.1
    // after 38 and 83.1 after 39, the first value within the 90 checked below. Changing a fixture
    // picture's size can shift these frames, because the starts depend on the sizes.
    int captured = 0;
    for (int f = 1; f <= 200; ++f) {
        Frames(1);
        auto it = captureFrame.find(f);
        if (it != captureFrame.end()) {
            const int i = it->second;
            ++captured;
            engine::Image* pic = hole.obstacleImg(i);
            engine::MovieClip* mc = hole.vanishedMc(i);
            EXPECT_FALSE(pic->visible()) << f;
            // Which axis comes last depends on the start. Picture 4 comes in from the left and
            // waits for x: about -70.7 on frame 76 and -69.6 on frame 77.
            EXPECT_LE(std::fabs(pic->x()), 70) << f;
            EXPECT_LE(std::fabs(pic->y()), 90) << f;
            EXPECT_TRUE(mc->visible()) << f;
            EXPECT_TRUE(mc->isPlaying()) << f;
            // Centred on the picture's corner.
            EXPECT_NEAR(mc->x(), pic->x() - 32, 1e-9) << f;
            EXPECT_NEAR(mc->y(), pic->y() - 30, 1e-9) << f;
            // Picture 2 starts 44 wide and loses one a frame, so 5 is left at frame 39. Picture 3
            // started 40 wide and is gone by frame 42.
            EXPECT_EQ(pic->width() > 0, i == 2) << f;
        }
        // Checked on all 200 frames, not just the capture frames, so a sound that comes early,
        // late or twice fails too.
        EXPECT_EQ(Plays("SE_Elimination"), captured) << "frame " << f;
    }
    EXPECT_EQ(captured, 5);
    for (int i = 0; i < BlackHole::kPictures; ++i) {
        EXPECT_FALSE(hole.obstacleImg(i)->visible()) << i;
        // Still moving toward the target, hidden.
        EXPECT_NEAR(hole.obstacleImg(i)->x(), -50, 5) << i;
    }
}

TEST_F(BlackHoleTest, VanishClipFadesAfterItHasPlayedThrough) {
    BlackHole& hole = MakeIntro();
    hole.AddToStage();
    engine::MovieClip& mc = *hole.vanishedMc(2);
    // Picture 2 is the first to be captured, on frame 39, which is also the first frame its clip
    // runs.
    Frames(39);
    ASSERT_TRUE(mc.visible());
    // Two frames at 12 a second last five frames of the game, the capture frame included.
    Frames(3);
    EXPECT_FALSE(mc.isComplete());
    EXPECT_DOUBLE_EQ(mc.alpha(), 1);
    // Frame 43 is the clip's fifth. Completion and fading do not share a frame: alpha is still 1
    // here and drops to 0.9 on the next one.
    Frames(1);
    EXPECT_TRUE(mc.isComplete());
    EXPECT_DOUBLE_EQ(mc.alpha(), 1);
    Frames(1);
    EXPECT_NEAR(mc.alpha(), 0.9, 1e-9);
    // Ten steps of 0.1 do not reach zero in binary doubles; a remainder of roughly 1e-16 is left.
    // Only the eleventh step ends at exactly 0, which is why the two are checked apart.
    Frames(9);
    EXPECT_GT(mc.alpha(), 0);
    EXPECT_LT(mc.alpha(), 1e-9);
    Frames(1);
    EXPECT_DOUBLE_EQ(mc.alpha(), 0);
    EXPECT_EQ(mc.currentFrame(), 1);
}

TEST_F(BlackHoleTest, RemoveFromStageLeavesNoChildHandlerOrClipOnTheClock) {
    BlackHole& hole = MakeIntro();
    hole.AddToStage();
    // Some clips have played, others never did.
    Frames(50);
    // By frame 50 the clips of pictures 2, 3 and 1 have started (frames 39, 42 and 45), while
    // those of 0 and 4 would wait until 54 and 77.
    hole.RemoveFromStage();
    EXPECT_EQ(hole.numChildren(), 0);
    // RemoveFromStage gives up the clips, so a pointer taken from vanishedMc must not be used
    // after it.
    for (int i = 0; i < BlackHole::kPictures; ++i) EXPECT_EQ(hole.vanishedMc(i), nullptr);
    ExpectNothingLeft();
    // Frames after the removal give a handler that stayed registered the chance to run against the
    // dismantled intro.
    Frames(3);
    hole.CleanUp();
    EXPECT_FALSE(ResTexture::HasTexture("blackHole"));
    // The atlases are the obstacles' and the ship's to release.
    EXPECT_TRUE(ResTexture::HasAtlas("stage1AtlasTexture"));
    EXPECT_TRUE(ResTexture::HasAtlas("itemAtlasTexture"));
    EXPECT_TRUE(ResTexture::HasAtlas("shipHitAtlasTexture"));
}

TEST_F(BlackHoleTest, CleanUpDuringARestartReleasesNothing) {
    BlackHole& hole = MakeIntro();
    hole.AddToStage();
    Frames(2);
    hole.RemoveFromStage();
    // The flag goes up between removal and clean-up: RemoveFromStage has already emptied the
    // stage, and CleanUp then has to leave the texture registered.
    ResTexture::inUse = true;
    hole.CleanUp();
    EXPECT_TRUE(ResTexture::HasTexture("blackHole"));
}

TEST_F(BlackHoleTest, CleanUpOfAnIntroStillRunningTakesItAllDown) {
    for (bool added : {false, true}) {
        BlackHole& hole = MakeIntro();
        if (added) hole.AddToStage();
        // With the intro added, frame 45 catches the clips in different states: picture 2's is
        // fading, picture 3's is still playing, picture 1's has just started and two are waiting.
        // Without AddToStage there are only the waiting clips from the constructor.
        Frames(45);
        hole.CleanUp();
        EXPECT_EQ(hole.numChildren(), 0) << added;
        ExpectNothingLeft();
        host->RemoveChildAndDispose(hole);
    }
}

// ---------------------------------------------------------------- dialog

namespace {

class DialogBoxTest : public MissionDisplayFixture {
  protected:
    DialogBox& MakeDialog() { return host->AddChild(std::make_unique<DialogBox>()); }
    // Face letters other than N and H fall through to Shock, so ('F', 'S') gives "femaleShock".
    static std::string FaceName(char speaker, char face) {
        std::string s = speaker == 'M' ? "male" : "female";
        return s + (face == 'N' ? "Normal" : face == 'H' ? "Happy" : "Shock");
    }
};

class ScaledDialogBoxTest : public DialogBoxTest {
  protected:
    int ScreenW() const override { return 1280; }
    int ScreenH() const override { return 720; }
};

// By planet index: the speaker on top, then speaker and face of lines 1 to 4.
const char* const kStoryFaces[20] = {
    "M MN FN FH MH", "M MS FH MN FH", "F FH MN MN FH", "M MN FH MN FN", "F FN MN FH MS",
    "M MN FN MH FH", "M MH FH MN FS", "F FN MN MS FH", "M MN FN MH FH", "M MS FN MS FH",
    "M MH FH FN MN", "F FS MN FN MS", "M MS FH MN FS", "F FN MN FS MH", "M MS FH MS FN",
    "M MN FH MN FH", "M MS FH MS FS", "F FH MN FN MH", "M MS FH MS FN", "F FH MH FN MS",
};

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. A two-byte
// letter such as 0xC3 0xA9 counts once, so the length limits below are in characters and not in
// bytes.
int CodePoints(std::string_view s) {
    int n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

// Construction loads the default faces and the boxes but attaches no children. A stage number of
// -1 marks a dialog for which no story has been chosen.
TEST_F(DialogBoxTest, MadeWithNothingShownAndNotDone) {
    DialogBox& d = MakeDialog();
    EXPECT_EQ(d.numChildren(), 0);
    EXPECT_FALSE(d.done());
    EXPECT_EQ(d.stageNum(), -1);
    EXPECT_EQ(d.dialogTime(), 0);
    EXPECT_FALSE(d.textTop()->visible());
    EXPECT_FALSE(d.textBottom()->visible());
    EXPECT_TRUE(Shows(d.maleImg(), "maleNormal"));
    EXPECT_TRUE(Shows(d.femaleImg(), "femaleHappy"));
    EXPECT_TRUE(Shows(d.maleBox(), "maleBox"));
    EXPECT_TRUE(Shows(d.femaleBox(), "femaleBox"));
    EXPECT_EQ(d.textTop()->fontName(), "Arial");
    EXPECT_DOUBLE_EQ(d.textTop()->fontSize(), 25);
    EXPECT_FALSE(d.textTop()->bold());
    EXPECT_EQ(d.textTop()->color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(d.textTop()->boxWidth(), 413);
    EXPECT_DOUBLE_EQ(d.textTop()->boxHeight(), 106);
    Frames(5);
    EXPECT_FALSE(d.done());
}

TEST_F(ScaledDialogBoxTest, SpeakersTakeTheirPlacesByWhoIsOnTop) {
    const double sx = 1280.0 / 960, sy = 720.0 / 640;
    struct Layout {
        int planet;
        double maleFace[2], maleBox[2], femaleFace[2], femaleBox[2];
    };
    // Values are in design units. The boxes swap places exactly, (30, 67) on top and (258, 455)
    // below, but each face has its own offsets: on top the male face is at (20, 10) and the female
    // at (15, 29). The labels do not move with the speakers.
    const Layout layouts[] = {
        {0, {20, 10}, {30, 67}, {734, 417}, {258, 455}},
        {2, {729, 398}, {258, 455}, {15, 29}, {30, 67}},
        {19, {729, 398}, {258, 455}, {15, 29}, {30, 67}},
    };
    for (const auto& l : layouts) {
        DialogBox& d = MakeDialog();
        d.ShowDialog(l.planet);
        // Taking the pair as a reference to an array lets both the table's fields and a braced
        // pair be passed.
        const auto at = [&](engine::DisplayObject* o, const double(&p)[2]) {
            EXPECT_NEAR(o->x(), p[0] * sx, 1e-9) << l.planet;
            EXPECT_NEAR(o->y(), p[1] * sy, 1e-9) << l.planet;
        };
        at(d.maleImg(), l.maleFace);
        at(d.maleBox(), l.maleBox);
        at(d.femaleImg(), l.femaleFace);
        at(d.femaleBox(), l.femaleBox);
        at(d.textTop(), {234, 111});
        at(d.textBottom(), {321, 495});
        EXPECT_NEAR(d.textTop()->width(), 413 * sx, 1e-9);
        EXPECT_NEAR(d.maleImg()->width(), 180 * sx, 1e-9);
        // Same order whatever the layout.
        ASSERT_EQ(d.numChildren(), 6);
        // Child order is draw order. With the female speaker on top, her box comes after the top
        // label and so is drawn over it.
        engine::DisplayObject* order[] = {d.maleBox(),   d.maleImg(),   d.textTop(),
                                          d.femaleBox(), d.femaleImg(), d.textBottom()};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(d.GetChildAt(i), order[i]) << l.planet << i;
        host->RemoveChildAndDispose(d);
    }
}

TEST_F(DialogBoxTest, LinesChangeEveryNinetyRunsAndTheDialogEndsOnRun361) {
    DialogBox& d = MakeDialog();
    d.ShowDialog(0);
    const auto& lines = DialogBox::Stories()[0].lines;
    struct Page {
        int run;
        std::string top, bottom;
    };
    // Planet index 0: the female speaker (bottom) says lines 2 and 3, the male line 4.
    const Page pages[] = {
        {1, std::string(lines[0].text), ""},
        {90, std::string(lines[0].text), ""},
        {91, std::string(lines[0].text), std::string(lines[1].text)},
        {180, std::string(lines[0].text), std::string(lines[1].text)},
        {181, std::string(lines[0].text), std::string(lines[2].text)},
        {271, std::string(lines[3].text), std::string(lines[2].text)},
        {360, std::string(lines[3].text), std::string(lines[2].text)},
    };
    int run = 0;
    for (const auto& p : pages) {
        // The table holds absolute run numbers, so only the difference is stepped; the pages must
        // stay in ascending order.
        Frames(p.run - run);
        run = p.run;
        ASSERT_FALSE(d.done()) << run;
        EXPECT_EQ(d.textTop()->text(), p.top) << run;
        EXPECT_EQ(d.textBottom()->text(), p.bottom) << run;
        EXPECT_TRUE(d.textTop()->visible()) << run;
        EXPECT_EQ(d.textBottom()->visible(), run >= 91) << run;
    }
    Frames(1);
    EXPECT_TRUE(d.done());
    EXPECT_EQ(d.numChildren(), 0);
    ExpectNothingLeft();
}

TEST_F(DialogBoxTest, FemaleOnTopForPlanetTwoWithTheFacesOfItsLines) {
    DialogBox& d = MakeDialog();
    d.ShowDialog(2);
    Frames(1);
    EXPECT_TRUE(Shows(d.femaleImg(), "femaleHappy"));
    // Before line 2 only the top speaker shows.
    EXPECT_FALSE(d.maleImg()->visible());
    EXPECT_FALSE(d.maleBox()->visible());
    EXPECT_FALSE(d.textBottom()->visible());
    Frames(90);
    EXPECT_TRUE(d.maleImg()->visible());
    EXPECT_TRUE(d.maleBox()->visible());
    EXPECT_TRUE(Shows(d.maleImg(), "maleNormal"));
    using Objects = std::vector<engine::DisplayObject*>;
    // The half that is not speaking is dimmed as a group of face, box and label, and the speaking
    // half is back at full alpha.
    for (engine::DisplayObject* o : Objects{d.femaleImg(), d.femaleBox(), d.textTop()})
        EXPECT_DOUBLE_EQ(o->alpha(), 0.5);
    for (engine::DisplayObject* o : Objects{d.maleImg(), d.maleBox(), d.textBottom()})
        EXPECT_DOUBLE_EQ(o->alpha(), 1);
    Frames(90);
    // Line 3 is the male speaker's again; the female keeps line 1, dimmed.
    EXPECT_TRUE(Shows(d.maleImg(), "maleNormal"));
    EXPECT_DOUBLE_EQ(d.femaleImg()->alpha(), 0.5);
    EXPECT_EQ(d.textTop()->text(), DialogBox::Stories()[2].lines[0].text);
    EXPECT_EQ(d.textBottom()->text(), DialogBox::Stories()[2].lines[2].text);
    Frames(90);
    EXPECT_TRUE(Shows(d.femaleImg(), "femaleHappy"));
    EXPECT_DOUBLE_EQ(d.femaleImg()->alpha(), 1);
    EXPECT_DOUBLE_EQ(d.textTop()->alpha(), 1);
    EXPECT_DOUBLE_EQ(d.maleImg()->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(d.maleBox()->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(d.textBottom()->alpha(), 0.5);
    EXPECT_EQ(d.textTop()->text(), DialogBox::Stories()[2].lines[3].text);
}

TEST_F(DialogBoxTest, EveryPlanetsSpeakersAndFacesFollowTheTable) {
    for (int planet = 0; planet < 20; ++planet) {
        const std::string want = kStoryFaces[planet];
        const auto& story = DialogBox::Stories()[planet];
        const char top = want[0];
        EXPECT_EQ(story.top == DialogBox::Speaker::Male, top == 'M') << planet;
        DialogBox& d = MakeDialog();
        d.ShowDialog(planet);
        for (int line = 0; line < 4; ++line) {
            // One frame and then steps of 90 land on runs 1, 91, 181 and 271, the first run of
            // each line.
            Frames(line == 0 ? 1 : 90);
            // The first character is the top speaker and the pairs follow three characters apart.
            // For planet 2, "F FH MN MN FH", line index 2 reads characters 8 and 9, M and N.
            const char speaker = want[2 + 3 * line], face = want[3 + 3 * line];
            const auto& l = story.lines[line];
            EXPECT_EQ(l.speaker == DialogBox::Speaker::Male, speaker == 'M') << planet << line;
            engine::Image* img = speaker == 'M' ? d.maleImg() : d.femaleImg();
            EXPECT_TRUE(Shows(img, FaceName(speaker, face))) << planet << " line " << line + 1;
            EXPECT_DOUBLE_EQ(img->alpha(), 1) << planet << line;
            engine::TextField* label = speaker == top ? d.textTop() : d.textBottom();
            EXPECT_EQ(label->text(), l.text) << planet << line;
        }
        // From run 271 this reaches run 361, the one that ends the dialog.
        Frames(90);
        EXPECT_TRUE(d.done()) << planet;
        host->RemoveChildAndDispose(d);
    }
    ExpectNothingLeft();
}

TEST_F(DialogBoxTest, StoryLinesAndRemarksKeepToTheirForms) {
    int nimbets = 0;
    for (int planet = 0; planet < 20; ++planet)
        for (const auto& l : DialogBox::Stories()[planet].lines) {
            EXPECT_GE(CodePoints(l.text), 3) << l.text;
            EXPECT_LE(CodePoints(l.text), 81) << l.text;
            // Adds one for a line that contains the word, however often it occurs there, so the 5
            // below is a number of lines.
            nimbets += l.text.find("Nimbet") != std::string_view::npos;
        }
    EXPECT_EQ(nimbets, 5);
    bool last = false;
    for (const auto& l : DialogBox::Stories()[19].lines)
        last = last || l.text.find("last mission") != std::string_view::npos;
    EXPECT_TRUE(last);
    for (int k = 0; k < DialogBox::kRemarks; ++k) {
        const auto& r = DialogBox::Remarks()[k];
        EXPECT_GE(CodePoints(r.text), 11) << r.text;
        EXPECT_LE(CodePoints(r.text), 35) << r.text;
        EXPECT_EQ(r.speaker == DialogBox::Speaker::Male, k % 2 == 0) << k;
        const DialogBox::Face face = k < 2   ? DialogBox::Face::Normal
                                     : k < 4 ? DialogBox::Face::Happy
                                             : DialogBox::Face::Shock;
        EXPECT_EQ(r.face, face) << k;
    }
}

// Remarks alternate male and female by index and go through Normal, Happy and Shock in pairs.
// Unlike a story, a remark is complete before the first frame and is done on run 90 itself, not on
// the run after.
TEST_F(ScaledDialogBoxTest, RemarkShowsOneSpeakerOnTopForNinetyRuns) {
    const double sx = 1280.0 / 960, sy = 720.0 / 640;
    struct RemarkCase {
        int k;
        const char* face;
        double faceX, faceY;
    };
    const RemarkCase cases[] = {
        {0, "maleNormal", 20, 10},  {1, "femaleNormal", 15, 29}, {2, "maleHappy", 20, 10},
        {3, "femaleHappy", 15, 29}, {4, "maleShock", 20, 10},    {5, "femaleShock", 15, 29},
    };
    for (const auto& c : cases) {
        // The half keeps the value away from the borders between six equal shares: k = 2 gives 2.5
        // / 6, and times six that truncates back to 2.
        engine::Random::SetSource([k = c.k] { return (k + 0.5) / 6; });
        DialogBox& d = MakeDialog();
        d.ShowMissionStart();
        EXPECT_EQ(d.dialogType(), c.k);
        const bool male = c.k % 2 == 0;
        engine::Image* face = male ? d.maleImg() : d.femaleImg();
        engine::Image* box = male ? d.maleBox() : d.femaleBox();
        ASSERT_EQ(d.numChildren(), 3) << c.k;
        EXPECT_EQ(d.GetChildAt(0), box);
        EXPECT_EQ(d.GetChildAt(1), face);
        EXPECT_EQ(d.GetChildAt(2), d.textTop());
        // The other speaker is never shown.
        EXPECT_EQ((male ? d.femaleImg() : d.maleImg())->parent(), nullptr);
        EXPECT_EQ((male ? d.femaleBox() : d.maleBox())->parent(), nullptr);
        EXPECT_TRUE(Shows(face, c.face)) << c.k;
        EXPECT_NEAR(face->x(), c.faceX * sx, 1e-9);
        EXPECT_NEAR(face->y(), c.faceY * sy, 1e-9);
        EXPECT_NEAR(box->x(), 30 * sx, 1e-9);
        EXPECT_NEAR(box->y(), 67 * sy, 1e-9);
        EXPECT_TRUE(d.textTop()->visible());
        EXPECT_DOUBLE_EQ(d.textTop()->fontSize(), 30);
        EXPECT_EQ(d.textTop()->text(), DialogBox::Remarks()[c.k].text);
        Frames(89);
        EXPECT_FALSE(d.done()) << c.k;
        Frames(1);
        EXPECT_TRUE(d.done()) << c.k;
        EXPECT_EQ(d.numChildren(), 0);
        host->RemoveChildAndDispose(d);
    }
    ExpectNothingLeft();
}

// A raised inUse flag makes clean-up keep textures. The dialog has to lower it before releasing,
// or the eight pictures would stay registered.
TEST_F(DialogBoxTest, EndingClearsTheTextureFlagFirstSoEveryPictureIsReleased) {
    const char* const names[] = {"maleNormal",   "maleHappy",   "maleShock", "femaleHappy",
                                 "femaleNormal", "femaleShock", "maleBox",   "femaleBox"};
    for (bool story : {true, false}) {
        DialogBox& d = MakeDialog();
        if (story)
            d.ShowDialog(5);
        else
            d.ShowMissionStart();
        for (const char* n : names) EXPECT_TRUE(ResTexture::HasTexture(n)) << n;
        // Raised only after the dialog is showing, so that the ending itself has to clear it. A
        // story then needs 361 runs and a remark 90.
        ResTexture::inUse = true;
        Frames(story ? 361 : 90);
        ASSERT_TRUE(d.done());
        EXPECT_FALSE(ResTexture::inUse);
        for (const char* n : names) EXPECT_FALSE(ResTexture::HasTexture(n)) << story << n;
        EXPECT_EQ(d.maleImg(), nullptr);
        EXPECT_EQ(d.femaleImg(), nullptr);
        // Done stays true for as long as the object lives.
        Frames(10);
        EXPECT_TRUE(d.done());
        host->RemoveChildAndDispose(d);
        // Deferred work is flushed before the live textures are counted, so the count is compared
        // only once nothing is pending.
        engine::FlushDeferred();
        EXPECT_EQ(engine::Texture::LiveCount(), texturesBefore) << story;
    }
    ExpectNothingLeft();
}

// ---------------------------------------------------------------- drawn

namespace {

class IntroDialogSceneTest : public MissionDisplayFixture {
  protected:
    std::string AssetFolder() const override { return BuiltAssets(); }
    std::vector<std::string> NeededArt() const override {
        return {"blackHole.png",
                "maleShock.png",
                "femaleBox.png",
                "shipHitAtlasTexture.png",
                "itemAtlasTexture.png",
                "stage1AtlasTexture.png",
                "fonts/LiberationSans-Regular.ttf"};
    }
};

}  // namespace

TEST_F(DialogBoxTest, FemaleSpeakerOnTopIsDrawnOverTheTopLabel) {
    UseFonts();
    DialogBox& d = MakeDialog();
    d.ShowDialog(2);
    Frames(1);
    const std::string png = Shot("dialog-female-top-fixture");
    // The fixture box is opaque, so it hides the top label wherever they overlap.
    engine::Rect label = d.textTop()->GetBounds(nullptr);
    engine::Rect box = d.femaleBox()->GetBounds(nullptr);
    // Guards the pixel check: if a layout change moved the label's centre out of the box, the
    // sampled colour would say nothing about draw order.
    ASSERT_TRUE(box.Contains(label.x + label.width / 2, label.y + label.height / 2));
    EXPECT_EQ(Pixel(png, int(label.x + label.width / 2), int(label.y + label.height / 2)),
              0x803060u);
    Frames(90);
    Shot("dialog-female-top-line2-fixture");
}

// With the generated art: look at build/screens/mission-intro-*.png.
TEST_F(IntroDialogSceneTest, IntroAndDialogWithTheRealArt) {
    UseFonts();
    BlackHole& hole = host->AddChild(std::make_unique<BlackHole>(0));
    hole.SetPosition(0.6 * Quillfen::screenWidth, 0.5 * Quillfen::screenHeight);
    DialogBox& d = host->AddChild(std::make_unique<DialogBox>());
    hole.AddToStage();
    d.ShowDialog(0);
    Frames(30);
    Shot("mission-intro-drawing-in");
    Frames(61);
    Shot("mission-intro-line2");
    Frames(90);
    Shot("mission-intro-line3");
    hole.RemoveFromStage();
    hole.CleanUp();
    for (int planet : {2, 19}) {
        DialogBox& other = host->AddChild(std::make_unique<DialogBox>());
        other.ShowDialog(planet);
        Frames(271);
        // The file name counts planets from one, so index 2 is saved as planet3 and index 19 as
        // planet20.
        Shot("mission-dialog-planet" + std::to_string(planet + 1) + "-line4");
        Frames(90);
        EXPECT_TRUE(other.done());
    }
    // 4.5 / 6 picks remark 4, the shocked male speaker.
    engine::Random::SetSource([] { return 4.5 / 6; });
    DialogBox& remark = host->AddChild(std::make_unique<DialogBox>());
    remark.ShowMissionStart();
    Frames(1);
    Shot("mission-remark");
    Frames(89);
    EXPECT_TRUE(remark.done());
    // The first dialog had run 181 frames before the two planet dialogs added 361 each, so it is
    // long past its end; the extra frames give leftovers time to show up.
    Frames(400);
    EXPECT_TRUE(d.done());
    ExpectNothingLeft();
}
