/*
 * Checks four small menu objects: a text bubble on a timer, a turning circle, a grade badge and a
 * gallery picture that fades in. Each test adds the object to the fixture's host, drives it by
 * method calls and by stepping frames, then reads back its bounds, texture, alpha or visibility.
 * Pending timers and the shared ResTexture cache are read as well, since what a widget leaves
 * there outlives it. Tests that depend on the screen's size set it before they make the widget.
 */
#include "MenuFixture.h"
#include "gObject/BtImage.h"
#include "gObject/CgView.h"
#include "gObject/RankingImg.h"
#include "gObject/TextBubble.h"

namespace {

constexpr int kSecond = 30;  // frames

class WidgetsTest : public MenuFixture {
  protected:
    // Fills the caller's empty holder and puts the object under the host. The holder stays with
    // the test, so the object can still be read after CleanUp; the returned reference lets a
    // position be chained on.
    template <class T, class... A>
    T& Put(engine::Held<T>& h, A&&... args) {
        h = engine::Held<T>::Make(std::forward<A>(args)...);
        return h.AddTo(*hostRaw);
    }
};

TEST_F(WidgetsTest, BubbleHidesFiveSecondsAfterItsLatestText) {
    engine::Held<TextBubble> b;
    Put(b);
    EXPECT_FALSE(b->shown());
    EXPECT_EQ(b->label()->text(), "default");
    b->Addbubble("first", 20, 1);
    EXPECT_TRUE(b->shown());
    EXPECT_TRUE(b->label()->visible());
    // The first text's five seconds would end 60 frames after the second arrives. Still shown 149
    // frames after it and hidden at 151, the bubble must have restarted its wait.
    Frames(3 * kSecond);
    b->Addbubble("second", 25, 0);
    EXPECT_EQ(b->label()->text(), "second");
    EXPECT_EQ(b->label()->fontSize(), 25);
    EXPECT_EQ(b->label()->color(), TextBubble::kRed);
    Frames(5 * kSecond - 1);
    EXPECT_TRUE(b->shown()) << "not at 5 s after the first text";
    Frames(2);
    EXPECT_FALSE(b->shown()) << "at 8 s";
    EXPECT_FALSE(b->label()->visible());
    EXPECT_EQ(engine::Timers::Pending(), 0);
}

TEST_F(WidgetsTest, BubbleHiddenEarlyIsNotHiddenAgain) {
    engine::Held<TextBubble> b;
    Put(b);
    b->Addbubble("first", 20, 1);
    Frames(2 * kSecond);
    // Hiding by hand must also drop the pending timer, or it would fire three seconds later on a
    // bubble already hidden.
    b->HideIcon();
    EXPECT_FALSE(b->shown());
    EXPECT_EQ(engine::Timers::Pending(), 0);
}

TEST_F(WidgetsTest, BubbleColourKinds) {
    engine::Held<TextBubble> b;
    Put(b);
    struct Step {
        int kind;
        uint32_t colour;
    } steps[] = {{1, TextBubble::kBlue},
                 {2, TextBubble::kBlue},
                 {0, TextBubble::kRed},
                 {-1, TextBubble::kRed},
                 {1, TextBubble::kBlue}};
    for (const Step& s : steps) {
        b->Addbubble("t", 20, s.kind);
        EXPECT_EQ(b->label()->color(), s.colour) << s.kind;
    }
}

TEST_F(WidgetsTest, BubbleTextSitsInsideThePicture) {
    Quillfen::SetScreen(1280, 800);
    engine::Held<TextBubble> b;
    Put(b).SetPosition(700, 200);
    b->Addbubble("Select the planet you want to explore", 20, 1);
    const engine::DisplayObject& picture = *b->GetChildAt(0);
    // The picture is centred on the bubble's position, while the text box is placed from the
    // picture's top left corner, its offsets and size scaled per axis.
    engine::Rect p = picture.GetBounds(nullptr), t = b->label()->GetBounds(nullptr);
    EXPECT_NEAR(p.x + p.width / 2, 700, 1e-9);
    EXPECT_NEAR(p.y + p.height / 2, 200, 1e-9);
    EXPECT_NEAR(t.x - p.x, 40 * Quillfen::myScaleX, 1e-9);
    EXPECT_NEAR(t.y - p.y, 20 * Quillfen::myScaleY, 1e-9);
    EXPECT_NEAR(t.width, 160 * Quillfen::myScaleX, 1e-9);
    EXPECT_NEAR(t.height, 80 * Quillfen::myScaleY, 1e-9);
    EXPECT_EQ(b->label()->hAlign(), engine::HAlign::Left);
}

TEST_F(WidgetsTest, BubbleCleanedUpWithItsTimerPendingStaysQuiet) {
    engine::Held<TextBubble> b;
    Put(b);
    b->Addbubble("bye", 20, 1);
    b->CleanUp();
    EXPECT_EQ(engine::Timers::Pending(), 0);
    EXPECT_FALSE(ResTexture::HasAtlas(ResTexture::commonUISpriteName));
    // Disposed with a timer still pending, as when the menu's tree goes: freed, and the timer
    // must not reach it.
    engine::Held<TextBubble> other;
    Put(other);
    other->Addbubble("later", 20, 1);
    other.Reset();
    Frames(6 * kSecond);
}

TEST_F(WidgetsTest, CircleKeepsItsShapeOnAWideScreen) {
    // Scaled per axis, 1440/960 = 1.5 against 640/640 = 1 would stretch the circle into an
    // ellipse.
    Quillfen::SetScreen(1440, 640);
    engine::Held<BtImage> c;
    Put(c, ResTexture::commonUISpriteName, "inter_com_ani_circle_001").SetPosition(300, 200);
    engine::Rect b = c->GetBounds(nullptr);
    EXPECT_DOUBLE_EQ(b.width, 200);
    EXPECT_DOUBLE_EQ(b.height, 200);
    EXPECT_DOUBLE_EQ(b.x + b.width / 2, 300);
    EXPECT_DOUBLE_EQ(b.y + b.height / 2, 200);
    // Turning keeps the centre where it is.
    c->SetRotation(0.7);
    b = c->GetBounds(nullptr);
    EXPECT_NEAR(b.x + b.width / 2, 300, 1e-9);
    EXPECT_NEAR(b.y + b.height / 2, 200, 1e-9);
    c->CleanUp();
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_TRUE(ResTexture::HasAtlas(ResTexture::commonUISpriteName))
        << "its owner releases the atlas";
}

TEST_F(WidgetsTest, BadgeSwitchesGradeAndReleasesTheCommonAtlas) {
    Quillfen::SetScreen(1920, 960);
    engine::Held<RankingImg> r;
    Put(r).SetPosition(10, 20);
    EXPECT_EQ(r->grade(), "mission_grade_s");
    // The badge starts on S, so S comes last: only after another grade can it show a real switch.
    struct Grade {
        void (RankingImg::*op)();
        const char* region;
    } grades[] = {{&RankingImg::RannkA, "mission_grade_a"},
                  {&RankingImg::RannkB, "mission_grade_b"},
                  {&RankingImg::RannkC, "mission_grade_c"},
                  {&RankingImg::RannkS, "mission_grade_s"}};
    for (const Grade& g : grades) {
        (r.get()->*g.op)();
        auto* picture = dynamic_cast<engine::Image*>(r->GetChildAt(0));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(Shows(picture->texture(), ResTexture::commonUISpriteName, g.region));
    }
    engine::Rect b = r->GetBounds(nullptr);
    EXPECT_DOUBLE_EQ(b.x, 10);
    EXPECT_DOUBLE_EQ(b.y, 20);
    // A 60 by 60 picture: 1920/960 = 2 across and 960/640 = 1.5 down give 120 by 90.
    EXPECT_DOUBLE_EQ(b.width, 60 * 2.0);
    EXPECT_DOUBLE_EQ(b.height, 60 * 1.5);
    r->CleanUp();
    EXPECT_FALSE(ResTexture::HasAtlas(ResTexture::commonUISpriteName));
    EXPECT_EQ(r->numChildren(), 0);
    r->CleanUp();  // the six badges each release it in turn
}

TEST_F(WidgetsTest, GalleryPictureFadesInTwentyFramesAndIsReused) {
    engine::Held<CgView> v;
    Put(v);
    EXPECT_EQ(v->alpha(), 0);
    EXPECT_EQ(v->numChildren(), 0);
    v->AddCg(0);
    const engine::Image* picture = v->picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->texture().SameBase(ResTexture::GetTexture("allPlanetCG")));
    // Twenty frames to full alpha is 0.05 a frame, so ten reach 0.5 and the removal below
    // interrupts a running fade.
    Frames(10);
    EXPECT_NEAR(v->alpha(), 0.5, 1e-9);
    v->RemoveCg();
    EXPECT_EQ(v->alpha(), 0);
    EXPECT_EQ(v->numChildren(), 0);
    Frames(3);
    EXPECT_EQ(v->alpha(), 0) << "the fade stopped";

    v->AddCg(1);
    EXPECT_EQ(v->picture(), picture) << "the same picture object";
    EXPECT_TRUE(picture->texture().SameBase(ResTexture::GetTexture("allStageCG")));
    Frames(19);
    EXPECT_LT(v->alpha(), 1);
    EXPECT_TRUE(v->fading());
    Frames(1);
    EXPECT_EQ(v->alpha(), 1);
    // Alpha is full at frame 20; one more frame is allowed for the fade to be reported over.
    Frames(1);
    EXPECT_FALSE(v->fading());

    v->CleanUp();
    EXPECT_EQ(v->picture(), nullptr);
    EXPECT_FALSE(ResTexture::HasTexture("allPlanetCG"));
    EXPECT_FALSE(ResTexture::HasTexture("allStageCG"));
}

TEST_F(WidgetsTest, GalleryPictureCoversTheScreen) {
    Quillfen::SetScreen(1280, 800);
    engine::Held<CgView> v;
    Put(v);
    v->AddCg(1);
    engine::Rect b = v->GetBounds(nullptr);
    EXPECT_DOUBLE_EQ(b.width, 1280);
    EXPECT_DOUBLE_EQ(b.height, 800);
}

}  // namespace
