// The drawing kit's rule at a picture's edges: a drawing that runs past an edge it is not cut by
// is drawn again moved, and shrunk only as much as it must be, to end inside; one ending exactly
// on its edges is left as it is; the frames of a run move together; an edge it is cut by stays
// where it is; one the game stretches ends inside as the game shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "draw/Draw.h"
#include "draw/Edges.h"
#include "draw/Render.h"

namespace {

using namespace assetgen;

// ---------------------------------------------------------------- the fit on its own

struct FitCase {
    std::string name;
    std::vector<Inked> run;
    Cut cut;
    std::optional<Fit> fit;  // nullopt: none can be made
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

InkBox Box(double x0, double y0, double x1, double y1) {
    return {x0, y0, x1, y1, false};
}

class FitInsideCases : public testing::TestWithParam<FitCase> {};

TEST_P(FitInsideCases, ScaleAsLittleAndMoveAsLittleAsBringsEveryPictureInside) {
    const FitCase& c = GetParam();
    std::string why;
    const std::optional<Fit> fit = FitInside(c.run, c.cut, 1, why);
    ASSERT_EQ(fit.has_value(), c.fit.has_value()) << why;
    if (!fit) {
        EXPECT_NE(why, "");
        return;
    }
    EXPECT_NEAR(fit->scale, c.fit->scale, 1e-9);
    EXPECT_NEAR(fit->dx, c.fit->dx, 1e-9);
    EXPECT_NEAR(fit->dy, c.fit->dy, 1e-9);
}

const FitCase kFitCases[] = {
    {"AlreadyInside", {{Box(5, 5, 15, 15), 20, 20}}, {}, Fit{1, 0, 0}},
    // Room on the other side: moved, not shrunk.
    {"PastTheLeftWithRoom", {{Box(-3, 5, 12, 15), 20, 20}}, {}, Fit{1, 4, 0}},
    // Past both sides: shrunk about its middle to a pixel clear of each.
    {"PastBothSides", {{Box(-2, 5, 22, 15), 20, 20}}, {}, Fit{0.75, 2.5, 2.5}},
    // A side already clear may stay where it is, however near the edge.
    {"OtherSideJustClear", {{Box(-1, 5, 19, 15), 20, 20}}, {}, Fit{0.9, 1.9, 1}},
    // Cut on the bottom: shrunk toward the bottom, which stays where it is.
    {"CutOnTheBottom",
     {{Box(-4, 10, 16, 25), 20, 20}},
     {.bottom = true, .why = "stands on it"},
     Fit{0.9, 4.6, 2}},
    {"CutOnTheLeft",
     {{Box(-6, 2, 24, 18), 20, 20}},
     {.left = true, .why = "joins"},
     Fit{19.0 / 24, 0, 2.083333333333333}},
    // Two pictures sharing their top-left corner: one move must suit both.
    {"OneMoveForTheRun",
     {{Box(-2, 5, 10, 15), 20, 20}, {Box(2, 5, 9, 15), 10, 20}},
     {},
     Fit{8.0 / 11, 1 + 2 * 8.0 / 11, 10 * (1 - 8.0 / 11)}},
    {"CutOnOppositeEdgesCannotShrink",
     {{Box(-5, -3, 25, 19), 20, 20}},
     {.left = true, .right = true, .why = "stretched"},
     std::nullopt},
    {"CutOnOppositeEdgesMayMove",
     {{Box(-5, -3, 25, 15), 20, 20}},
     {.left = true, .right = true, .why = "stretched"},
     Fit{1, 0, 4}},
};

INSTANTIATE_TEST_SUITE_P(Kit, FitInsideCases, testing::ValuesIn(kFitCases),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             return info.param.name;
                         });

// ---------------------------------------------------------------- rendering by the rule

int AlphaAt(cairo_surface_t* s, int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return int(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
}

AlphaFn Alpha(cairo_surface_t* s) {
    return [s](int x, int y) { return AlphaAt(s, x, y); };
}

InkBox InkOf(cairo_surface_t* s) {
    return InkBoxOf(0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
                    Alpha(s));
}

bool InkOnUncut(cairo_surface_t* s, const Cut& cut) {
    return InkOnUncutEdge(
        InkOnEdges(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), Alpha(s)),
        cut);
}

DrawFn Disc(double cx, double cy, double r) {
    return [=](cairo_t* cr, double, double) {
        Flat(
            cr, [&](cairo_t* c) { Circle(c, cx, cy, r); }, kWhite, 2);
    };
}

TEST(RenderRun, MovesADrawingRunningPastAnEdgeInsideWithoutShrinkingIt) {
    const DrawFn disc = Disc(3, 16, 8);
    const Cut none;
    std::string error;
    const RenderedRun run = RenderRun({{32, 32, &disc, &none}}, error);
    ASSERT_EQ(run.pictures.size(), 1u) << error;
    ASSERT_TRUE(run.fit);
    EXPECT_EQ(run.fit->scale, 1);
    EXPECT_GT(run.fit->dx, 0);
    cairo_surface_t* s = run.pictures[0].get();
    EXPECT_FALSE(InkOnUncut(s, none));
    // Whole: as wide as it is tall again.
    const InkBox ink = InkOf(s);
    EXPECT_EQ(ink.x1 - ink.x0, ink.y1 - ink.y0);
}

TEST(RenderRun, MovesADrawingTheGameStretchesUntilItsFaintRimIsClearOfTheEdgeToo) {
    // Its rim 5.6 pixels past the left edge: fitted for its size, a faint column of it is left on
    // the edge, a flat end once the game widens that column five times.
    const DrawFn disc = Disc(3.4, 16, 8);
    const Cut none;
    const Stretch wide{.x = 5};
    std::string error;
    const RenderedRun plain = RenderRun({{32, 32, &disc, &none}}, error);
    const RenderedRun stretched = RenderRun({{32, 32, &disc, &none, wide}}, error);
    ASSERT_EQ(plain.pictures.size(), 1u) << error;
    ASSERT_EQ(stretched.pictures.size(), 1u) << error;
    ASSERT_TRUE(plain.fit && stretched.fit);
    int plainRim = 0, stretchedRim = 0;
    for (int y = 0; y < 32; ++y) {
        plainRim = std::max(plainRim, AlphaAt(plain.pictures[0].get(), 0, y));
        stretchedRim = std::max(stretchedRim, AlphaAt(stretched.pictures[0].get(), 0, y));
    }
    EXPECT_LT(plainRim, kInk);
    EXPECT_GE(plainRim, InkAcross(5));
    EXPECT_LT(stretchedRim, InkAcross(5));
    EXPECT_FALSE(
        InkOnUncutEdge(InkOnEdges(32, 32, Alpha(stretched.pictures[0].get()), wide), none));
}

TEST(RenderRun, LeavesADrawingEndingExactlyOnItsEdgesAsItIs) {
    const DrawFn fill = [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        SetColour(cr, kWhite);
        cairo_fill(cr);
    };
    const Cut none;
    std::string error;
    const RenderedRun run = RenderRun({{16, 8, &fill, &none}}, error);
    ASSERT_EQ(run.pictures.size(), 1u) << error;
    EXPECT_FALSE(run.fit);
    EXPECT_TRUE(InkOnUncut(run.pictures[0].get(), none));
}

TEST(RenderRun, MovesEveryFrameOfARunAlike) {
    const DrawFn past = Disc(3, 16, 8), inside = Disc(16, 16, 8);
    const Cut none;
    std::string error;
    const SurfacePtr before = Render(32, 32, inside, error);
    const RenderedRun run = RenderRun({{32, 32, &past, &none}, {32, 32, &inside, &none}}, error);
    ASSERT_EQ(run.pictures.size(), 2u) << error;
    ASSERT_TRUE(run.fit);
    const InkBox was = InkOf(before.get()), is = InkOf(run.pictures[1].get());
    EXPECT_NEAR(is.x0 - was.x0, run.fit->dx, 1);
    EXPECT_NEAR(is.y0 - was.y0, run.fit->dy, 1);
    for (const SurfacePtr& p : run.pictures) EXPECT_FALSE(InkOnUncut(p.get(), none));
}

TEST(RenderRun, KeepsAnEdgeItIsCutByWhereItIs) {
    // A figure standing on the bottom edge, its hand past the left one.
    const DrawFn figure = [](cairo_t* cr, double, double h) {
        Flat(
            cr, [&](cairo_t* c) { cairo_rectangle(c, 8, 10, 16, h); }, kWhite, 2);
        Flat(
            cr, [&](cairo_t* c) { Circle(c, 2, 20, 5); }, kWhite, 2);
    };
    const Cut bottom{.bottom = true, .why = "stands on it"};
    std::string error;
    const RenderedRun run = RenderRun({{32, 40, &figure, &bottom}}, error);
    ASSERT_EQ(run.pictures.size(), 1u) << error;
    ASSERT_TRUE(run.fit);
    cairo_surface_t* s = run.pictures[0].get();
    const std::array<EdgeInk, 4> ink = InkOnEdges(32, 40, Alpha(s));
    EXPECT_GT(ink[size_t(Edge::Bottom)].pixels, 0);
    EXPECT_FALSE(InkOnUncut(s, bottom));
}

TEST(RenderRun, SaysWhyWhenNoFitKeepsTheEdgesItIsCutBy) {
    // Cut on both sides but too tall to fit between top and bottom without shrinking.
    const DrawFn beam = [](cairo_t* cr, double w, double h) {
        Flat(
            cr, [&](cairo_t* c) { cairo_rectangle(c, -4, -4, w + 8, h + 8); }, kWhite, 2);
    };
    const Cut sides{.left = true, .right = true, .why = "stretched"};
    std::string error;
    const RenderedRun run = RenderRun({{32, 12, &beam, &sides}}, error);
    EXPECT_TRUE(run.pictures.empty());
    EXPECT_NE(error.find("cut on two opposite edges"), std::string::npos) << error;
}

TEST(SoftLayer, FadesOutAtThePictureItsSurfaceHoldsNotAtTheSurface) {
    // A glow whose middle is on the picture's left edge, drawn with room around the picture.
    constexpr int kRoom = 10, kSide = 40;
    SurfacePtr s = NewSurface(kSide + 2 * kRoom, kSide + 2 * kRoom);
    SetPictureBox(s.get(), {kRoom, kRoom, kSide, kSide});
    cairo_t* cr = cairo_create(s.get());
    cairo_translate(cr, kRoom, kRoom);
    Glow(cr, 0, kSide / 2.0, 16, kWhite, 0.9);
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    // Nothing past the picture, nothing on its outermost pixel, some of it further in.
    EXPECT_EQ(AlphaAt(s.get(), kRoom - 2, kRoom + kSide / 2), 0);
    EXPECT_EQ(AlphaAt(s.get(), kRoom, kRoom + kSide / 2), 0);
    EXPECT_GT(AlphaAt(s.get(), kRoom + 6, kRoom + kSide / 2), 0);
}

}  // namespace
