// Where things take touches: a button within its picture's box, or within the circle of a picture
// drawn round, in whatever transform it stands and however a press shrinks its picture; a touch
// outside goes on to what lies beneath. The round pictures are the atlas regions that say so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/TextureAtlas.h"
#include "engine/TouchEvent.h"

using namespace engine;

namespace {

// ---------------------------------------------------------------- the area itself

struct AreaCase {
    const char* name;
    HitArea area;
    Point p;
    bool in;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class HitAreaContains : public ::testing::TestWithParam<AreaCase> {};

TEST_P(HitAreaContains, BoxOrTheEllipseItHolds) {
    const AreaCase& c = GetParam();
    EXPECT_EQ(c.area.Contains(c.p.x, c.p.y), c.in);
}

constexpr Rect kSquare{10, 20, 70, 70};  // centre (45, 55)
constexpr Rect kWide{0, 0, 200, 100};    // centre (100, 50)

const AreaCase kAreaCases[] = {
    {"BoxCorner", {kSquare, false}, {10, 20}, true},
    {"BoxFarEdgeIsOutside", {kSquare, false}, {80, 55}, false},
    {"RoundCentre", {kSquare, true}, {45, 55}, true},
    {"RoundRimTop", {kSquare, true}, {45, 20.5}, true},
    {"RoundRimBottom", {kSquare, true}, {45, 89.5}, true},
    {"RoundRimLeft", {kSquare, true}, {10.5, 55}, true},
    {"RoundRimRight", {kSquare, true}, {79.5, 55}, true},
    {"RoundRimDiagonal", {kSquare, true}, {45 + 34.5 * 0.7071, 55 - 34.5 * 0.7071}, true},
    // 8 px out of the circle along the diagonal, well inside the box.
    {"RoundBoxCornerOutside", {kSquare, true}, {45 - 43 * 0.7071, 55 - 43 * 0.7071}, false},
    {"RoundPastTheTop", {kSquare, true}, {45, 19.5}, false},
    {"EllipseEndOfItsLongAxis", {kWide, true}, {199, 50}, true},
    {"EllipseTowardsItsCorner", {kWide, true}, {175, 13}, false},
    {"EllipseShortAxis", {kWide, true}, {100, 1}, true},
    {"EmptyRoundBox", {{5, 5, 0, 0}, true}, {5, 5}, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, HitAreaContains, ::testing::ValuesIn(kAreaCases),
                         [](const ::testing::TestParamInfo<AreaCase>& i) {
                             return std::string(i.param.name);
                         });

// ---------------------------------------------------------------- the descriptor

struct DescriptorCase {
    const char* name;
    const char* attribute;  // put on the region as it is
    bool parses, round;
};

void PrintTo(const DescriptorCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundInDescriptor : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(RoundInDescriptor, OnlyHitRoundMakesARegionRound) {
    const DescriptorCase& c = GetParam();
    const std::string xml =
        std::string(R"(<atlas><region name="b" x="0" y="0" width="70" height="70" )") +
        c.attribute + R"(/><region name="a" x="70" y="0" width="8" height="8"/></atlas>)";
    const auto regions = TextureAtlas::ParseDescriptor(xml);
    ASSERT_EQ(regions.has_value(), c.parses);
    if (!regions) return;
    ASSERT_EQ(regions->size(), 2u);
    EXPECT_FALSE((*regions)[0].round);  // "a", sorted first, says nothing
    EXPECT_EQ((*regions)[1].round, c.round);
}

const DescriptorCase kDescriptorCases[] = {
    {"NoHit", "", true, false},
    {"HitRound", R"(hit="round")", true, true},
    {"HitBoxIsNotOurs", R"(hit="box")", false, false},
    {"HitEmpty", R"(hit="")", false, false},
    {"HitCapitalised", R"(hit="Round")", false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoundInDescriptor, ::testing::ValuesIn(kDescriptorCases),
                         [](const ::testing::TestParamInfo<DescriptorCase>& i) {
                             return std::string(i.param.name);
                         });

// ---------------------------------------------------------------- touches on the stage

// A screen-wide picture under everything, counting the touch ends that land on it.
struct Beneath {
    explicit Beneath(Stage& stage)
        : box(stage.AddChild(std::make_unique<Image>(Texture::FromColor(960, 640, 0xff000000)))) {
        box.AddEventListener<TouchEvent>(Event::TOUCH, this, [this](TouchEvent& e) {
            if (e.GetTouch(box, TouchPhase::Ended)) ++ends;
        });
    }
    Image& box;
    int ends = 0;
};

// Where a button stands: its own scale and turn, in a parent of its own scale.
struct Placement {
    const char* name;
    double scaleX, scaleY, rotation, parentScale;
};

void PrintTo(const Placement& c, std::ostream* os) {
    *os << c.name;
}

class ButtonTouches : public HeadlessApp<Placement> {
  protected:
    // A w x h picture, drawn round or not, as an atlas hands it out.
    static Texture Picture(int w, int h, bool round) {
        TextureAtlas atlas(Texture::FromColor(w, h, 0xff3080ff), {{"p", 0, 0, w, h, round}});
        return atlas.GetTexture("p");
    }
    // The button on the stage, placed as the case says, above what lies beneath.
    Button& Place(Texture picture) {
        const Placement& c = GetParam();
        Stage& stage = App::GetStage();
        beneath = std::make_unique<Beneath>(stage);
        auto& parent = stage.AddChild(std::make_unique<DisplayObjectContainer>());
        parent.SetScale(c.parentScale, c.parentScale);
        parent.SetPosition(30, 40);
        auto& b = parent.AddChild(std::make_unique<Button>(picture));
        b.SetScale(c.scaleX, c.scaleY);
        b.SetRotation(c.rotation);
        b.SetPosition(200, 150);
        b.AddEventListener(Event::TRIGGERED, this, [this](Event&) { ++triggered; });
        return b;
    }
    // A finger put down and lifted at a point of the button's picture; what it did.
    struct Outcome {
        bool triggered, fellThrough;
    };
    Outcome TapAt(Button& b, Point inPicture) {
        const Point p = b.LocalToGlobal(inPicture);
        const int t = triggered, e = beneath->ends;
        App::InjectTap(p.x, p.y);
        App::Step();
        EXPECT_FALSE(b.isDown());
        return {triggered > t, beneath->ends > e};
    }
    std::unique_ptr<Beneath> beneath;
    int triggered = 0;
};

struct Spot {
    const char* name;
    Point at;  // in the 70 x 70 picture's pixels
};

// Just inside the drawn rim all round, and halfway from the circle to each corner of its box.
const Spot kOnTheCircle[] = {{"centre", {35, 35}},
                             {"rim at the top", {35, 1}},
                             {"rim at the bottom", {35, 69}},
                             {"rim at the left", {1, 35}},
                             {"rim at the right", {69, 35}},
                             {"rim up and right", {58.3, 11.7}}};
const Spot kOutsideTheCircle[] = {{"top left corner", {5.1, 5.1}},
                                  {"top right corner", {64.9, 5.1}},
                                  {"bottom left corner", {5.1, 64.9}},
                                  {"bottom right corner", {64.9, 64.9}}};

TEST_P(ButtonTouches, RoundButtonTakesItsWholeCircleAndNothingOfTheCorners) {
    Button& b = Place(Picture(70, 70, true));
    ASSERT_DOUBLE_EQ(b.scaleWhenDown(), 0.9);  // a press shrinks the picture inside the rim
    for (const Spot& s : kOnTheCircle) {
        const Outcome o = TapAt(b, s.at);
        EXPECT_TRUE(o.triggered) << s.name;
        EXPECT_FALSE(o.fellThrough) << s.name;
    }
    for (const Spot& s : kOutsideTheCircle) {
        const Outcome o = TapAt(b, s.at);
        EXPECT_FALSE(o.triggered) << s.name;
        EXPECT_TRUE(o.fellThrough) << s.name;
    }
}

TEST_P(ButtonTouches, SquareButtonTakesItsWholeBoxThoughAPressShrinksItsPicture) {
    Button& b = Place(Picture(70, 70, false));
    const Spot inside[] = {{"top edge", {35, 1}},
                           {"left edge", {1, 35}},
                           {"bottom right corner", {69, 69}},
                           {"top left corner", {1, 1}}};
    for (const Spot& s : inside) EXPECT_TRUE(TapAt(b, s.at).triggered) << s.name;
    const Spot outside[] = {{"past the right edge", {71, 35}}, {"above the top", {35, -1}}};
    for (const Spot& s : outside) {
        const Outcome o = TapAt(b, s.at);
        EXPECT_FALSE(o.triggered) << s.name;
        EXPECT_TRUE(o.fellThrough) << s.name;
    }
}

// A round area given to a button whose picture is smaller: a ring drawn round it.
TEST_P(ButtonTouches, AreaGivenToAButtonIsWhereItIsTouched) {
    Button& b = Place(Picture(70, 50, false));
    b.SetHitArea({{-10, -20, 90, 90}, true});  // centre (35, 25), radius 45
    EXPECT_TRUE(TapAt(b, {35, -18}).triggered) << "the ring above the picture";
    EXPECT_TRUE(TapAt(b, {35, 68}).triggered) << "the ring below the picture";
    const Outcome corner = TapAt(b, {1, -8});
    EXPECT_FALSE(corner.triggered) << "outside the ring, beside the picture";
    EXPECT_TRUE(corner.fellThrough);
    const Outcome pictureCorner = TapAt(b, {69.5, 49.5});
    EXPECT_TRUE(pictureCorner.triggered) << "the picture's corner inside the ring";
}

TEST_P(ButtonTouches, HiddenOrUntouchableButtonLetsTheTouchThrough) {
    Button& b = Place(Picture(70, 70, true));
    b.SetTouchable(false);
    EXPECT_TRUE(TapAt(b, {35, 35}).fellThrough);
    b.SetTouchable(true);
    b.SetVisible(false);
    EXPECT_TRUE(TapAt(b, {35, 35}).fellThrough);
    EXPECT_EQ(triggered, 0);
}

// A picture drawn round, not in a button, is touched only inside its circle too.
TEST_P(ButtonTouches, RoundPictureIsTouchedInsideItsCircle) {
    const Placement& c = GetParam();
    Stage& stage = App::GetStage();
    beneath = std::make_unique<Beneath>(stage);
    auto& ring = stage.AddChild(std::make_unique<Image>(Picture(70, 70, true)));
    ring.SetScale(c.scaleX * c.parentScale, c.scaleY * c.parentScale);
    ring.SetRotation(c.rotation);
    ring.SetPosition(300, 200);
    for (const Spot& s : kOnTheCircle)
        EXPECT_EQ(stage.HitTest(ring.LocalToGlobal(s.at), true), &ring) << s.name;
    for (const Spot& s : kOutsideTheCircle)
        EXPECT_EQ(stage.HitTest(ring.LocalToGlobal(s.at), true), &beneath->box) << s.name;
}

// The design canvas, a screen of half its size, one stretched unevenly, and a turned button in
// a scaled parent.
INSTANTIATE_TEST_SUITE_P(Placements, ButtonTouches,
                         ::testing::Values(Placement{"DesignSize", 1, 1, 0, 1},
                                           Placement{"HalfSize", 0.5, 0.5, 0, 1},
                                           Placement{"Stretched", 1.3333, 1.25, 0, 1},
                                           Placement{"TurnedInAScaledParent", 0.8, 0.8, 0.6, 1.5}),
                         [](const ::testing::TestParamInfo<Placement>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
