// Places that must meet the generated art, on a 3:2 screen and a wider one: the set bar stands
// in the display slot of the menu frame's desk, the gallery pair in the middle of its bay, the
// round buttons of the status bar, the pause panel, the results desk and the failure screen
// are drawn whole as their touch areas and stand in their rows, and the failure screen's tip is
// centred on its bubble's body.
#include <SDL_image.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "MenuFixture.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "gObject/GameStatus.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/TalkingBubbleBig.h"
#include "gScreen/GameMenu.h"
#include "gScreen/MissionFailed.h"
#include "tools/assetgen/ui/MenuFrame.h"

namespace {

namespace frame = assetgen::ui::menuFrame;

std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
           " x " + std::to_string(r.height) + ")";
}

// Each colour channel of a within tolerance of b's.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > tolerance) return false;
    return true;
}

// The box round the pixels of [left, right) x [top, bottom) on a screen w wide that are ink;
// x1 is -1 when none is.
struct InkBox {
    int x0, y0, x1, y1;
};
template <class IsInk>
InkBox InkIn(const std::vector<uint32_t>& px, int w, int left, int top, int right, int bottom,
             IsInk ink) {
    InkBox b{right, bottom, -1, -1};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (!ink(px[size_t(y) * w + x])) continue;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    return b;
}

// One object of the generated art drawn alone on a screen of the case's size, with its labels'
// typeface; cleaned up at the end.
template <class Shown, class Case>
class DrawnAlone : public MenuFixture, public ::testing::WithParamInterface<Case> {
  protected:
    bool RealArt() const override { return true; }
    void SetUp() override {
        MenuFixture::SetUp();
        namespace fonts = AssetNames::fonts;
        engine::TextField::RegisterFont(std::string(fonts::arialFace),
                                        std::string(fonts::arialRegular),
                                        std::string(fonts::arialBold));
    }
    void TearDown() override {
        if (screen) {
            screen->CleanUp();
            screen.Reset();
        }
        MenuFixture::TearDown();
    }
    engine::Held<Shown> screen;
};

// ---- The set bar ----

struct SetBarCase {
    const char* name;
    int w, h;
    bool selectPage;
};
void PrintTo(const SetBarCase& c, std::ostream* os) {
    *os << c.name;
}

struct Placed {
    const char* name;
    const engine::DisplayObject* object;
};

class SetBar : public MenuFixture, public ::testing::WithParamInterface<SetBarCase> {
  protected:
    bool RealArt() const override { return true; }
    // Each object shown, inside box, each one to the right of the one before.
    static void ExpectInOrderInside(const engine::Rect& box, std::initializer_list<Placed> items) {
        double left = box.x;
        for (const Placed& item : items) {
            SCOPED_TRACE(item.name);
            ASSERT_TRUE(Seen(item.object));
            const engine::Rect b = item.object->GetBounds(nullptr);
            const double eps = 1e-9;
            EXPECT_GE(b.x, left - eps) << Describe(b) << " in " << Describe(box);
            EXPECT_GE(b.y, box.y - eps) << Describe(b) << " in " << Describe(box);
            EXPECT_LE(b.Right(), box.Right() + eps) << Describe(b) << " in " << Describe(box);
            EXPECT_LE(b.Bottom(), box.Bottom() + eps) << Describe(b) << " in " << Describe(box);
            left = b.Right();
        }
    }
    engine::Held<GameMenu> menu;
};

TEST_P(SetBar, ArrowsAndNumberStandInTheDeskSlotInOrder) {
    const SetBarCase& c = GetParam();
    if (!engine::Assets::Exists("menuScreenBG.png")) GTEST_SKIP() << "the art is not built";
    Quillfen::SetScreen(c.w, c.h);
    menu = engine::Held<GameMenu>::Make();
    Show(menu);
    menu->LoadScreen();
    menu->Initialize();
    if (c.selectPage) {
        Tap(menu->planetButton(1));
        Tap(menu->missionButton(1));
    }
    ASSERT_EQ(menu->currentPage(), c.selectPage ? "select" : "planet");

    // Inside the slot's inner rim line, on the screen as the frame picture is stretched.
    const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
    const double inset = frame::kSetSlotRimInset + 1;
    const engine::Rect slot{(frame::kSetSlot.x + inset) * sx, (frame::kSetSlot.y + inset) * sy,
                            (frame::kSetSlot.w - 2 * inset) * sx,
                            (frame::kSetSlot.h - 2 * inset) * sy};
    ExpectInOrderInside(slot, {{"previous arrow", menu->prevButton()},
                               {"set number", menu->setNumberLabel()},
                               {"next arrow", menu->nextButton()}});
}

INSTANTIATE_TEST_SUITE_P(Pages, SetBar,
                         ::testing::Values(SetBarCase{"planets_960x640", 960, 640, false},
                                           SetBarCase{"planets_1136x640", 1136, 640, false},
                                           SetBarCase{"select_960x640", 960, 640, true},
                                           SetBarCase{"select_1136x640", 1136, 640, true}),
                         [](const ::testing::TestParamInfo<SetBarCase>& i) {
                             return std::string(i.param.name);
                         });

// The two gallery buttons stand side by side in the middle of the top bar's bay, on every page.
class GalleryBay : public SetBar {};

TEST_P(GalleryBay, BothButtonsStandCentredInTheTopBarsBay) {
    const SetBarCase& c = GetParam();
    if (!engine::Assets::Exists("menuScreenBG.png")) GTEST_SKIP() << "the art is not built";
    Quillfen::SetScreen(c.w, c.h);
    menu = engine::Held<GameMenu>::Make();
    Show(menu);
    menu->LoadScreen();
    menu->Initialize();
    const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
    const engine::Rect bay{frame::kGalleryBay.x * sx, frame::kGalleryBay.y * sy,
                           frame::kGalleryBay.w * sx, frame::kGalleryBay.h * sy};
    ExpectInOrderInside(bay, {{"first gallery button", menu->galleryButton(0)},
                              {"second gallery button", menu->galleryButton(1)}});
    const engine::Rect first = menu->galleryButton(0)->GetBounds(nullptr);
    const engine::Rect second = menu->galleryButton(1)->GetBounds(nullptr);
    EXPECT_NEAR((first.x + second.Right()) / 2, bay.x + bay.width / 2, 0.5 * sx)
        << Describe(first) << " and " << Describe(second) << " in " << Describe(bay);
    EXPECT_NEAR((first.y + first.Bottom()) / 2, bay.y + bay.height / 2, 0.5 * sy);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryBay,
                         ::testing::Values(SetBarCase{"960x640", 960, 640, false},
                                           SetBarCase{"1136x640", 1136, 640, false}),
                         [](const ::testing::TestParamInfo<SetBarCase>& i) {
                             return std::string(i.param.name);
                         });

// ---- The round buttons ----

struct ScreenSize {
    const char* name;
    int w, h;
};
void PrintTo(const ScreenSize& c, std::ostream* os) {
    *os << c.name;
}

// Whether a touch at (x, y) on the stage lands on b.
bool Hits(const engine::DisplayObject& b, double x, double y) {
    for (const engine::DisplayObject* o = engine::App::GetStage().HitTest({x, y}, true); o;
         o = o->parent())
        if (o == &b) return true;
    return false;
}

// The round buttons of the status bar, the pause panel, the results desk and the failure screen,
// drawn with the generated art: each button's picture is the button, so its touch area is what
// the player sees, and each row stands where its screen puts it.
template <class Shown>
class RoundButtons : public DrawnAlone<Shown, ScreenSize> {
  protected:
    void Start() {
        const ScreenSize& c = this->GetParam();
        this->Restart(true, c.w, c.h);
        Quillfen::SetScreen(c.w, c.h);
    }
    // The ink of each button as drawn, in screen pixels: what differs between the screen drawn
    // with the buttons and without them. Each button's ink fills its bounds, and a touch just
    // past it misses it.
    std::vector<InkBox> InkOf(std::initializer_list<engine::Button*> buttons) {
        const ScreenSize& c = this->GetParam();
        std::vector<uint32_t> with, without;
        this->Frames(1);
        EXPECT_TRUE(engine::App::ReadScreen(with));
        for (engine::Button* b : buttons) b->SetVisible(false);
        this->Frames(1);
        EXPECT_TRUE(engine::App::ReadScreen(without));
        for (engine::Button* b : buttons) b->SetVisible(true);
        std::vector<InkBox> inks;
        for (engine::Button* b : buttons) {
            const engine::Rect r = b->GetBounds(nullptr);
            const int margin = 6;
            const int left = std::max(0, int(r.x) - margin), top = std::max(0, int(r.y) - margin);
            const int right = std::min(c.w, int(r.Right()) + margin);
            const int bottom = std::min(c.h, int(r.Bottom()) + margin);
            InkBox box{right, bottom, -1, -1};
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const size_t i = size_t(y) * c.w + x;
                    if (Near(with[i], without[i], 2)) continue;
                    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x),
                           std::max(box.y1, y)};
                }
            inks.push_back(box);
            const std::string where = "ink x " + std::to_string(box.x0) + ".." +
                                      std::to_string(box.x1) + ", y " + std::to_string(box.y0) +
                                      ".." + std::to_string(box.y1) + " for " + Describe(r);
            EXPECT_GE(box.x1, 0) << "no button drawn in " << Describe(r);
            EXPECT_NEAR(box.x0, r.x, kSlack) << where;
            EXPECT_NEAR(box.y0, r.y, kSlack) << where;
            EXPECT_NEAR(box.x1 + 1, r.Right(), kSlack) << where;
            EXPECT_NEAR(box.y1 + 1, r.Bottom(), kSlack) << where;
            const double midY = (box.y0 + box.y1 + 1) / 2.0;
            EXPECT_TRUE(Hits(*b, box.x1 - 1, midY)) << where;
            EXPECT_FALSE(Hits(*b, box.x1 + 1 + kSlack + 0.5, midY)) << where;
            EXPECT_FALSE(Hits(*b, box.x0 - kSlack - 0.5, midY)) << where;
        }
        return inks;
    }
    // Device pixels between a picture's bounds and its ink as drawn: a stretched picture is put
    // on whole pixels.
    static constexpr double kSlack = 2;
    // Design pixels from device pixels.
    static double X(double x) { return x / Quillfen::myScaleX; }
    static double Y(double y) { return y / Quillfen::myScaleY; }
    // The middle of an ink box, in design pixels.
    static double MidX(const InkBox& b) { return X((b.x0 + b.x1 + 1) / 2.0); }
    static double MidY(const InkBox& b) { return Y((b.y0 + b.y1 + 1) / 2.0); }
    // The slack in design pixels.
    static double SlackX() { return kSlack / Quillfen::myScaleX; }
    static double SlackY() { return kSlack / Quillfen::myScaleY; }
};

class StatusBarButtons : public RoundButtons<GameStatus> {};

// The pause button ends 9 design px inside the right edge, 15 below the top; the panel's
// continue button stands under the middle of the PAUSE title, retry and menu level with it.
TEST_P(StatusBarButtons, PauseButtonClearOfTheEdgeAndThePanelsRowUnderItsTitle) {
    if (!engine::Assets::Exists("gameInterfaceAtlasTexture.png")) GTEST_SKIP() << "no art";
    Start();
    screen = engine::Held<GameStatus>::Make();
    screen.AddTo(engine::App::GetStage());
    const InkBox pause = InkOf({screen->pauseBt()})[0];
    EXPECT_NEAR(960 - X(pause.x1 + 1), 9, SlackX());
    EXPECT_NEAR(Y(pause.y0), 15, SlackY());

    Tap(screen->pauseBt());
    ASSERT_TRUE(screen->panelShown());
    const std::vector<InkBox> row =
        InkOf({screen->retryBt(), screen->continueBt(), screen->menuBt()});
    const engine::Rect title = screen->pausedTxtImg()->GetBounds(nullptr);
    EXPECT_NEAR(MidX(row[1]), X(title.x + title.width / 2), SlackX());
    EXPECT_NEAR(MidY(row[0]), MidY(row[2]), SlackY());
    EXPECT_NEAR(MidY(row[1]), MidY(row[0]) + 2, SlackY());
}

class ResultsDeskButtons : public RoundButtons<GoodEndingScreen> {};

// Restart, next and menu centred at x 325, 450 and 575 along the desk, at y 580.
TEST_P(ResultsDeskButtons, StandCentredOnTheirPlacesAlongTheDesk) {
    if (!engine::Assets::Exists("goodEnding.png")) GTEST_SKIP() << "no art";
    Start();
    engine::TextField::RegisterFont(std::string(AssetNames::fonts::impactFace),
                                    std::string(AssetNames::fonts::impact),
                                    std::string(AssetNames::fonts::impact));
    screen = engine::Held<GoodEndingScreen>::Make(1, 2);
    screen.AddTo(engine::App::GetStage());
    screen->AddScreen(100, 0, 50, 100, 10);
    Frames(70);
    const std::vector<InkBox> row =
        InkOf({screen->restartButton(), screen->nextButton(), screen->menuButton()});
    const double centres[3] = {325, 450, 575};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(MidX(row[size_t(i)]), centres[i], SlackX());
        EXPECT_NEAR(MidY(row[size_t(i)]), 580, SlackY());
    }
}

class FailureButtons : public RoundButtons<MissionFailed> {};

// Retry 40 design px from the left edge, menu 24 px to its right, both ending at y 612.
TEST_P(FailureButtons, StandSideBySideNearTheBottomLeft) {
    if (!engine::Assets::Exists("badEnding.png")) GTEST_SKIP() << "no art";
    Start();
    screen = engine::Held<MissionFailed>::Make(0);
    screen.AddTo(engine::App::GetStage());
    screen->AddScreen();
    for (int f = 0; f < 60 && !screen->bubble()->done(); ++f) Frames(1);
    ASSERT_TRUE(screen->bubble()->done());
    const std::vector<InkBox> row = InkOf({screen->retryButton(), screen->menuButton()});
    EXPECT_NEAR(X(row[0].x0), 40, SlackX());
    EXPECT_NEAR(X(row[1].x0) - X(row[0].x1 + 1), 24, SlackX());
    for (const InkBox& b : row) EXPECT_NEAR(Y(b.y1 + 1), 612, SlackY());
}

const auto kButtonSizes =
    ::testing::Values(ScreenSize{"960x640", 960, 640}, ScreenSize{"480x320", 480, 320},
                      ScreenSize{"1136x640", 1136, 640}, ScreenSize{"1280x800", 1280, 800});
const auto kSizeName = [](const ::testing::TestParamInfo<ScreenSize>& i) {
    return std::string(i.param.name);
};
INSTANTIATE_TEST_SUITE_P(Sizes, StatusBarButtons, kButtonSizes, kSizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, ResultsDeskButtons, kButtonSizes, kSizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, FailureButtons, kButtonSizes, kSizeName);

// ---- The failure screen's tip ----

struct TipCase {
    const char* name;
    int w, h;
    int tip;
};
void PrintTo(const TipCase& c, std::ostream* os) {
    *os << c.name;
}

// Extent of the opaque body of a picture: down its middle column and along the row through
// the middle of that, which the bubble's tail (low on its right) does not reach.
struct Body {
    double left, top, right, bottom;
    int w, h;
};
std::optional<Body> BodyOf(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    auto opaque = [s](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            y * s->pitch);
        return (row[x] >> 24) >= 128;
    };
    Body b{-1, -1, -1, -1, s->w, s->h};
    for (int y = 0; y < s->h; ++y)
        if (opaque(s->w / 2, y)) {
            if (b.top < 0) b.top = y;
            b.bottom = y + 1;
        }
    const int mid = static_cast<int>((b.top + b.bottom) / 2);
    for (int x = 0; b.top >= 0 && x < s->w; ++x)
        if (opaque(x, mid)) {
            if (b.left < 0) b.left = x;
            b.right = x + 1;
        }
    SDL_FreeSurface(s);
    if (b.top < 0 || b.left < 0) return std::nullopt;
    return b;
}

class FailureTip : public DrawnAlone<MissionFailed, TipCase> {};

// The text field's box, and the ink of the tip as drawn, centred on the body both ways.
TEST_P(FailureTip, CentredOnTheBubblesBody) {
    const TipCase& c = GetParam();
    if (!engine::Assets::Exists("bigBubble.png")) GTEST_SKIP() << "the art is not built";
    const std::optional<Body> body = BodyOf((root / "assets" / "bigBubble.png").string());
    ASSERT_TRUE(body);
    Restart(true, c.w, c.h);
    Quillfen::SetScreen(c.w, c.h);
    engine::Random::SetSource([&] { return (c.tip + 0.5) / TalkingBubbleBig::kTipCount; });
    screen = engine::Held<MissionFailed>::Make(0);
    screen.AddTo(engine::App::GetStage());
    screen->AddScreen();
    const TalkingBubbleBig& bubble = *screen->bubble();
    for (int f = 0; f < 60 && !bubble.done(); ++f) Frames(1);
    ASSERT_TRUE(bubble.done());
    Frames(1);
    ASSERT_EQ(bubble.text()->text(), TalkingBubbleBig::kTips[c.tip]);

    const engine::Rect p = bubble.picture()->GetBounds(nullptr);
    const double kx = p.width / body->w, ky = p.height / body->h;
    const double bodyX = p.x + (body->left + body->right) / 2 * kx;
    const double bodyY = p.y + (body->top + body->bottom) / 2 * ky;
    const engine::Rect t = bubble.text()->GetBounds(nullptr);
    EXPECT_NEAR(t.x + t.width / 2, bodyX, 1.0);
    EXPECT_NEAR(t.y + t.height / 2, bodyY, 1.0);

    // The ink: pixels of the tip's brown within its box.
    std::vector<uint32_t> px;
    ASSERT_TRUE(engine::App::ReadScreen(px));
    const uint32_t ink = bubble.text()->color();
    const auto [x0, y0, x1, y1] =
        InkIn(px, c.w, int(t.x), int(t.y), int(t.Right()), int(t.Bottom()),
              [ink](uint32_t v) { return Near(v, ink, 12); });
    ASSERT_GE(x1, 0) << "no ink in the bubble";
    // Design px: ink is not the line's box (side bearings, descenders).
    const double slack = 3;
    EXPECT_NEAR((x0 + x1 + 1) / 2.0, bodyX, slack * Quillfen::myScaleX)
        << "ink x " << x0 << ".." << x1;
    EXPECT_NEAR((y0 + y1 + 1) / 2.0, bodyY, slack * Quillfen::myScaleY)
        << "ink y " << y0 << ".." << y1;
}

// The shortest tip (two lines) and the longest (three).
INSTANTIATE_TEST_SUITE_P(Tips, FailureTip,
                         ::testing::Values(TipCase{"short_960x640", 960, 640, 12},
                                           TipCase{"long_960x640", 960, 640, 0},
                                           TipCase{"short_1136x640", 1136, 640, 12},
                                           TipCase{"long_1136x640", 1136, 640, 0}),
                         [](const ::testing::TestParamInfo<TipCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
