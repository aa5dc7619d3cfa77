// On the software renderer a frame is drawn again only where it can differ from the last: the
// quads both frames draw alike, in the same order, are left alone; every other quad, gone or
// come, damages the pixels it covers; a quad that cannot be drawn clipped is drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "HeadlessApp.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/backend/Backend.h"
#include "engine/backend/DrawList.h"
#include "engine/backend/RenderSupport.h"

using namespace engine;

namespace {

constexpr int kW = 200, kH = 100;

// Four separate 10 by 10 pictures on the stage, cut from the same region of one sheet. A case
// changes one or two of them, so damage near the others shows that too much is drawn again.
struct Scene {
    Stage stage{kW, kH};
    Texture sheet, solid;
    std::vector<Image*> pics;

    Scene() {
        std::vector<uint32_t> px(32 * 32);
        // The top bit is set in every pixel and the multiplication scatters the rest, so
        // neighbours differ: pixel 0 is 0x80000000 and pixel 1 is 0x809E3779.
        for (size_t i = 0; i < px.size(); ++i) px[i] = 0x80000000u | uint32_t(i * 2654435761u >> 8);
        sheet = Texture::FromPixels(32, 32, px.data());
        solid = Texture::FromColor(20, 20, 0xff336699);
        // Apart from one another: at x 10, 60, 110 and 160.
        for (int i = 0; i < 4; ++i) {
            Image& p = stage.AddChild(std::make_unique<Image>(sheet.Region({0, 0, 10, 10})));
            p.SetPosition(10 + 50 * i, 10);
            pics.push_back(&p);
        }
    }
    // Renders the stage into a list of its own. Calling it before and after a change gives the two
    // frames that Damage compares.
    backend::DrawList Record() {
        backend::DrawList list;
        RenderSupport recorder(backend::Renderer(), &list);
        stage.Render(recorder, Matrix{}, 1.0);
        return list;
    }
};

// Goes pixel by pixel because several areas may cover the wanted rectangle only between them.
// Right and bottom edges are exclusive, both in the loops and in SDL_PointInRect.
bool Covers(const std::vector<SDL_Rect>& areas, const SDL_Rect& want) {
    for (int y = want.y; y < want.y + want.h; ++y)
        for (int x = want.x; x < want.x + want.w; ++x) {
            const SDL_Point p{x, y};
            bool in = false;
            for (const SDL_Rect& a : areas) in = in || SDL_PointInRect(&p, &a);
            if (!in) return false;
        }
    return true;
}

// Pixels shared by two rectangles count twice, so the sum is the true area only when they are
// disjoint; a sum of 0 still means that nothing is covered.
long AreaOf(const std::vector<SDL_Rect>& areas) {
    long n = 0;
    for (const SDL_Rect& a : areas) n += long(a.w) * a.h;
    return n;
}

struct Case {
    const char* what;
    std::function<void(Scene&)> before;  // set up before the first frame, if anything
    std::function<void(Scene&)> change;
    std::vector<SDL_Rect> damaged;  // must be covered
    SDL_Rect untouched;             // must not be
};

// The damage may be larger than the listed rectangles, as long as it stays out of the untouched
// one. For the swap, the pictures span 10 to 20 and 15 to 25 on both axes, so only their overlap,
// {15, 15, 5, 5}, has to be drawn again. Where nothing changed, the untouched rectangle is the
// whole stage, so a single damaged pixel fails.
const std::vector<Case> kCases = {
    {"nothing changed", nullptr, [](Scene&) {}, {}, {0, 0, kW, kH}},
    {"a picture moved",
     nullptr,
     [](Scene& s) { s.pics[0]->SetPosition(30, 60); },
     {{10, 10, 10, 10}, {30, 60, 10, 10}},
     {60, 0, 140, kH}},
    {"its region changed",
     nullptr,
     [](Scene& s) {
         s.pics[1]->SetTexture(s.sheet.Region({10, 0, 10, 10}));
     },
     {{60, 10, 10, 10}},
     {0, 40, kW, 60}},
    {"its opacity changed",
     nullptr,
     [](Scene& s) { s.pics[2]->SetAlpha(0.5); },
     {{110, 10, 10, 10}},
     {0, 0, 100, kH}},
    {"a picture came on top",
     nullptr,
     [](Scene& s) { s.stage.AddChild(std::make_unique<Image>(s.solid)).SetPosition(100, 70); },
     {{100, 70, 20, 20}},
     {0, 0, 90, kH}},
    {"a picture went",
     nullptr,
     [](Scene& s) { s.stage.RemoveChildAndDispose(*s.pics[3]); },
     {{160, 10, 10, 10}},
     {0, 0, 150, kH}},
    {"two overlapping pictures swapped places in the order",
     [](Scene& s) { s.pics[1]->SetPosition(15, 15); },
     [](Scene& s) { s.stage.SwapChildren(*s.pics[0], *s.pics[1]); },
     {{15, 15, 5, 5}},
     {100, 0, 100, kH}},
    {"a turned picture turned on",
     [](Scene& s) { s.pics[2]->SetRotation(0.3); },
     [](Scene& s) { s.pics[2]->SetRotation(0.4); },
     {{108, 10, 10, 12}},
     {0, 0, 90, kH}},
    {"a scaled picture under a change is drawn whole",
     [](Scene& s) {
         // The 32 by 32 sheet becomes 64 by 48 at (100, 30), underneath the other pictures. The
         // solid picture added at (150, 70) touches only its lower right corner, yet all of it
         // must be damaged.
         Image& big = s.stage.AddChildAt(std::make_unique<Image>(s.sheet), 0);
         big.SetPosition(100, 30);
         big.SetScale(2, 1.5);
     },
     [](Scene& s) { s.stage.AddChild(std::make_unique<Image>(s.solid)).SetPosition(150, 70); },
     {{100, 30, 64, 48}},
     {0, 0, 90, kH}},
};

// Starts the app at the scene's size for each test. Scenes are locals of the test bodies, so their
// textures are gone before the app shuts down.
class Damage : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(InitDrawing(kW, kH)); }
    void TearDown() override { App::Shutdown(); }
};

TEST_F(Damage, OnlyWhatCanDifferIsDrawnAgain) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Scene s;
        if (c.before) c.before(s);
        const backend::DrawList before = s.Record();
        c.change(s);
        const backend::DrawList now = s.Record();
        std::vector<SDL_Rect> areas;
        // True means that the areas say what to draw; false, as in the test below, means that the
        // whole stage is to be drawn.
        ASSERT_TRUE(backend::DrawList::Damage(before, now, kW, kH, areas));
        for (const SDL_Rect& d : c.damaged) EXPECT_TRUE(Covers(areas, d)) << d.x << "," << d.y;
        // Collects the parts of the damage that fall inside the untouched rectangle; there should
        // be none.
        std::vector<SDL_Rect> outside;
        for (const SDL_Rect& a : areas)
            if (SDL_Rect overlap; SDL_IntersectRect(&a, &c.untouched, &overlap))
                outside.push_back(overlap);
        EXPECT_EQ(AreaOf(outside), 0) << "damage reaches where nothing changed";
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(SDL_HasIntersection(&areas[i], &areas[j])) << "drawn twice";
    }
}

TEST_F(Damage, WhenMostOfTheStageChangedAllOfItIsDrawn) {
    Scene s;
    const backend::DrawList before = s.Record();
    Image& cover = s.stage.AddChild(std::make_unique<Image>(s.solid));
    // The solid picture is 20 by 20, so scales of 10 and 5 stretch it over all 200 by 100 pixels.
    cover.SetScale(kW / 20.0, kH / 20.0);
    std::vector<SDL_Rect> areas;
    EXPECT_FALSE(backend::DrawList::Damage(before, s.Record(), kW, kH, areas));
}

}  // namespace
