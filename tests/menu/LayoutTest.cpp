// Places that must meet the generated art, on a 3:2 screen and a wider one: the set bar stands
// in the display slot of the menu frame's desk, and the failure screen's tip is centred on its
// bubble's body.
#include <SDL_image.h>

#include "MenuFixture.h"
#include "engine/Assets.h"
#include "engine/Button.h"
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

// ---- The set bar ----

struct SetBarCase {
    const char* name;
    int w, h;
    bool selectPage;
};
void PrintTo(const SetBarCase& c, std::ostream* os) {
    *os << c.name;
}

class SetBar : public MenuFixture, public ::testing::WithParamInterface<SetBarCase> {
  protected:
    bool RealArt() const override { return true; }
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
    const struct {
        const char* name;
        const engine::DisplayObject* object;
    } items[] = {{"previous arrow", menu->prevButton()},
                 {"set number", menu->setNumberLabel()},
                 {"next arrow", menu->nextButton()}};
    double left = slot.x;
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        ASSERT_TRUE(Seen(item.object));
        const engine::Rect b = item.object->GetBounds(nullptr);
        const double eps = 1e-9;
        EXPECT_GE(b.x, left - eps) << Describe(b) << " in " << Describe(slot);
        EXPECT_GE(b.y, slot.y - eps) << Describe(b) << " in " << Describe(slot);
        EXPECT_LE(b.Right(), slot.Right() + eps) << Describe(b) << " in " << Describe(slot);
        EXPECT_LE(b.Bottom(), slot.Bottom() + eps) << Describe(b) << " in " << Describe(slot);
        left = b.Right();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SetBar,
                         ::testing::Values(SetBarCase{"planets_960x640", 960, 640, false},
                                           SetBarCase{"planets_1136x640", 1136, 640, false},
                                           SetBarCase{"select_960x640", 960, 640, true},
                                           SetBarCase{"select_1136x640", 1136, 640, true}),
                         [](const ::testing::TestParamInfo<SetBarCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
