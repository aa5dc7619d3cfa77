// Wrapped text as drawn: a centred or right-aligned line stands where its ink says, not half a
// space off for the space it was broken after, and the lines break where they always did; a
// rim and a shadow go round the letters without moving them, made once per change of text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetNames.h"
#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 480, kH = 320;
constexpr double kBoxX = 40, kBoxY = 20, kBoxW = 400, kBoxH = 280;

struct Line {
    int x0, x1;  // the ink's columns, both included
};

struct LayoutCase {
    const char* name;
    const char* text;
    double size;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// A headless stage kW x kH with the built typeface, for the cases of Case.
template <class Case>
class TextStage : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        AppConfig config;
        config.headless = true;
        config.width = kW;
        config.height = kH;
        config.assetRoot = std::string(QF_BUILD_DIR) + "/assets";
        ASSERT_TRUE(App::Init(config));
        const std::string regular(AssetNames::fonts::arialRegular);
        if (!Assets::Exists(regular)) GTEST_SKIP() << "the fonts are not built";
        TextField::RegisterFont("Arial", regular, std::string(AssetNames::fonts::arialBold));
    }
    void TearDown() override { App::Shutdown(); }
};

class TextLayout : public TextStage<LayoutCase> {
  protected:
    // The lines of ink the text draws in white on black, top to bottom.
    std::vector<Line> Draw(HAlign align) {
        Stage& stage = App::GetStage();
        stage.RemoveAndDisposeChildren();
        auto& field = stage.AddChild(std::make_unique<TextField>(
            kBoxW, kBoxH, GetParam().text, "Arial", GetParam().size, 0xFFFFFF));
        field.SetPosition(kBoxX, kBoxY);
        field.SetHAlign(align);
        App::Step();
        std::vector<uint32_t> px;
        EXPECT_TRUE(App::ReadScreen(px));
        std::vector<Line> lines;
        bool inLine = false;
        for (int y = 0; y < kH; ++y) {
            int x0 = kW, x1 = -1;
            for (int x = 0; x < kW; ++x)
                if ((px[size_t(y) * kW + x] & 0xFF) > 96) x0 = std::min(x0, x), x1 = x;
            if (x1 < 0) {
                inLine = false;
                continue;
            }
            if (!inLine) lines.push_back({x0, x1});
            inLine = true;
            lines.back().x0 = std::min(lines.back().x0, x0);
            lines.back().x1 = std::max(lines.back().x1, x1);
        }
        return lines;
    }
};

TEST_P(TextLayout, EachLineStandsWhereItsAlignmentPutsIt) {
    const std::vector<Line> left = Draw(HAlign::Left);
    const std::vector<Line> centre = Draw(HAlign::Center);
    const std::vector<Line> right = Draw(HAlign::Right);
    ASSERT_GE(left.size(), 2u) << "the text wraps";
    // The library's own breaking sets the left-aligned text: the others break where it does.
    ASSERT_EQ(centre.size(), left.size());
    ASSERT_EQ(right.size(), left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        const int width = left[i].x1 - left[i].x0;
        EXPECT_NEAR(centre[i].x1 - centre[i].x0, width, 1) << "line " << i;
        EXPECT_NEAR(right[i].x1 - right[i].x0, width, 1) << "line " << i;
        // A glyph's side bearings keep its ink a pixel or two inside its advance.
        EXPECT_NEAR((centre[i].x0 + centre[i].x1 + 1) / 2.0, kBoxX + kBoxW / 2, 2) << "line " << i;
        EXPECT_NEAR(right[i].x1 + 1, kBoxX + kBoxW, 3) << "line " << i;
        EXPECT_NEAR(left[i].x0, kBoxX, 3) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextLayout,
    ::testing::Values(
        LayoutCase{"TwoLines", "Some missions suit some ships and weapons better.", 30},
        LayoutCase{"ThreeLinesOfShortWords",
                   "Planet one ahead, and its orbit is full of hats and coconuts.", 36},
        LayoutCase{"ANewLineAndTwoSpaces", "Carry on,\npilot: the  Nimbets are waiting for you.",
                   30},
        LayoutCase{"AWordLongerThanTheBox", "Nimbetsnimbetsnimbetsnimbets rescued", 40}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Rim and shadow ----

struct EdgeCase {
    const char* name;
    const char* text;
    double size, scale;
    HAlign align;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

// The box round the pixels of the screen that are ink.
struct Ink {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
};
template <class IsInk>
Ink InkOf(const std::vector<uint32_t>& px, IsInk ink) {
    Ink b;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (ink(px[size_t(y) * kW + x]))
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    return b;
}
int Red(uint32_t v) {
    return v >> 16 & 255;
}
int Green(uint32_t v) {
    return v >> 8 & 255;
}
int Blue(uint32_t v) {
    return v & 255;
}

// Rim and shadow in colours of their own, the letters white on black: green is the letters'
// alone, so it shows where they stand.
constexpr uint32_t kRim = 0xFF0000, kShadow = 0x800000FF;
constexpr double kRimWidth = 2, kShadowX = 2, kShadowY = 3;

class EdgedText : public TextStage<EdgeCase> {
  protected:
    // The case's text in a box at the stage's middle, drawn; its pixels in px.
    TextField& Show(std::vector<uint32_t>& px, bool edged) {
        const EdgeCase& c = GetParam();
        Stage& stage = App::GetStage();
        stage.RemoveAndDisposeChildren();
        const double w = 150, h = 50;
        auto& field = stage.AddChild(
            std::make_unique<TextField>(w, h, c.text, "Arial", c.size, 0xFFFFFF, true));
        field.SetScale(c.scale, c.scale);
        field.SetPosition((kW - w * c.scale) / 2, (kH - h * c.scale) / 2);
        field.SetHAlign(c.align);
        if (edged) {
            field.SetOutline(kRim, kRimWidth);
            field.SetShadow(kShadow, kShadowX, kShadowY);
        }
        App::Step();
        EXPECT_TRUE(App::ReadScreen(px));
        return field;
    }
};

TEST_P(EdgedText, RimAndShadowGoRoundTheLettersWithoutMovingThem) {
    const double s = GetParam().scale;
    std::vector<uint32_t> plain, edged;
    Show(plain, false);
    Show(edged, true);
    int moved = 0;
    for (size_t i = 0; i < plain.size(); ++i)
        if (std::abs(Green(plain[i]) - Green(edged[i])) > 2) ++moved;
    EXPECT_EQ(moved, 0) << "pixels of the letters moved or changed";

    const Ink letters = InkOf(plain, [](uint32_t v) { return Green(v) > 128; });
    const Ink rim = InkOf(edged, [](uint32_t v) { return Red(v) > 128 && Green(v) < 64; });
    const Ink shadow = InkOf(edged, [](uint32_t v) { return Blue(v) > 32 && Red(v) < 32; });
    ASSERT_GE(letters.x1, 0);
    ASSERT_GE(rim.x1, 0) << "no rim";
    ASSERT_GE(shadow.x1, 0) << "no shadow";
    // The rim reaches its width past the letters' inside on every side; the shadow lies under
    // the rimmed letters, moved right and down.
    const double reach = kRimWidth * s, slack = 1.5;
    EXPECT_NEAR(letters.x0 - rim.x0, reach, slack);
    EXPECT_NEAR(letters.y0 - rim.y0, reach, slack);
    EXPECT_NEAR(rim.x1 - letters.x1, reach, slack);
    EXPECT_NEAR(rim.y1 - letters.y1, reach, slack);
    EXPECT_NEAR(shadow.x1 - rim.x1, kShadowX * s, slack);
    EXPECT_NEAR(shadow.y1 - rim.y1, kShadowY * s, slack);
}

TEST_P(EdgedText, IsMadeOncePerChangeOfText) {
    std::vector<uint32_t> px;
    TextField& field = Show(px, true);
    const int made = Texture::MadeCount();
    for (int i = 0; i < 5; ++i) App::Step();
    field.SetPosition(field.x() + 3, field.y());
    App::Step();
    EXPECT_EQ(Texture::MadeCount(), made) << "made again without a change of text";
    field.SetText("X42");
    App::Step();
    App::Step();
    EXPECT_EQ(Texture::MadeCount(), made + 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, EdgedText,
                         ::testing::Values(EdgeCase{"OneLine", "Score:", 30, 1, HAlign::Center},
                                           EdgeCase{"OneLineScaled", "X05", 30, 2.5, HAlign::Left},
                                           EdgeCase{"Wrapped",
                                                    "Some missions suit some ships better.", 20, 1,
                                                    HAlign::Center}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
