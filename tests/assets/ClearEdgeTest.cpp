// Every generated picture and atlas region ends clear at its edges: a glow, a shadow, a puff or
// anything else drawn translucent fades out inside its own picture instead of stopping in a
// straight line along an edge, where the game would show it cut square (where opaque ink may
// meet an edge is InkEdgeTest's). The pictures declared to fill the screen are opaque along
// their edges instead, and a piece declared to join its neighbour is left alone there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "DeclaredEdges.h"
#include "draw/Edges.h"

namespace {

// An edge pixel at least as opaque as the drawing kit's ink is ink (or ink's anti-aliased rim),
// and so is a fainter one with such a pixel at most kInkReach pixels inward from it.
constexpr int kInk = assetgen::kInk;
constexpr int kInkReach = 3;
// Faint pixels in a row along an edge that still pass: the tip of a thin stroke grazing it.
constexpr int kLongestFaintRun = 2;

using assetgen::Edge;
using assetgen::kEdges;
using assetgen::NameOf;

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

using assetgen::Bleed;
using assetgen::Cut;
using generated::Piece;

// Fails naming the piece, the edge, where the faint run starts and how strong it gets. An edge
// its drawing is declared cut by is opaque all along where it fills the screen, and goes
// unchecked where it joins a neighbour; ink may run into it otherwise, but soft things fade
// before it as at any edge.
void ExpectClearEdges(const Piece& piece) {
    const Cut cut = generated::CutOf(piece);
    const AlphaView view{static_cast<const uint8_t*>(piece.surface->pixels),
                         piece.surface->pitch,
                         piece.x,
                         piece.y,
                         piece.w,
                         piece.h};
    for (Edge edge : kEdges) {
        const bool cutHere = cut.On(edge);
        if (cutHere && cut.bleed == Bleed::Joined) continue;
        if (cutHere && cut.bleed == Bleed::Opaque) {
            int clear = 0;
            const bool across = edge == Edge::Top || edge == Edge::Bottom;
            for (int i = 0; i < (across ? piece.w : piece.h); ++i) {
                const int x = edge == Edge::Left ? 0 : edge == Edge::Right ? piece.w - 1 : i;
                const int y = edge == Edge::Top ? 0 : edge == Edge::Bottom ? piece.h - 1 : i;
                clear += view.At(x, y) < 255;
            }
            EXPECT_EQ(clear, 0) << piece.key << ": " << clear << " pixels not opaque along its "
                                << NameOf(edge) << " edge, though it is " << cut.why;
            continue;
        }
        const FaintRun run = LongestFaintRun(view, edge);
        EXPECT_LE(run.length, kLongestFaintRun)
            << piece.key << ": " << run.length << " faint pixels along its " << NameOf(edge)
            << " edge from " << run.at << " (alpha up to " << run.strongest
            << "): something soft there is cut by the edge";
    }
}

class GeneratedAtlasRegions : public testing::TestWithParam<generated::AtlasFiles> {};

TEST_P(GeneratedAtlasRegions, EndClearAtTheirEdges) {
    generated::ForEachRegion(GetParam(), ExpectClearEdges);
}

INSTANTIATE_TEST_SUITE_P(Assets, GeneratedAtlasRegions, testing::ValuesIn(generated::AllAtlases()),
                         generated::AtlasTestName);

class GeneratedPictureEdges : public testing::TestWithParam<std::string_view> {};

TEST_P(GeneratedPictureEdges, EndClearUnlessTheyFillTheScreen) {
    generated::WithPicture(GetParam(), ExpectClearEdges);
}

INSTANTIATE_TEST_SUITE_P(Assets, GeneratedPictureEdges, testing::ValuesIn(generated::AllPictures()),
                         generated::PictureTestName);

}  // namespace
