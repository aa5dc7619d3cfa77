/*
 * Shows a row of pictures one at a time, with a forward and a back button. The form and
 * desktopControls pick one of four page tables through pages(), and _pg is the index into it. The
 * constructor shows entry 0 and starts listening at once, so there is no separate add step.
 * onTriggered moves _pg and redraws through ShowPage, or after the last page dispatches
 * START_MISSION.
 */
#include "Tutorial.h"

#include <array>

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "gEvents/NavigationEvent.h"

namespace {
namespace pages = AssetNames::pictures;
namespace desktop = AssetNames::desktop;
// The long form leaves out the fourth page, the first page of the short one.
constexpr std::array<std::string_view, 9> kLongPages = {
    pages::tutorialPages[0], pages::tutorialPages[1], pages::tutorialPages[2],
    pages::tutorialPages[4], pages::tutorialPages[5], pages::tutorialPages[6],
    pages::tutorialPages[7], pages::tutorialPages[8], pages::tutorialPages[9]};
constexpr std::array<std::string_view, 2> kShortPages = {pages::tutorialPages[3],
                                                         pages::tutorialPages[10]};
// Same length and order as kLongPages, with three pages swapped for desktop pictures, so an index
// means the same place in both tables.
constexpr std::array<std::string_view, 9> kLongDesktopPages = {
    pages::tutorialPages[0], desktop::tutorial_2,     desktop::tutorial_3,
    pages::tutorialPages[4], pages::tutorialPages[5], pages::tutorialPages[6],
    pages::tutorialPages[7], desktop::tutorial_9,     pages::tutorialPages[9]};
constexpr std::array<std::string_view, 2> kShortDesktopPages = {desktop::tutorial_4,
                                                                desktop::tutorial_11};
// Design-canvas margins of the forward button from the right and bottom edges, and the gap to
// the back button on its left.
constexpr double kMargin = 20, kGap = 16;
}  // namespace

Tutorial::Tutorial(int32_t form)
    : _tNum(form), ScaleX(Quillfen::myScaleX), ScaleY(Quillfen::myScaleY) {
    // Here pages() is the method, while pages:: below is the namespace alias: a name before :: is
    // looked up without regard to functions.
    t_img = engine::Held<engine::Image>::Make(ResTexture::GetTexture(pages()[0]));
    t_img->SetScale(ScaleX, ScaleY);
    engine::Texture next = ResTexture::GetTexture(pages::tutorial_bt);
    engine::Texture prev = ResTexture::GetTexture(pages::tutorial_bt_prev);
    next_bt = engine::Held<engine::Button>::Make(next, "", next);
    prev_bt = engine::Held<engine::Button>::Make(prev, "", prev);
    next_bt->SetScale(ScaleX, ScaleY);
    prev_bt->SetScale(ScaleX, ScaleY);
    // The forward button goes first, as the back button is placed from its x: on a screen 960 wide
    // at scale 1, with both buttons 100 wide, they stand at 840 and 724.
    next_bt->SetPosition(Quillfen::screenWidth - kMargin * ScaleX - next_bt->width(),
                         Quillfen::screenHeight - kMargin * ScaleY - next_bt->height());
    prev_bt->SetPosition(next_bt->x() - kGap * ScaleX - prev_bt->width(),
                         Quillfen::screenHeight - kMargin * ScaleY - prev_bt->height());
    t_img.AddTo(*this);
    next_bt.AddTo(*this);
    prev_bt.AddTo(*this);
    AddEventListener(engine::Event::TRIGGERED, this, [this](engine::Event& e) { onTriggered(e); });
}

Tutorial::~Tutorial() {
    RemoveEventListener(engine::Event::TRIGGERED, this);
}

bool Tutorial::desktopControls = engine::App::kDesktop;

// The span views tables of static lifetime, so it stays valid after the return. desktopControls
// has to keep its value while a tutorial is up, because CleanUp asks here again for the names to
// release.
std::span<const std::string_view> Tutorial::pages() const {
    if (_tNum == 0) return desktopControls ? kLongDesktopPages : kLongPages;
    return desktopControls ? kShortDesktopPages : kShortPages;
}

void Tutorial::ShowPage() {
    t_img->SetTexture(ResTexture::GetTexture(pages()[_pg]));
}

void Tutorial::onTriggered(engine::Event& e) {
    ResSound::PlaySE(AssetNames::effects::SE_Btn);
    const int32_t n = static_cast<int32_t>(pages().size());
    if (e.target() == next_bt.get()) {
        // In the long form _pg runs from 0 to 8; the press on page 8 makes it 9, past the table,
        // so no page is shown and the mission starts.
        if (++_pg < n) return ShowPage();
        // Everything of our own first: Game takes the tutorial down inside the dispatch.
        ResTexture::inUse = false;
        RemoveEventListener(engine::Event::TRIGGERED, this);
        NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, gs.START_MISSION(), true);
        DispatchEvent(nav);
    } else if (e.target() == prev_bt.get() && _pg > 0) {
        --_pg;
        ShowPage();
    }
}

void Tutorial::CleanUp() {
    RemoveEventListener(engine::Event::TRIGGERED, this);
    for (std::string_view name : pages()) ResTexture::CleanTexture(name);
    ResTexture::CleanTexture(pages::tutorial_bt);
    ResTexture::CleanTexture(pages::tutorial_bt_prev);
    // The page picture and the two buttons.
    RemoveAndDisposeChildren();
}
