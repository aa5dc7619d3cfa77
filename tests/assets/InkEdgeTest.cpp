// Every generated picture and atlas region ends inside its picture with its outline whole: no
// ink on an edge its drawing is not declared cut by, where the game would show a fill running
// into the edge with no outline there, or a round shape flattened on it. Where the game
// stretches a picture, a fainter rim on an edge across the stretch is ink too: it is shown as
// wide as the stretch, a flat end. The declarations are the generator's own, made where each
// piece is registered.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DeclaredEdges.h"
#include "draw/Edges.h"

namespace {

using assetgen::Cut;
using assetgen::Edge;
using assetgen::EdgeInk;
using assetgen::kEdges;
using assetgen::NameOf;
using assetgen::Stretch;
using generated::Piece;

// ---------------------------------------------------------------- the check on small cases

// Rows of alpha, one character a pixel: '.' clear, '1'..'9' partly covered (the kit's ink
// threshold lies between '7' and '8', and between '1' and '2' across a stretch of five), '#'
// opaque.
struct InkCase {
    std::string name;
    std::vector<std::string> rows;
    std::array<int, 4> inked;  // ink pixels on the top, bottom, left and right edges
    Stretch stretch = {};      // as the game shows the picture
};

void PrintTo(const InkCase& c, std::ostream* os) {
    *os << c.name;
}

int AlphaOf(char c) {
    return c == '.' ? 0 : c == '#' ? 255 : (c - '0') * 255 / 9;
}

class InkOnEdges : public testing::TestWithParam<InkCase> {};

TEST_P(InkOnEdges, CountsWhatIsOpaqueOnTheOutermostPixelsAsTheGameShowsThem) {
    const InkCase& c = GetParam();
    const int w = int(c.rows[0].size()), h = int(c.rows.size());
    const std::array<EdgeInk, 4> ink = assetgen::InkOnEdges(
        w, h, [&](int x, int y) { return AlphaOf(c.rows[size_t(y)][size_t(x)]); }, c.stretch);
    for (Edge e : kEdges) EXPECT_EQ(ink[size_t(e)].pixels, c.inked[size_t(e)]) << NameOf(e);
}

const InkCase kInkCases[] = {
    {"ShapeInside", {"......", ".####.", ".####.", "......"}, {0, 0, 0, 0}},
    // The anti-aliased rim of an outline ending half a pixel inside: whole, so not ink.
    {"OutlineEndingHalfAPixelInside", {".5555.", "5####5", "5####5", ".5555."}, {0, 0, 0, 0}},
    // A fill running into the bottom edge with no outline there: cut.
    {"FillRunningIntoTheEdge", {"......", ".####.", ".####.", ".####."}, {0, 4, 0, 0}},
    // A round shape flattened on the left edge.
    {"RoundShapeFlattened", {"......", "##....", "###...", "##....", "......"}, {0, 0, 3, 0}},
    // One inked pixel is one too many: a hand's tip cut by the edge.
    {"TipOnTheEdge", {"..#...", ".###..", ".###..", "......"}, {1, 0, 0, 0}},
    {"MostlyCoveredPixel", {"..8...", ".###..", "......", "......"}, {1, 0, 0, 0}},
    {"BarelyCoveredPixel", {"..7...", ".###..", "......", "......"}, {0, 0, 0, 0}},
    // A glow faded out before the edge is no ink, however far it reaches.
    {"GlowReachingTheEdge", {"123321", "234432", "234432", "123321"}, {0, 0, 0, 0}},
    {"EveryEdge", {"######", "#....#", "######"}, {6, 6, 3, 3}},
    // A rim two thirds covered on the sides: whole at its size, a flat end five times as wide.
    {"FaintSidesAtTheirSize", {"......", "6###..", "6####6", "......"}, {0, 0, 0, 0}},
    {"FaintSidesStretchedFiveTimes",
     {"......", "6###..", "6####6", "......"},
     {0, 0, 2, 1},
     {.x = 5}},
    {"BarelyCoveredStretchedFiveTimes",
     {"......", "1###..", "2####.", "......"},
     {0, 0, 1, 0},
     {.x = 5}},
    // A stretch sideways widens the side edges only; one downward the top and bottom only.
    {"StretchSidewaysLeavesTopAndBottom", {"..66..", "6####6", "..66.."}, {0, 0, 1, 1}, {.x = 5}},
    {"StretchDownwardLeavesTheSides", {"..66..", "6####6", "..66.."}, {2, 2, 0, 0}, {.y = 5}},
    // Squeezed, it keeps the level it has at its size.
    {"Squeezed", {"..8...", ".###..", "7###..", "......"}, {1, 0, 0, 0}, {.x = 0.5, .y = 0.5}},
};

INSTANTIATE_TEST_SUITE_P(Check, InkOnEdges, testing::ValuesIn(kInkCases),
                         [](const testing::TestParamInfo<InkCase>& info) {
                             return info.param.name;
                         });

// ---------------------------------------------------------------- every generated picture

// Fails naming the piece, the edge, where along it the ink lies and, for a stretched piece,
// how faint ink counts there.
void ExpectInkInside(const Piece& piece) {
    const generated::Declared declared = generated::DeclaredOf(piece);
    const std::array<EdgeInk, 4> ink = assetgen::InkOnEdges(
        piece.w, piece.h, [&](int x, int y) { return piece.Alpha(x, y); }, declared.stretch);
    for (Edge e : kEdges) {
        const EdgeInk& on = ink[size_t(e)];
        if (declared.cut.On(e)) continue;
        std::ostringstream stretched;
        if (const double k = declared.stretch.Across(e); k > 1)
            stretched << " (shown " << k << " times across it: ink from alpha "
                      << assetgen::InkAcross(k) << ")";
        EXPECT_EQ(on.pixels, 0) << piece.key << ": " << on.pixels << " pixels of ink on its "
                                << NameOf(e) << " edge, from " << on.first << " to " << on.last
                                << ", which its drawing is not declared cut by" << stretched.str();
    }
}

class AtlasRegionInk : public testing::TestWithParam<generated::AtlasFiles> {};

TEST_P(AtlasRegionInk, EndsInsideOnEveryEdgeNotDeclaredCut) {
    generated::ForEachRegion(GetParam(), ExpectInkInside);
}

INSTANTIATE_TEST_SUITE_P(Assets, AtlasRegionInk, testing::ValuesIn(generated::AllAtlases()),
                         generated::AtlasTestName);

class PictureInk : public testing::TestWithParam<std::string_view> {};

TEST_P(PictureInk, EndsInsideOnEveryEdgeNotDeclaredCut) {
    generated::WithPicture(GetParam(), ExpectInkInside);
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureInk, testing::ValuesIn(generated::AllPictures()),
                         generated::PictureTestName);

// A declaration says why, and names an edge its drawing does run into: one that does not is
// left over from a drawing since changed, and would let a cut there pass unseen.
TEST(DeclaredCuts, SayWhyAndAreInkedThere) {
    std::set<std::string> uninked;
    auto check = [&](const Piece& piece) {
        const generated::Declared declared = generated::DeclaredOf(piece);
        const Cut& cut = declared.cut;
        if (!cut.Any()) return;
        EXPECT_STRNE(cut.why, "") << piece.key << " is declared cut without saying why";
        const std::array<EdgeInk, 4> ink = assetgen::InkOnEdges(
            piece.w, piece.h, [&](int x, int y) { return piece.Alpha(x, y); }, declared.stretch);
        for (Edge e : kEdges)
            if (cut.On(e) && ink[size_t(e)].pixels == 0)
                uninked.insert(piece.key + " " + NameOf(e));
    };
    for (const generated::AtlasFiles& a : generated::AllAtlases())
        generated::ForEachRegion(a, check);
    for (std::string_view name : generated::AllPictures()) generated::WithPicture(name, check);
    EXPECT_TRUE(uninked.empty()) << [&] {
        std::string all;
        for (const std::string& u : uninked) all += "\n  " + u;
        return "declared cut on an edge they have no ink on:" + all;
    }();
}

}  // namespace
