// The asset generator's drawing kit at sizes of nothing: a piece of art that shrinks to zero
// (a blinking eye, a puff at its end) must draw nothing and leave the context drawing; a
// context in an error state drops everything drawn after it and fails the whole picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "draw/Draw.h"

namespace {

using namespace assetgen;

// Held by unique_ptr, so the surface and context are released even when an ASSERT leaves the test
// body early.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

struct DegenerateCase {
    std::string name;
    std::function<void(cairo_t*)> draw;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the raw bytes.
void PrintTo(const DegenerateCase& c, std::ostream* os) {
    *os << c.name;
}

class DegenerateSizes : public testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateSizes, DrawNothingAndLeaveTheContextDrawing) {
    constexpr int kSide = 20;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_t* c = cr.get();

    GetParam().draw(c);
    // Checked before the pixels: a context in error would leave the surface just as clear, so the
    // loop below would pass for the wrong reason.
    ASSERT_EQ(cairo_status(c), CAIRO_STATUS_SUCCESS) << cairo_status_to_string(cairo_status(c));
    cairo_surface_flush(surface.get());
    const unsigned char* px = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // ARGB32 keeps alpha in the top byte of a native-endian word, which is byte 3 of each pixel on
    // a little-endian machine.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) ASSERT_EQ(px[y * stride + x * 4 + 3], 0) << x << "," << y;

    // Drops any path the case left behind, so the fill covers the square alone.
    cairo_new_path(c);
    cairo_rectangle(c, 0, 0, kSide, kSide);
    SetColour(c, kWhite);
    cairo_fill(c);
    // The fill came after the first flush, so cairo must finish it before px is read again.
    cairo_surface_flush(surface.get());
    EXPECT_EQ(px[(kSide / 2) * stride + (kSide / 2) * 4 + 3], 255);
}

// Each case is centred on (10, 10), the middle of the 20-pixel surface, so stray ink would land
// where the loop looks.
const DegenerateCase kCases[] = {
    {"EllipseOfNoWidth", [](cairo_t* c) { Ellipse(c, 10, 10, 0, 5); }},
    {"EllipseOfNegativeHeight", [](cairo_t* c) { Ellipse(c, 10, 10, 5, -1); }},
    {"GlossOfNoHeight", [](cairo_t* c) { Gloss(c, 10, 10, 4, 0, 0.3); }},
    {"BlushOfNoWidth", [](cairo_t* c) { Blush(c, 10, 10, 0, 3); }},
    {"GlowOfNoRadius", [](cairo_t* c) { Glow(c, 10, 10, 0, kWhite, 1); }},
    {"DropShadowOfNoWidth", [](cairo_t* c) { DropShadow(c, 10, 10, 0, 4); }},
    {"TwinkleOfNoRadius", [](cairo_t* c) { Twinkle(c, 10, 10, 0); }},
    {"ShapeOfAFlatEllipse",
     [](cairo_t* c) {
         // Here the zero height sits inside the path callback, so Shape must cope with whatever
         // path that leaves.
         Shape(
             c, [](cairo_t* p) { Ellipse(p, 10, 10, 6, 0); }, kWhite);
     }},
    {"OpenEyeOfNoSize", [](cairo_t* c) { Eye(c, 10, 10, 0); }},
};

INSTANTIATE_TEST_SUITE_P(DrawingKit, DegenerateSizes, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DegenerateCase>& info) {
                             // Becomes part of the test's name, so it must be unique and hold only
                             // letters, digits or underscores.
                             return info.param.name;
                         });

}  // namespace
