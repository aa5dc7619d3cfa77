// Every generated picture and atlas region ends clear at its edges: a glow, a shadow, a puff or
// anything else drawn translucent fades out inside its own picture instead of stopping in a
// straight line along an edge, where the game would show it cut square. Opaque ink may run
// into an edge (a figure standing behind a panel, a ship's nose). The pictures that fill the
// screen are opaque along every edge instead, and the one stretched across it is left alone.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AssetNames.h"
#include "GeneratedFiles.h"
#include "engine/TextureAtlas.h"

namespace {

namespace N = AssetNames;
using generated::LoadPng;
using generated::Surface;

// An edge pixel at least this opaque is ink (or ink's anti-aliased rim), and so is a fainter
// one with such a pixel at most kInkReach pixels inward from it.
constexpr int kInk = 200;
constexpr int kInkReach = 3;
// Faint pixels in a row along an edge that still pass: the tip of a thin stroke grazing it.
constexpr int kLongestFaintRun = 2;

enum class Edge { Top, Bottom, Left, Right };
constexpr std::array kEdges{Edge::Top, Edge::Bottom, Edge::Left, Edge::Right};

const char* NameOf(Edge e) {
    switch (e) {
        case Edge::Top:
            return "top";
        case Edge::Bottom:
            return "bottom";
        case Edge::Left:
            return "left";
        case Edge::Right:
            return "right";
    }
    return "?";
}

// The alpha of a w x h rectangle of RGBA32 pixels.
struct AlphaView {
    const uint8_t* pixels;
    int pitch, x0, y0, w, h;
    int At(int x, int y) const { return pixels[(y0 + y) * pitch + (x0 + x) * 4 + 3]; }
};

struct FaintRun {
    int length = 0, at = 0, strongest = 0;
};

// The longest run of faint pixels along one edge: some alpha, but less than ink's, with no ink
// just inward of it.
FaintRun LongestFaintRun(const AlphaView& v, Edge edge) {
    const bool across = edge == Edge::Top || edge == Edge::Bottom;
    const int length = across ? v.w : v.h, depth = across ? v.h : v.w;
    auto alpha = [&](int along, int inward) {
        switch (edge) {
            case Edge::Top:
                return v.At(along, inward);
            case Edge::Bottom:
                return v.At(along, v.h - 1 - inward);
            case Edge::Left:
                return v.At(inward, along);
            case Edge::Right:
                return v.At(v.w - 1 - inward, along);
        }
        return 0;
    };
    FaintRun longest, current;
    for (int i = 0; i < length; ++i) {
        const int a = alpha(i, 0);
        bool inked = false;
        for (int k = 0; k <= kInkReach && k < depth; ++k) inked = inked || alpha(i, k) >= kInk;
        if (a == 0 || inked) {
            current = {};
            continue;
        }
        if (current.length == 0) current.at = i;
        ++current.length;
        current.strongest = std::max(current.strongest, a);
        if (current.length > longest.length) longest = current;
    }
    return longest;
}

// ---------------------------------------------------------------- the check on small cases

// Rows of alpha (one character a pixel: '.' clear, '1'..'9' faint, '#' opaque).
std::vector<uint8_t> Pixels(const std::vector<std::string>& rows) {
    std::vector<uint8_t> out;
    for (const std::string& row : rows) {
        for (char c : row) {
            const int a = c == '.' ? 0 : c == '#' ? 255 : (c - '0') * 18;
            out.insert(out.end(), {0, 0, 0, uint8_t(a)});
        }
    }
    return out;
}

struct EdgeCase {
    std::string name;
    std::vector<std::string> rows;
    int topRun;  // the longest faint run the top edge should show
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class FaintEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(FaintEdges, AreTheRunsOfFaintPixelsWithoutInkBehindThem) {
    const EdgeCase& c = GetParam();
    const std::vector<uint8_t> px = Pixels(c.rows);
    const int w = int(c.rows[0].size()), h = int(c.rows.size());
    EXPECT_EQ(LongestFaintRun({px.data(), w * 4, 0, 0, w, h}, Edge::Top).length, c.topRun);
}

const EdgeCase kEdgeCases[] = {
    // A glow whose falloff goes on past the edge: what the check is for.
    {"GlowCutByTheEdge", {"22333322", "33444433", "44555544", "........"}, 8},
    {"GlowFadedBeforeTheEdge", {"........", "11111111", "22333322", "........"}, 0},
    // Ink running into the edge: its anti-aliased sides are single faint pixels.
    {"InkRunningIntoTheEdge", {"..4##4..", "..4##4..", "..4##4..", "........"}, 1},
    {"InkARowInward", {"13333331", "########", "........", "........"}, 0},
    {"InkThreeRowsInward", {"11111111", "22222222", "33333333", "########"}, 0},
    {"InkTooFarInward", {"11111111", "22222222", "33333333", "44444444", "########"}, 8},
    // A thin stroke's tip grazing the edge is too short a run to count.
    {"StrokeTipGrazingIt", {"...33...", "..3443..", "........", "........"}, 2},
    {"FaintRunBesideInk", {"33###333", "..###...", "........", "........"}, 3},
};

INSTANTIATE_TEST_SUITE_P(Check, FaintEdges, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                             return info.param.name;
                         });

// ---------------------------------------------------------------- every generated picture

// Edges that go on past the picture on purpose: those of a picture filling the screen, which
// are opaque or the screen behind would show, and those of a picture stretched so far that
// they never show.
enum class Bleed { Opaque, Stretched };

struct FullBleed {
    std::vector<std::string_view> names;
    std::vector<Edge> edges;
    Bleed bleed;
    const char* why;
};

const std::vector<FullBleed>& FullBleeds() {
    namespace P = N::pictures;
    static const std::vector<FullBleed> list = [] {
        const std::vector<Edge> all(kEdges.begin(), kEdges.end());
        std::vector<std::string_view> desktopPages(N::desktop::all.begin(), N::desktop::all.end());
        std::erase(desktopPages, N::desktop::windowIcon);
        return std::vector<FullBleed>{
            {{P::logo, P::mainMenuBG, P::gameMenuBG, P::menuScreenBG, P::goodEnding, P::badEnding,
              P::allPlanetCG, P::allStageCG},
             all,
             Bleed::Opaque,
             "a background or a story picture filling the screen"},
            {{P::tutorialPages.begin(), P::tutorialPages.end()},
             all,
             Bleed::Opaque,
             "a tutorial page filling the screen"},
            {desktopPages, all, Bleed::Opaque, "a tutorial page filling the screen"},
            {{P::firstStrips.begin(), P::firstStrips.end()},
             all,
             Bleed::Opaque,
             "half of a universe's scrolling strip, its ends joining the other half's"},
            {{P::secondStrips.begin(), P::secondStrips.end()},
             all,
             Bleed::Opaque,
             "half of a universe's scrolling strip, its ends joining the other half's"},
            {{N::laser::wp_atk_laser_tail},
             {Edge::Left, Edge::Right},
             Bleed::Stretched,
             "one slice of the beam, stretched across the screen from under the muzzle"},
        };
    }();
    return list;
}

const FullBleed* BleedOf(std::string_view name, Edge edge) {
    for (const FullBleed& f : FullBleeds())
        if (std::find(f.names.begin(), f.names.end(), name) != f.names.end() &&
            std::find(f.edges.begin(), f.edges.end(), edge) != f.edges.end())
            return &f;
    return nullptr;
}

// Fails naming the picture, the edge, where the faint run starts and how strong it gets.
void ExpectClearEdges(const SDL_Surface& sheet, const std::string& label, std::string_view name,
                      int x0, int y0, int w, int h) {
    const AlphaView view{static_cast<const uint8_t*>(sheet.pixels), sheet.pitch, x0, y0, w, h};
    for (Edge edge : kEdges) {
        const FullBleed* bleed = BleedOf(name, edge);
        if (bleed && bleed->bleed == Bleed::Stretched) continue;
        if (bleed) {
            int clear = 0;
            for (int i = 0; i < (edge == Edge::Top || edge == Edge::Bottom ? w : h); ++i) {
                const int x = edge == Edge::Left ? 0 : edge == Edge::Right ? w - 1 : i;
                const int y = edge == Edge::Top ? 0 : edge == Edge::Bottom ? h - 1 : i;
                clear += view.At(x, y) < 255;
            }
            EXPECT_EQ(clear, 0) << label << ": " << clear << " pixels not opaque along its "
                                << NameOf(edge) << " edge, though it is " << bleed->why;
            continue;
        }
        const FaintRun run = LongestFaintRun(view, edge);
        EXPECT_LE(run.length, kLongestFaintRun)
            << label << ": " << run.length << " faint pixels along its " << NameOf(edge)
            << " edge from " << run.at << " (alpha up to " << run.strongest
            << "): something soft there is cut by the edge";
    }
}

struct AtlasCase {
    std::string stem, atlas, descriptor;
};

void PrintTo(const AtlasCase& c, std::ostream* os) {
    *os << c.stem;
}

std::vector<AtlasCase> AllAtlases() {
    std::vector<AtlasCase> out;
    for (const N::Atlas& a : N::atlases)
        out.push_back({std::string(a.stem), std::string(a.atlas), std::string(a.descriptor)});
    return out;
}

class GeneratedAtlasRegions : public testing::TestWithParam<AtlasCase> {};

TEST_P(GeneratedAtlasRegions, EndClearAtTheirEdges) {
    const AtlasCase& c = GetParam();
    const std::optional<std::string> xml = generated::ReadText(c.descriptor + ".xml");
    ASSERT_TRUE(xml) << c.descriptor << " is missing";
    const std::optional<std::vector<engine::AtlasRegion>> regions =
        engine::TextureAtlas::ParseDescriptor(*xml);
    ASSERT_TRUE(regions) << c.descriptor << " does not parse";
    const Surface sheet = LoadPng(c.atlas + ".png");
    ASSERT_TRUE(sheet) << IMG_GetError();
    for (const engine::AtlasRegion& r : *regions) {
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= sheet->w && r.y + r.height <= sheet->h)
            << r.name << " lies outside its sheet";
        ExpectClearEdges(*sheet, c.stem + "/" + r.name, r.name, r.x, r.y, r.width, r.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, GeneratedAtlasRegions, testing::ValuesIn(AllAtlases()),
                         [](const testing::TestParamInfo<AtlasCase>& info) {
                             return info.param.stem;
                         });

class GeneratedPictureEdges : public testing::TestWithParam<std::string_view> {};

TEST_P(GeneratedPictureEdges, EndClearUnlessTheyFillTheScreen) {
    const std::string name(GetParam());
    const Surface png = LoadPng(name + ".png");
    ASSERT_TRUE(png) << IMG_GetError();
    ExpectClearEdges(*png, name, GetParam(), 0, 0, png->w, png->h);
}

INSTANTIATE_TEST_SUITE_P(Assets, GeneratedPictureEdges,
                         testing::ValuesIn(N::detail::Join(N::pictures::all, N::desktop::all)),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

}  // namespace
