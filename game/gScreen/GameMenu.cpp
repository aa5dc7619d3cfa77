/*
 * Runs the menu that leads from planet to mission to ship and weapon, then asks for the game
 * screen. LoadScreen shows the loading icon and starts a timer; when it fires, Initialize builds
 * the widgets of all three pages in one go, and the pages then attach, update and detach them.
 * Presses arrive in onTriggered, which finds the handler by comparing pointers, while onEnterFrame
 * turns the rings, opens the confirmation and moves a slide on by one step. The choices are stored
 * in Game's statics before PressYes sends its command.
 */
#include "GameMenu.h"

#include <algorithm>
#include <numbers>

#include "Game.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "SavedData.h"
#include "engine/App.h"
#include "gEvents/NavigationEvent.h"
#include "gObject/BtImage.h"
#include "gObject/CgView.h"
#include "gObject/LoadingIcon.h"
#include "gObject/RankingImg.h"
#include "gObject/TextBubble.h"
#include "gScreen/GamePlay.h"

namespace {

namespace ci = AssetNames::commonInterface;
namespace mi = AssetNames::missionInterface;
namespace si = AssetNames::shopInterface;
namespace fonts = AssetNames::fonts;
using engine::Point;

constexpr double kDegree = std::numbers::pi / 180.0;
// One turn takes 360 / 0.2 = 1800 frames; the ship rings, at 0.25 degrees a frame, need 1440.
constexpr double kCircleTurn = 0.2 * kDegree;
constexpr double kShipCircleTurn = -0.25 * kDegree;  // counter-clockwise on screen
constexpr double kBoxStep = 0.1;                     // device px a frame

// Layout on the 960 x 640 design canvas: centres unless said otherwise.
// The crate rises behind the desk: its Nimbet peeks over the window's sill, clear of its
// rounded corner.
constexpr Point kBoxTopLeft{-50, 462};
constexpr Point kCircleCentre{872, 104};
constexpr Point kCharacterFoot{826, 636};  // bottom centre of either character
constexpr Point kBubbleCentre{764, 196};
constexpr Point kReturnCentre{120, 584};
// The set bar stands in the display slot of the frame's desk (212, 544, 280 x 80), under the
// pages' middle column.
constexpr Point kPrevCentre{272, 584};
constexpr Point kNextCentre{432, 584};
constexpr Point kNumberCentre{352, 584};
constexpr double kNumberBoxW = 90, kNumberBoxH = 64;
// Centred in the top bar's left bay (its middle at x 132), level with its lamps.
constexpr Point kGalleryCentre[2] = {{72, 42}, {192, 42}};
// Three planets above two: the columns are 182 apart and the lower row is shifted by half of that,
// 170 + 91 = 261.
constexpr Point kPlanetCentre[5] = {{170, 200}, {352, 200}, {534, 200}, {261, 384}, {443, 384}};
constexpr Point kMissionCentre[6] = {{170, 196}, {352, 196}, {534, 196},
                                     {170, 394}, {352, 394}, {534, 394}};
constexpr Point kShipCentre[3] = {{170, 184}, {352, 184}, {534, 184}};
constexpr double kShipLabelCentreY = 292, kShipLabelW = 160, kShipLabelH = 44;
constexpr Point kWeaponCentre[4] = {{140, 420}, {271, 420}, {402, 420}, {534, 420}};
// Count labels: top-left corner from the weapon button's lower-left corner.
constexpr Point kCountFromCorner{10, -30};
constexpr double kCountBoxW = 70, kCountBoxH = 24;
// Where the count labels stand during and after a slide, against where the page puts them.
constexpr double kCountSlideShift = -4;
constexpr Point kPopUpCentre{480, 320};

constexpr const char* kShipLabelText[3] = {"LIGHT", "MEDIUM", "HEAVY"};
// Weapon buttons from left to right: bullet, bomb, shield, laser.
constexpr std::string_view kWeaponRegion[4] = {si::shop_wp_shopbullet, si::shop_wp_shopbomb,
                                               si::shop_wp_shopshield, si::shop_wp_shoplaser};
// Indexed by button position: the leftmost button, bullet, gives 1 and the bomb beside it 0.
// PressItem builds the weapon id from this, so the order must match kWeaponRegion.
constexpr int32_t kWeaponFamily[4] = {1, 0, 3, 2};
constexpr int32_t kCountExtra[4] = {15, 10, 5, 0};  // over baseItemCnt, per set
// These texts stand until the first slide on the select page; from then on ShowNewSet writes them
// from baseItemCnt and kCountExtra.
constexpr const char* kFirstCounts[4] = {"x20", "x15", "x10", "x5"};

// In the tree or out of it: the widgets exist once the menu is built, the loading icon and the
// gallery overlay from the start.
template <class T>
void CleanUpWidget(engine::Held<T>& held) {
    if (held) held->CleanUp();
}

bool IsShip(int32_t c) {
    // Ships and weapons share one index range: ships are the odd numbers 1, 3, 5 and weapons the
    // even ones 0, 2, 4, 6. Halving gives the position within the own row, so 5 is ship 2 and 6 is
    // weapon 3.
    return c % 2 == 1;
}

// A record too short for the mission asked for reads as '0', which the mission page shows as no
// badge and no mark. The index must not be negative.
char CharAt(const std::string& text, int i) {
    return i < static_cast<int>(text.size()) ? text[i] : '0';
}

}  // namespace

// Reads the progress counters once; no method here reads these four again. The save file stays
// open until CleanUp because SetMissionScreen fetches the records of the chosen planet each time
// it runs.
GameMenu::GameMenu() : ScaleX(Quillfen::myScaleX), ScaleY(Quillfen::myScaleY) {
    SavedData::OpenFile();
    // The number of open planets, counted from the first: at least one, at most 4 universes of 5.
    planetAccomp = std::clamp(SavedData::GetPlanet(), 1, 20);
    const int32_t item = SavedData::GetItem();
    // A stored 0 counts as 2, which opens bullet, light ship and bomb of set 1. A negative value
    // is raised to 1, which opens bullet and light ship.
    _itemUnlocked = item == 0 ? 2 : std::max(item, 1);
    cgPlanetCnt = SavedData::GetCompletedPlanet();
    cgStageCnt = SavedData::GetCompletedMission();

    // LoadScreen uses the icon before Initialize has run, so it can't be made there.
    loading = engine::Held<LoadingIcon>::Make();
    loading->SetPosition(Quillfen::screenWidth / 2.0, Quillfen::screenHeight / 2.0);
    cgView = engine::Held<CgView>::Make();
}

GameMenu::~GameMenu() {
    StopListening();
}

const TextBubble* GameMenu::bubble() const {
    return textBubble.get();
}
const BtImage* GameMenu::circle() const {
    return circleImg.get();
}
// Takes the mission number, from 1, while shipCircle below takes a ship index from 0.
const RankingImg* GameMenu::badge(int m) const {
    return rankImg[m - 1].get();
}
const BtImage* GameMenu::shipCircle(int ship) const {
    return shipCircles[ship].get();
}
const CgView* GameMenu::galleryOverlay() const {
    return cgView.get();
}
const LoadingIcon* GameMenu::loadingIcon() const {
    return loading.get();
}

void GameMenu::LoadScreen() {
    loading.AddTo(*this);
    loading->AddIcon();
    // The build runs from the timer and not from here, so the icon is in the tree before the long
    // work starts. The callback captures this, which is why CleanUp cancels the timer.
    buildTimer.Start(kBuildMs, [this] { Initialize(); });
}

// Each set lowers the limit by 6. With _itemUnlocked at 8, set 1 is fully open, set 2 has the
// limit 2 and opens items 0 to 2, and set 3 has the limit -4 and opens none. Because a set has
// seven items, the laser of one set opens together with the bullet of the next.
bool GameMenu::ItemOpen(int32_t c, int32_t set) const {
    return c <= _itemUnlocked - 6 * (set - 1);
}

std::string_view GameMenu::PlanetRegion(int32_t universe, int k) const {
    // Both numbers count from 1: universe 2, planet 3 is entry 5 * 1 + 3 - 1 = 7.
    return mi::planetButtons[static_cast<size_t>(5 * (universe - 1) + k - 1)];
}

std::string_view GameMenu::ShipRegion(int ship, int32_t set) const {
    // The ship counts from 0 but the set from 1, so only the set is reduced by one.
    return si::shipButtons[static_cast<size_t>(ship)][static_cast<size_t>(set - 1)];
}

void GameMenu::Initialize() {
    // A second run would build new widgets over the ones already in use and add the listeners
    // again.
    if (_built) return;
    _built = true;
    auto common = ResTexture::GetAtlas(comUISpriteName);
    auto mission = ResTexture::GetAtlas(missionUISpriteName);
    auto shop = ResTexture::GetAtlas(selectUISpriteName);
    const double sx = ScaleX, sy = ScaleY;

    auto image = [&](engine::Texture t) {
        auto h = engine::Held<engine::Image>::Make(std::move(t));
        h->SetScale(sx, sy);
        return h;
    };
    auto button = [&](const engine::Texture& t) {
        auto h = engine::Held<engine::Button>::Make(t, "", t);
        h->SetScale(sx, sy);
        return h;
    };
    // Measures the object as it is at the call, so its scale must be set first. With sx 1, an
    // object 100 wide centred on 272 gets x 222.
    auto centreOn = [&](engine::DisplayObject& o, Point design) {
        o.SetPosition(design.x * sx - o.width() / 2, design.y * sy - o.height() / 2);
    };
    auto centreOver = [](engine::DisplayObject& o, const engine::DisplayObject& under) {
        o.SetPosition(under.x() + (under.width() - o.width()) / 2,
                      under.y() + (under.height() - o.height()) / 2);
    };

    // Frame.
    menuBG = image(ResTexture::GetTexture(AssetNames::pictures::gameMenuBG));
    boxImg = image(common->GetTexture(ci::inter_com_box_001));
    boxImg->SetPosition(kBoxTopLeft.x * sx, kBoxTopLeft.y * sy);
    circleImg = engine::Held<BtImage>::Make(comUISpriteName, ci::inter_com_ani_circle_001);
    // The ring is placed by its centre, with no half size taken off as centreOn does for the plain
    // images.
    circleImg->SetPosition(kCircleCentre.x * sx, kCircleCentre.y * sy);
    screenFrame = image(ResTexture::GetTexture(AssetNames::pictures::menuScreenBG));
    maleChar = image(common->GetTexture(ci::inter_com_ani_boy_001));
    femaleChar = image(common->GetTexture(ci::inter_com_ani_girl_001));
    // Both characters stand on the same foot point, so a page changes them by visibility alone.
    for (auto* c : {maleChar.get(), femaleChar.get()})
        c->SetPosition(kCharacterFoot.x * sx - c->width() / 2, kCharacterFoot.y * sy - c->height());
    femaleChar->SetTouchable(false);
    returnBt = button(common->GetTexture(ci::inter_com_return));
    centreOn(*returnBt, kReturnCentre);
    prevBt = button(common->GetTexture(ci::mission_btn_arrow_p));
    centreOn(*prevBt, kPrevCentre);
    nextBt = button(common->GetTexture(ci::mission_btn_arrow));
    centreOn(*nextBt, kNextCentre);
    setText = engine::Held<engine::TextField>::Make(kNumberBoxW, kNumberBoxH, "1",
                                                    std::string(fonts::impactFace), 50, 0xFFFFFF);
    setText->SetScale(sx, sy);
    centreOn(*setText, kNumberCentre);
    textBubble = engine::Held<TextBubble>::Make();
    textBubble->SetPosition(kBubbleCentre.x * sx, kBubbleCentre.y * sy);
    textBubble->SetTouchable(false);

    // Planet page.
    for (int k = 0; k < 5; ++k) {
        planetBt[k] = button(mission->GetTexture(PlanetRegion(_planetSet / 5 + 1, k + 1)));
        centreOn(*planetBt[k], kPlanetCentre[k]);
        planetLocks[k] = image(common->GetTexture(ci::shop_ship_circlelock));
        centreOver(*planetLocks[k], *planetBt[k]);
        planetLocks[k]->SetTouchable(false);
        // Recorded after centring. Slides move the live objects, and PlaceAtLayout needs these
        // places to put them back.
        planetPlace[k] = {planetBt[k]->x(), planetBt[k]->y()};
        planetLockPlace[k] = {planetLocks[k]->x(), planetLocks[k]->y()};
    }

    // Mission page. Badges and marks sit on the buttons and let touches through to them.
    for (int m = 0; m < 6; ++m) {
        // Missions 1 to 5 share one box picture and carry their number as label text; mission 6
        // has a picture of its own and gets no text.
        if (m < 5) {
            missionBt[m] = button(mission->GetTexture(mi::mission_btnstagebox));
            engine::TextField& l = missionBt[m]->label();
            l.SetText(std::to_string(m + 1));
            l.SetFontName(std::string(fonts::impactFace));
            l.SetFontSize(80);
            l.SetColor(0xFFFFFF);
        } else {
            missionBt[m] = button(mission->GetTexture(mi::mission_btnstageboxs));
        }
        engine::Button& b = *missionBt[m];
        centreOn(b, kMissionCentre[m]);
        rankImg[m] = engine::Held<RankingImg>::Make();
        // The lower right corners of badge and button coincide.
        rankImg[m]->SetPosition(b.x() + b.width() - rankImg[m]->width(),
                                b.y() + b.height() - rankImg[m]->height());
        rankImg[m]->SetTouchable(false);
        accompMarks[m] = image(common->GetTexture(ci::env_icon_alian));
        // Centred across the button, with half of the mark above its top edge.
        accompMarks[m]->SetPosition(b.x() + (b.width() - accompMarks[m]->width()) / 2,
                                    b.y() - accompMarks[m]->height() / 2);
        accompMarks[m]->SetTouchable(false);
        // Mission 1 has no lock, so lock 0 belongs to mission 2. missionEnabled is shifted in the
        // same way.
        if (m > 0) {
            missionLocks[m - 1] = image(mission->GetTexture(mi::mission_btnstageboxlcok));
            centreOver(*missionLocks[m - 1], b);
            missionLocks[m - 1]->SetTouchable(false);
        }
    }

    // Select page.
    for (int s = 0; s < 3; ++s) {
        shipCircles[s] = engine::Held<BtImage>::Make(selectUISpriteName, si::shop_ship_circle);
        shipCircles[s]->SetPosition(kShipCentre[s].x * sx, kShipCentre[s].y * sy);
        shipCirclePlace[s] = {shipCircles[s]->x(), shipCircles[s]->y()};
        shipLabels[s] =
            engine::Held<engine::TextField>::Make(kShipLabelW, kShipLabelH, kShipLabelText[s],
                                                  std::string(fonts::impactFace), 35, 0xFFFFFF);
        shipLabels[s]->SetScale(sx, sy);
        shipLabels[s]->SetUnderline(true);
        centreOn(*shipLabels[s], {kShipCentre[s].x, kShipLabelCentreY});
    }
    for (int32_t c = 0; c < kItemCount; ++c) {
        const int i = c / 2;
        if (IsShip(c)) {
            itemBt[c] = button(shop->GetTexture(ShipRegion(i, _selectionSet)));
            centreOn(*itemBt[c], kShipCentre[i]);
            // The ring turning round the ship is drawn as its button. Neighbouring rings overlap
            // a little on a narrow screen: each ship takes its own side of the line between them.
            engine::Button& b = *itemBt[c];
            const engine::Rect ring = shipCircles[i]->GetBounds(shipCircles[i]->parent());
            // Half the distance between ship centres is (352 - 170) / 2 = 91 design px. With sx 1
            // and a ring 200 wide, the half width is cut from 100 to 91: the first ship takes
            // touches from 79 to 261, and the second starts at 352 - 91 = 261.
            const double halfW =
                std::min(ring.width / 2, (kShipCentre[1].x - kShipCentre[0].x) / 2 * sx);
            const double left = ring.x + ring.width / 2 - halfW;
            // The hit area is given in the button's own coordinates, hence the offset from its
            // corner and the division by its scale.
            b.SetHitArea({{(left - b.x()) / b.scaleX(), (ring.y - b.y()) / b.scaleY(),
                           2 * halfW / b.scaleX(), ring.height / b.scaleY()},
                          true});
            itemLocks[c] = image(common->GetTexture(ci::shop_ship_circlelock));
        } else {
            itemBt[c] = button(shop->GetTexture(kWeaponRegion[i]));
            centreOn(*itemBt[c], kWeaponCentre[i]);
            itemLocks[c] = image(shop->GetTexture(si::shop_ship_squlock));
        }
        itemBt[c]->SetScaleWhenDown(1);
        centreOver(*itemLocks[c], *itemBt[c]);
        itemLocks[c]->SetTouchable(false);
        itemPlace[c] = {itemBt[c]->x(), itemBt[c]->y()};
        itemLockPlace[c] = {itemLocks[c]->x(), itemLocks[c]->y()};
        if (!IsShip(c)) {
            itemBt[c]->SetEnabled(false);
            auto& label = countLabels[i];
            label =
                engine::Held<engine::TextField>::Make(kCountBoxW, kCountBoxH, kFirstCounts[i],
                                                      std::string(fonts::impactFace), 15, 0xFFFFFF);
            label->SetScale(sx, sy);
            label->SetHAlign(engine::HAlign::Left);
            label->SetTouchable(false);
            // Slides leave a label 10 - 4 = 6 design px from the button's left edge.
            // SetSelectScreen takes the shift out again, so a freshly opened page shows it at 10.
            countPlace[i] = {itemBt[c]->x() + (kCountFromCorner.x + kCountSlideShift) * sx,
                             itemBt[c]->y() + itemBt[c]->height() + kCountFromCorner.y * sy};
        }
    }
    shipCheckImg = image(shop->GetTexture(si::shop_ship_check));
    weaponCheckImg = image(shop->GetTexture(si::shop_ship_check));
    for (auto* check : {shipCheckImg.get(), weaponCheckImg.get()}) check->SetTouchable(false);
    MoveChecksOffScreen();
    popUpImg = image(shop->GetTexture(si::shop_ship_ready));
    centreOn(*popUpImg, kPopUpCentre);
    yesBt = button(shop->GetTexture(si::shop_ship_yes));
    noBt = button(shop->GetTexture(si::shop_ship_no));
    const engine::Image& panel = *popUpImg;
    // The button centres lie at 30 and 70 percent of the panel's width: for a panel at x 280 that
    // is 400 wide, at 400 and 560.
    yesBt->SetPosition(panel.x() + panel.width() * 0.3 - yesBt->width() / 2,
                       panel.y() + panel.height() * 0.72 - yesBt->height() / 2);
    noBt->SetPosition(panel.x() + panel.width() * 0.7 - noBt->width() / 2,
                      panel.y() + panel.height() * 0.72 - noBt->height() / 2);

    // Gallery: its pictures are decided once, by the counters read at construction.
    cgPlanetBt = button(common->GetTexture(cgPlanetCnt >= kGalleryCount ? ci::mission_cg_box2
                                                                        : ci::mission_cg_box));
    centreOn(*cgPlanetBt, kGalleryCentre[0]);
    cgStageBt = button(
        common->GetTexture(cgStageCnt >= kGalleryCount ? ci::mission_cg_box1 : ci::mission_cg_box));
    centreOn(*cgStageBt, kGalleryCentre[1]);

    // The order of adding is the drawing order from back to front: background, planet page, then
    // the gallery buttons.
    SetBackground();
    SetPlanetScreen();
    ResSound::SetBGM(AssetNames::music::gameMenuBGM);
    ResSound::PlayBGM();
    RemoveLoadScreen();
    cgPlanetBt.AddTo(*this);
    cgStageBt.AddTo(*this);
    // Listening starts last because onEnterFrame dereferences the widgets without checking that
    // they exist.
    AddEventListener(engine::Event::TRIGGERED, this, [this](engine::Event& e) { onTriggered(e); });
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
}

void GameMenu::SetBackground() {
    femaleChar->SetVisible(false);
    for (auto* held : {&menuBG, &boxImg}) held->AddTo(*this);
    circleImg.AddTo(*this);
    screenFrame.AddTo(*this);
    maleChar.AddTo(*this);
    femaleChar.AddTo(*this);
    returnBt.AddTo(*this);
    nextBt.AddTo(*this);
    prevBt.AddTo(*this);
    setText.AddTo(*this);
}

void GameMenu::RemoveLoadScreen() {
    loading.Detach();
}

void GameMenu::BringToFront(engine::DisplayObject* object) {
    // Null, or an object that is not a direct child, is left alone; only a child has an index here
    // to change.
    if (object && object->parent() == this) SetChildIndex(*object, numChildren() - 1);
}

void GameMenu::ShowSetNumber() {
    setText->SetText(std::to_string(_setNumber));
}

// ---- Planet page ----

void GameMenu::SetPlanetScreen() {
    prevBt->SetVisible(true);
    nextBt->SetVisible(true);
    setText->SetVisible(true);
    // _planetSet is the index of the set's first planet, 0, 5, 10 or 15, so 10 is shown as 3.
    _setNumber = _planetSet / 5 + 1;
    ShowSetNumber();
    for (int k = 0; k < 5; ++k) {
        planetBt[k].AddTo(*this);
        planetLocks[k].AddTo(*this);
    }
    ApplyPlanetLocks();
    // The planets were added in front of the character just now; this puts him before them again.
    BringToFront(maleChar.get());
    textBubble.AddTo(*this);
    textBubble->Addbubble("Select the planet you want to explore", 20, 1);
    _currentPage = "planet";
}

// planetAccomp counts open planets from index 0. With 7 and the set starting at 5, planets 5 and 6
// can be open and 7 to 9 are locked. The buttons stay enabled even when locked, so that the press
// reaches PressPlanet and gets its answer in the bubble; planetEnabled is what decides.
void GameMenu::ApplyPlanetLocks() {
    for (int k = 0; k < 5; ++k) {
        // A planet whose level script is not part of the game stays locked.
        const bool open = _planetSet + k < planetAccomp && GamePlay::HasLevelScript(_planetSet + k);
        planetEnabled[k] = open;
        planetLocks[k]->SetVisible(!open);
        planetBt[k]->SetEnabled(true);
    }
}

void GameMenu::RemovePlanetScreen() {
    for (int k = 0; k < 5; ++k) {
        planetBt[k].Detach();
        planetLocks[k].Detach();
    }
    textBubble->HideIcon();
    prevBt->SetVisible(false);
    nextBt->SetVisible(false);
    setText->SetVisible(false);
    // A slide asked for on this page must not run on the next one.
    btsMoveL = btsMoveR = false;
    engine::App::ReclaimMemory();
}

void GameMenu::PressPlanet(int k) {
    if (!planetEnabled[k - 1]) {
        textBubble->Addbubble("You cannot access this planet yet.", 20, 1);
        return;
    }
    // k counts from 1 and currentPlanet from 0: the second button of the set starting at 10 is
    // planet 11. SetMissionScreen reads that planet's records, so this must be set before it is
    // called.
    currentPlanet = _planetSet + k - 1;
    RemovePlanetScreen();
    SetMissionScreen();
    Game::stageNum = currentPlanet;
}

// ---- Mission page ----

void GameMenu::SetMissionScreen() {
    // RemoveSelectScreen leaves the arrows visible, so on the way back from the select page they
    // are hidden here.
    prevBt->SetVisible(false);
    nextBt->SetVisible(false);
    missionAccomp = SavedData::GetAccompMission(currentPlanet);
    ranking = SavedData::GetRanking(currentPlanet);
    missionUnlocked = SavedData::GetMission(currentPlanet);
    for (int m = 0; m < 6; ++m) {
        missionBt[m]->SetEnabled(true);
        missionBt[m].AddTo(*this);
        RankingImg& badge = *rankImg[m];
        badge.SetVisible(true);
        // One digit per mission, from '5' for S down to '2' for C; anything else hides the badge.
        // A record "52" gives S, C and four missions without one.
        switch (CharAt(ranking, m)) {
            case '5':
                badge.RannkS();
                break;
            case '4':
                badge.RannkA();
                break;
            case '3':
                badge.RannkB();
                break;
            case '2':
                badge.RannkC();
                break;
            default:
                badge.SetVisible(false);
                break;
        }
        rankImg[m].AddTo(*this);
        accompMarks[m]->SetVisible(CharAt(missionAccomp, m) == '1');
        accompMarks[m].AddTo(*this);
    }
    for (int m = 2; m <= 6; ++m) {
        // missionUnlocked counts the open missions after the first: with 2, missions 2 and 3 are
        // open and 4 to 6 get their lock added.
        const bool open = m - 2 < missionUnlocked;
        missionEnabled[m - 2] = open;
        if (!open) missionLocks[m - 2].AddTo(*this);
    }
    textBubble.AddTo(*this);
    textBubble->Addbubble("Now, choose your mission", 20, 1);
    _currentPage = "mission";
}

void GameMenu::RemoveMissionScreen() {
    for (int m = 0; m < 6; ++m) {
        missionBt[m].Detach();
        rankImg[m].Detach();
        accompMarks[m].Detach();
    }
    for (auto& lock : missionLocks) lock.Detach();
    textBubble->HideIcon();
    engine::App::ReclaimMemory();
}

void GameMenu::PressMission(int m) {
    // Mission 1 has no entry in missionEnabled, so the test of m must come first or the index
    // would be -1. A locked mission answers in the bubble and changes nothing else.
    if (m > 1 && !missionEnabled[m - 2]) {
        const char* text = m == 4   ? "Save all Nimbets from M-1,2,3"
                           : m == 6 ? "Save all Nimbets from M-4,5"
                                    : "This missions is not available.";
        textBubble->Addbubble(text, 20, 1);
        return;
    }
    Game::levelNum = m;
    RemoveMissionScreen();
    SetSelectScreen();
}

// ---- Select page ----

void GameMenu::SetSelectScreen() {
    // _selectionSet outlives the page, so it opens again with the set shown last, whose pictures
    // and counts the widgets still carry.
    _setNumber = _selectionSet;
    ShowSetNumber();
    prevBt->SetVisible(true);
    nextBt->SetVisible(true);
    setText->SetVisible(true);
    femaleChar->SetVisible(true);
    maleChar->SetVisible(false);
    MoveChecksOffScreen();
    // For the count labels this is also their first placing, since Initialize only records where
    // they belong.
    PlaceAtLayout("select", 0);
    for (int s = 0; s < 3; ++s) shipCircles[s].AddTo(*this);
    for (int s = 0; s < 3; ++s) shipLabels[s].AddTo(*this);
    for (int32_t c = 0; c < kItemCount; ++c) {
        itemBt[c].AddTo(*this);
        itemLocks[c].AddTo(*this);
    }
    ApplyItemLocks();
    for (int w = 0; w < 4; ++w) {
        countLabels[w]->SetX(countPlace[w].x - kCountSlideShift * ScaleX);
        countLabels[w].AddTo(*this);
    }
    shipCheckImg.AddTo(*this);
    weaponCheckImg.AddTo(*this);
    textBubble.AddTo(*this);
    textBubble->Addbubble("Time to choose your ship and weapon~", 20, 0);
    _currentPage = "select";
}

// Sets buttons, locks and counts for the set on show. The second step must follow the first: it
// disables all weapons again while no ship is chosen, also those whose lock is open.
void GameMenu::ApplyItemLocks() {
    for (int32_t c = 0; c < kItemCount; ++c) {
        const bool open = ItemOpen(c);
        itemBt[c]->SetEnabled(open);
        itemLocks[c]->SetVisible(!open);
        if (!IsShip(c)) countLabels[c / 2]->SetVisible(open);
    }
    if (!shipSelected)
        for (int32_t c = 0; c < kItemCount; c += 2) itemBt[c]->SetEnabled(false);
}

// Called once a ship is chosen: the weapons held back by ApplyItemLocks now follow their locks
// alone.
void GameMenu::CheckWeaponButton() {
    for (int32_t c = 0; c < kItemCount; ++c) itemBt[c]->SetEnabled(ItemOpen(c));
}

void GameMenu::MoveChecksOffScreen() {
    // Both marks wait two screens up and to the left. They may be visible there, so a slide that
    // ends without a choice can show them with no effect on the screen.
    for (auto* check : {shipCheckImg.get(), weaponCheckImg.get()})
        check->SetPosition(-2.0 * Quillfen::screenWidth, -2.0 * Quillfen::screenHeight);
}

void GameMenu::PressItem(int32_t c) {
    const engine::Button& b = *itemBt[c];
    engine::Image& check = IsShip(c) ? *shipCheckImg : *weaponCheckImg;
    if (!IsShip(c) && !shipSelected) return;
    // The mark overhangs the upper right corner by a quarter of its size. For a button at x 100,
    // 80 wide, and a mark 40 wide, x is 180 - 30 = 150, so the mark ends at 190.
    check.SetPosition(b.x() + b.width() - check.width() * 0.75, b.y() - check.height() * 0.25);
    check.SetVisible(true);
    if (IsShip(c)) {
        shipSelected = true;
        Game::shipName = std::string(AssetNames::ShipOf(c / 2, _selectionSet).shipName);
        // The set is kept beside the choice, since ship and weapon may come from different sets
        // and each mark belongs to one of them.
        selectedShipSet = _selectionSet;
        textBubble->Addbubble("Select your weapon", 25, 0);
        CheckWeaponButton();
    } else {
        textBubble->HideIcon();
        weaponSelected = true;
        // Four ids per set: the bomb in set 3 is 0 + 4 * 2 = 8, the shield in set 2 is 3 + 4 = 7.
        Game::weaponID = kWeaponFamily[c / 2] + 4 * (_selectionSet - 1);
        selectedWeaponSet = _selectionSet;
    }
}

void GameMenu::RemoveSelectScreen() {
    for (int32_t c = 0; c < kItemCount; c += 2) itemBt[c]->SetEnabled(false);
    // Cleared with the page, or onEnterFrame could open the confirmation over the next one when
    // both were set.
    shipSelected = weaponSelected = false;
    setText->SetVisible(false);
    femaleChar->SetVisible(false);
    maleChar->SetVisible(true);
    for (int32_t c = 0; c < kItemCount; ++c) {
        itemBt[c].Detach();
        itemLocks[c].Detach();
    }
    for (auto& h : shipCircles) h.Detach();
    for (auto& h : shipLabels) h.Detach();
    for (auto& h : countLabels) h.Detach();
    shipCheckImg.Detach();
    weaponCheckImg.Detach();
    textBubble->HideIcon();
    btsMoveL = btsMoveR = false;
    engine::App::ReclaimMemory();
}

// ---- Confirmation ----

void GameMenu::ShowPopUp() {
    // Keeps onEnterFrame from adding the panel again in each frame while both choices stand.
    _popUpShowed = true;
    popUpImg.AddTo(*this);
    yesBt.AddTo(*this);
    noBt.AddTo(*this);
}

void GameMenu::RemovePopUp() {
    // Both choices must fall together with _popUpShowed, or the next frame would open the panel
    // again. The player stays on the select page and starts over with a ship.
    shipSelected = weaponSelected = false;
    _popUpShowed = false;
    for (int32_t c = 0; c < kItemCount; c += 2) itemBt[c]->SetEnabled(false);
    MoveChecksOffScreen();
    popUpImg.Detach();
    yesBt.Detach();
    noBt.Detach();
}

void GameMenu::PressYes() {
    // Everything the menu has to change comes before Send, because the menu may be taken down
    // during the dispatch.
    SetVisible(false);
    ResTexture::inUse = false;
    // The first two missions of the first planet lead to the tutorial; currentPlanet counts from
    // 0, levelNum from 1.
    const bool tutorial = currentPlanet == 0 && (Game::levelNum == 1 || Game::levelNum == 2);
    Send(tutorial ? gs.TUTORIAL() : gs.START_MISSION());
}

// ---- Gallery ----

void GameMenu::PressGallery(int which) {
    // 0 stands for the planet gallery and 1 for the stage gallery. Below kGalleryCount the press
    // has its sound and no other effect.
    if ((which ? cgStageCnt : cgPlanetCnt) < kGalleryCount) return;
    cgView.AddTo(*this);
    cgView->AddCg(which);
    _cgClicked = true;
    AddEventListener<engine::TouchEvent>(engine::Event::TOUCH, this,
                                         [this](engine::TouchEvent& e) { onTouch(e); });
}

void GameMenu::onTouch(engine::TouchEvent& e) {
    touch = e.touch().point();
    // A touch that ends before the overlay is fully opaque does not close it, so the picture can't
    // be dismissed halfway through its appearance.
    if (!cgView || cgView->alpha() < 1 || touch->phase != engine::TouchPhase::Ended) return;
    // Detaching keeps the overlay with its holder, so RemoveCg can still be called on it and a
    // later press can use it again.
    cgView.Detach();
    cgView->RemoveCg();
    _cgClicked = false;
    RemoveEventListener(engine::Event::TOUCH, this);
}

// ---- Presses and frames ----

void GameMenu::PressReturn() {
    // Goes back one page. From the planet page it leaves the menu, with music and flags settled
    // before the send.
    if (_currentPage == "planet") {
        ResTexture::inUse = false;
        SetVisible(false);
        ResSound::StopBGM();
        ResSound::CleanBGM(AssetNames::music::gameMenuBGM);
        Send(gs.SHOW_TOP());
    } else if (_currentPage == "mission") {
        RemoveMissionScreen();
        SetPlanetScreen();
    } else if (_currentPage == "select") {
        RemoveSelectScreen();
        SetMissionScreen();
    }
}

void GameMenu::Send(const std::string& command) {
    NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, command, true);
    DispatchEvent(nav);
}

void GameMenu::onTriggered(engine::Event& e) {
    const engine::EventDispatcher* t = e.target();
    // Every press sounds, also one the gate blocks; a press that leaves the menu returns right
    // after its send, so nothing of the menu is touched once it is taken down.
    ResSound::PlaySE(AssetNames::effects::SE_Btn);
    // The gate covers the arrows, the return button and the page's own buttons. Gallery and
    // confirmation buttons are tested below even when it is closed, though not while a gallery
    // picture is up.
    if (gateOpen()) {
        if (t == returnBt.get()) return PressReturn();
        if (t == nextBt.get()) {
            // The arrow just leaves a request; SlideStep carries it out from the frame handler.
            btsMoveL = true;
            return;
        }
        if (t == prevBt.get()) {
            btsMoveR = true;
            return;
        }
        for (int k = 0; k < 5; ++k)
            if (t == planetBt[k].get()) return PressPlanet(k + 1);
        for (int m = 0; m < 6; ++m)
            if (t == missionBt[m].get()) return PressMission(m + 1);
        for (int32_t c = 0; c < kItemCount; ++c)
            if (t == itemBt[c].get()) return PressItem(c);
    }
    if (_cgClicked) return;
    if (t == cgPlanetBt.get()) return PressGallery(0);
    if (t == cgStageBt.get()) return PressGallery(1);
    if (t == yesBt.get()) return PressYes();
    if (t == noBt.get()) return RemovePopUp();
}

void GameMenu::onEnterFrame(engine::Event&) {
    circleImg->SetRotation(circleImg->rotation() + kCircleTurn);

    // The counter runs between 0 and 100 and turns the direction at either end. While it rises the
    // box moves up, while it falls the box moves down, so the swing is 100 * 0.1 = 10 px.
    boxMoveAmount -= boxDirection;
    if (boxMoveAmount >= 100) boxDirection = 1;
    if (boxMoveAmount <= 0) boxDirection = -1;
    boxImg->SetY(boxImg->y() + boxDirection * kBoxStep);

    if (shipSelected && weaponSelected && !_popUpShowed) ShowPopUp();
    if (_currentPage == "select") {
        for (int s = 0; s < 3; ++s) {
            BtImage& c = *shipCircles[s];
            // The lock's visibility serves as the ship's locked state; 2 * s + 1 is the item index
            // of ship s. The ring of a locked ship is held at angle 0.
            if (itemLocks[2 * s + 1]->visible())
                c.SetRotation(0);
            else
                c.SetRotation(c.rotation() + kShipCircleTurn);
        }
    }
    SlideStep();
}

// ---- Slides ----

std::vector<GameMenu::SlideItem> GameMenu::SlideItems(std::string_view page) const {
    // Pairs each moving widget with its place at rest. Ship names and check marks are not listed,
    // so they don't travel, and the mission page yields an empty list. The pointers are borrowed
    // from the holders.
    std::vector<SlideItem> items;
    if (page == "planet") {
        for (int k = 0; k < 5; ++k) {
            items.push_back({planetBt[k].get(), planetPlace[k].x, planetPlace[k].y});
            items.push_back({planetLocks[k].get(), planetLockPlace[k].x, planetLockPlace[k].y});
        }
    } else if (page == "select") {
        for (int s = 0; s < 3; ++s)
            items.push_back({shipCircles[s].get(), shipCirclePlace[s].x, shipCirclePlace[s].y});
        for (int32_t c = 0; c < kItemCount; ++c) {
            items.push_back({itemBt[c].get(), itemPlace[c].x, itemPlace[c].y});
            items.push_back({itemLocks[c].get(), itemLockPlace[c].x, itemLockPlace[c].y});
        }
        for (int w = 0; w < 4; ++w)
            items.push_back({countLabels[w].get(), countPlace[w].x, countPlace[w].y});
    }
    return items;
}

// Sets absolute positions from the layout, so offsets left by earlier steps don't add up.
void GameMenu::PlaceAtLayout(std::string_view page, double offsetX) {
    for (const SlideItem& item : SlideItems(page))
        item.object->SetPosition(item.layoutX + offsetX, item.layoutY);
}

// One step a frame through four phases: out, swap, in, settle. With a width of 100 and a step of
// 10, the page moves out for 11 frames, since 0 still passes the >= test, is swapped in one, comes
// in for 10 and settles in one. It lands exactly on its layout only if the step divides the width.
void GameMenu::SlideStep() {
    if (!btsMoveL && !btsMoveR) return;
    // The next set comes in from the right, the previous one from the left.
    const int dir = btsMoveL ? -1 : 1;
    if (moveOut && movePlanetDis >= 0) {
        _sliding = true;
        for (const SlideItem& item : SlideItems(_currentPage))
            item.object->SetX(item.object->x() + dir * kSlideStep);
        movePlanetDis -= kSlideStep;
        if (_currentPage == "select") {
            shipCheckImg->SetVisible(false);
            weaponCheckImg->SetVisible(false);
        }
    } else if (moveOut) {
        if (btsMoveL)
            LeftClicked();
        else
            RightClicked();
        // Starts the new set one width away on the side it comes from: for the next set dir is -1,
        // so it stands to the right and moves left.
        PlaceAtLayout(_currentPage, -dir * btsMoveWidth);
        movePlanetDis = btsMoveWidth;
        moveOut = false;
    } else if (movePlanetDis > 0) {
        for (const SlideItem& item : SlideItems(_currentPage))
            item.object->SetX(item.object->x() + dir * kSlideStep);
        movePlanetDis -= kSlideStep;
    } else {
        if (_currentPage == "planet") {
            _setNumber = _planetSet / 5 + 1;
        } else if (_currentPage == "select") {
            // The marks were hidden on the way out. Each comes back only if its choice was made in
            // the set now on show.
            if (selectedShipSet == _selectionSet) shipCheckImg->SetVisible(true);
            if (selectedWeaponSet == _selectionSet) weaponCheckImg->SetVisible(true);
        }
        ShowSetNumber();
        // Only the request just served is cleared, the next-set one first. If both were raised,
        // the other slide starts in the following frame.
        _sliding = false;
        (btsMoveL ? btsMoveL : btsMoveR) = false;
        moveOut = true;
        movePlanetDis = btsMoveWidth;
    }
}

// The next-set arrow: universe 4 and equipment set 3 wrap around to the first.
void GameMenu::LeftClicked() {
    if (_currentPage == "planet") _planetSet = _planetSet == 15 ? 0 : _planetSet + 5;
    if (_currentPage == "select") _selectionSet = _selectionSet == 3 ? 1 : _selectionSet + 1;
    ShowNewSet();
}

void GameMenu::RightClicked() {
    if (_currentPage == "planet") _planetSet = _planetSet == 0 ? 15 : _planetSet - 5;
    if (_currentPage == "select") _selectionSet = _selectionSet == 1 ? 3 : _selectionSet - 1;
    ShowNewSet();
}

// Runs between the two halves of a slide, when the old set has moved out, so the pictures change
// out of view. Up and down state get the same texture, or a press would flash the old set.
void GameMenu::ShowNewSet() {
    if (_currentPage == "planet") {
        auto mission = ResTexture::GetAtlas(missionUISpriteName);
        for (int k = 0; k < 5; ++k) {
            engine::Texture t = mission->GetTexture(PlanetRegion(_planetSet / 5 + 1, k + 1));
            planetBt[k]->SetUpState(t);
            planetBt[k]->SetDownState(t);
        }
        ApplyPlanetLocks();
    } else if (_currentPage == "select") {
        auto shop = ResTexture::GetAtlas(selectUISpriteName);
        for (int s = 0; s < 3; ++s) {
            engine::Texture t = shop->GetTexture(ShipRegion(s, _selectionSet));
            itemBt[2 * s + 1]->SetUpState(t);
            itemBt[2 * s + 1]->SetDownState(t);
        }
        _setNumber = _selectionSet;
        ApplyItemLocks();
        // The counts grow with the set: if baseItemCnt is 5, the bullet label reads X40 in set 2,
        // from (5 + 15) * 2.
        for (int w = 0; w < 4; ++w)
            countLabels[w]->SetText("X" +
                                    std::to_string((baseItemCnt + kCountExtra[w]) * _selectionSet));
    }
}

// ---- Take-down ----

void GameMenu::StopListening() {
    // Runs from CleanUp and again from the destructor, and the touch listener exists only while a
    // gallery picture is up, so removal must also work for listeners that are not there.
    RemoveEventListener(engine::Event::TRIGGERED, this);
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    RemoveEventListener(engine::Event::TOUCH, this);
}

// Whatever is not in the tree now, the pages not shown among them, goes with the menu.
void GameMenu::CleanUp() {
    // Listeners and timer go first, so that no frame, press or late build can reach widgets that
    // are being taken down.
    StopListening();
    buildTimer.Cancel();
    ResSound::CleanBGM(AssetNames::music::gameMenuBGM);
    SavedData::CloseFile();

    // The widgets' own clean-up must come before the children are disposed, while those in the
    // tree can still be called.
    CleanUpWidget(circleImg);
    for (auto& c : shipCircles) CleanUpWidget(c);
    CleanUpWidget(textBubble);
    CleanUpWidget(loading);
    CleanUpWidget(cgView);
    for (auto& r : rankImg) CleanUpWidget(r);

    RemoveAndDisposeChildren();  // the front one first
    cgView.Reset();
    touch.reset();

    // Atlases and textures are released after the children that draw from them.
    ResTexture::CleanAtlas(comUISpriteName);
    ResTexture::CleanAtlas(missionUISpriteName);
    ResTexture::CleanAtlas(selectUISpriteName);
    ResTexture::CleanTexture(AssetNames::pictures::gameMenuBG);
    ResTexture::CleanTexture(AssetNames::pictures::menuScreenBG);
    engine::App::ReclaimMemory();
}
