// Places that must meet the generated art, on a 3:2 screen and a wider one: the set bar stands
// in the display slot of the menu frame's desk, the gallery pair in the middle of its bay, the
// status bar's pause button as far from the right edge as from the top, and the failure
// screen's tip is centred on its bubble's body.
#include <SDL_image.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "MenuFixture.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "gObject/GameStatus.h"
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

// ---- The status bar's pause button ----

struct ScreenSize {
    const char* name;
    int w, h;
};
void PrintTo(const ScreenSize& c, std::ostream* os) {
    *os << c.name;
}

class PauseButton : public DrawnAlone<GameStatus, ScreenSize> {};

// The button's ink as drawn, the bar alone on the stage: its gap to the right edge is the one
// above it, in design pixels.
TEST_P(PauseButton, KeepsAsWideAMarginToTheRightAsAboveIt) {
    const ScreenSize& c = GetParam();
    if (!engine::Assets::Exists("gameInterfaceAtlasTexture.png")) GTEST_SKIP() << "no art";
    Restart(true, c.w, c.h);
    Quillfen::SetScreen(c.w, c.h);
    screen = engine::Held<GameStatus>::Make();
    screen.AddTo(engine::App::GetStage());
    Frames(1);
    std::vector<uint32_t> px;
    ASSERT_TRUE(engine::App::ReadScreen(px));

    // Ink: what differs from the empty stage, in the top right corner where the button alone
    // stands.
    const uint32_t empty = px[size_t(c.h / 2) * c.w + c.w / 2];
    const auto [x0, y0, x1, y1] = InkIn(px, c.w, c.w * 3 / 4, 0, c.w, c.h / 4,
                                        [empty](uint32_t v) { return !Near(v, empty, 24); });
    ASSERT_GE(x1, 0) << "no button drawn";
    const engine::Rect b = screen->pauseBt()->GetBounds(nullptr);
    EXPECT_GE(x0, b.x - 1) << "ink x " << x0 << ".." << x1 << " outside " << Describe(b);
    EXPECT_GE(y0, b.y - 1) << "ink y " << y0 << ".." << y1 << " outside " << Describe(b);
    const double top = y0 / Quillfen::myScaleY;
    const double right = (c.w - 1 - x1) / Quillfen::myScaleX;
    EXPECT_NEAR(right, top, 1.5) << "ink x " << x0 << ".." << x1 << ", y " << y0 << ".." << y1;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PauseButton,
                         ::testing::Values(ScreenSize{"960x640", 960, 640},
                                           ScreenSize{"1136x640", 1136, 640},
                                           ScreenSize{"1280x800", 1280, 800}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                             return std::string(i.param.name);
                         });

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
