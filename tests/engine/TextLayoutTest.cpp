// Wrapped text as drawn: a centred or right-aligned line stands where its ink says, not half a
// space off for the space it was broken after, and the lines break where they always did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetNames.h"
#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Stage.h"
#include "engine/TextField.h"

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

class TextLayout : public ::testing::TestWithParam<LayoutCase> {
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

}  // namespace
