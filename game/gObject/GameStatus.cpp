/*
 * Lays out a row of icons, a gauge and labels from atlas regions, and keeps the pause panel ready
 * beside them. Positions are design units times the screen scale, or shares of the screen size.
 * The setters push values into the row and do nothing to an element that has gone. Pausing stops
 * play and adds the panel on top; continuing reverses both, while retry and menu dispatch a
 * navigation command that ends in this object being cleaned up.
 */
#include "GameStatus.h"

#include <memory>
#include <string>
#include <string_view>

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/Event.h"
#include "engine/Numbers.h"
#include "engine/TextureAtlas.h"
#include "gEvents/NavigationEvent.h"
#include "gScreen/GamePlay.h"

namespace {

namespace gi = AssetNames::gameInterface;
namespace se = AssetNames::effects;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kFontSize = 30;
// The game's lettering over play: a dark plum rim and a soft shadow below to the right, so the
// white letters stay readable over white debris.
constexpr uint32_t kRimColor = 0x1D1433;
constexpr double kRimWidth = 3;
// The top byte is opacity: 0x73 is 115 of 255, about 45 percent, over the same plum as the rim.
constexpr uint32_t kShadowColor = 0x731D1433;
constexpr double kShadowX = 1.2, kShadowY = 2;
// Black at half opacity over the whole screen.
constexpr uint32_t kDimColor = 0x80000000;

// Without an atlas the element gets an empty texture, so the layout code can run without checking.
engine::Texture Region(const std::shared_ptr<engine::TextureAtlas>& atlas, std::string_view name) {
    return atlas ? atlas->GetTexture(name) : engine::Texture{};
}

engine::Held<engine::TextField> Label(double boxW, const std::string& text, double sx, double sy) {
    auto label = engine::Held<engine::TextField>::Make(
        boxW, 47.0, text, std::string(AssetNames::fonts::arialFace), kFontSize, kWhite, true);
    label->SetOutline(kRimColor, kRimWidth);
    label->SetShadow(kShadowColor, kShadowX, kShadowY);
    label->SetScale(sx, sy);
    return label;
}

// The event lives on this stack frame, and listeners run before DispatchEvent returns.
void SendCommand(engine::DisplayObject& from, std::string_view command) {
    NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, command, true);
    from.DispatchEvent(nav);
}

}  // namespace

GameStatus::GameStatus() {
    const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
    const double W = Quillfen::screenWidth, H = Quillfen::screenHeight;
    auto atlas = ResTexture::GetAtlas(gi::atlas);

    _weaponCntImg = engine::Held<engine::Image>::Make(Region(atlas, gi::env_icon_weap));
    _weaponCntImg->SetScale(sx, sy);
    _weaponCntImg->SetPosition(0.25 * W, 0.9 * H);
    // Common baseline for the row: the gauge and the alien icon are both placed upwards from it.
    const double iconBottom = _weaponCntImg->y() + _weaponCntImg->height();

    _weaponCntTxt = Label(70, "", sx, sy);
    // From here each element starts where the previous one ends, so the order of these blocks
    // matters, and each scale is set before the width is read.
    _weaponCntTxt->SetPosition(_weaponCntImg->x() + _weaponCntImg->width(), 0.9 * H);

    _shipHPBar = engine::Held<engine::Image>::Make(Region(atlas, gi::env_icon_hpbar));
    _shipHPBar->SetScale(sx, sy);
    _shipHPBar->SetPosition(_weaponCntTxt->x() + _weaponCntTxt->width() + emptyX * sx,
                            iconBottom - 5 * sy - _shipHPBar->height());
    // Leaves 3 design units free at each end. At scale 1 a 200 wide bar gives 194, so a full gauge
    // runs from 3 to 197 inside it.
    _hpLength = _shipHPBar->width() - 6 * sx;

    _shipHPImg = engine::Held<engine::Image>::Make(Region(atlas, gi::env_icon_hp));
    _shipHPImg->SetScale(sx, sy);
    _shipHPImg->SetPosition(_shipHPBar->x() + 3 * sx, _shipHPBar->y() + 5 * sy);

    _alienCntImg = engine::Held<engine::Image>::Make(Region(atlas, gi::env_icon_alian));
    _alienCntImg->SetScale(sx, sy);
    _alienCntImg->SetPosition(_shipHPBar->x() + _shipHPBar->width() + emptyX * sx,
                              iconBottom - _alienCntImg->height());

    _alienCntTxt = Label(100, "", sx, sy);
    _alienCntTxt->SetPosition(_alienCntImg->x() + _alienCntImg->width(), 0.9 * H);

    _scoreTxt = Label(100, "Score:", sx, sy);
    _scoreTxt->SetPosition(10 * sx, 10 * sy);

    _scoreCountTxt = Label(150, "0", sx, sy);
    _scoreCountTxt->SetHAlign(engine::HAlign::Left);
    _scoreCountTxt->SetPosition(110 * sx, 10 * sy);

    _pauseBt = engine::Held<engine::Button>::Make(Region(atlas, gi::mission_btn_menue));
    _pauseBt->SetScale(0.8 * sx, 0.8 * sy);
    _pauseBt->SetPosition(895 * sx, 15 * sy);

    _pausedTxtImg = engine::Held<engine::Image>::Make(Region(atlas, gi::mission_pause));
    _pausedTxtImg->SetScale(sx, sy);
    _pausedTxtImg->SetPosition(260 * sx, 207 * sy);

    // Device pixels, unscaled: it must cover the whole screen whatever the canvas stretch.
    pauseBGTexture =
        engine::Texture::FromColor(Quillfen::screenWidth, Quillfen::screenHeight, kDimColor);
    _pauseBG = engine::Held<engine::Image>::Make(pauseBGTexture);

    // The panel's parts are only made and placed here; they join the tree when the pause button is
    // triggered.
    _retryBt = engine::Held<engine::Button>::Make(Region(atlas, gi::mission_btn_return));
    _retryBt->SetScale(sx, sy);
    _retryBt->SetPosition(255 * sx, 350 * sy);
    _continueBt = engine::Held<engine::Button>::Make(Region(atlas, gi::mission_btn_continue));
    _continueBt->SetScale(sx, sy);
    _continueBt->SetPosition(445 * sx, 352 * sy);
    _menuBt = engine::Held<engine::Button>::Make(Region(atlas, gi::mission_btn_menue));
    _menuBt->SetScale(sx, sy);
    _menuBt->SetPosition(630 * sx, 350 * sy);

    // Children added later are drawn on top, so the gauge's bar must come before its fill.
    _weaponCntImg.AddTo(*this);
    _weaponCntTxt.AddTo(*this);
    _shipHPBar.AddTo(*this);
    _shipHPImg.AddTo(*this);
    _alienCntImg.AddTo(*this);
    _alienCntTxt.AddTo(*this);
    _scoreTxt.AddTo(*this);
    _scoreCountTxt.AddTo(*this);
    _pauseBt.AddTo(*this);

    ListenToButtons();
}

GameStatus::~GameStatus() = default;

// The panel's buttons are wired once here, though not yet shown, so opening the panel again adds
// no second handler. Registering under this lets StopListeningToButtons remove them without
// keeping the callbacks.
void GameStatus::ListenToButtons() {
    const auto on = [this](engine::Held<engine::Button>& bt, void (GameStatus::*handler)()) {
        bt->AddEventListener(engine::Event::TRIGGERED, this,
                             [this, handler](engine::Event&) { (this->*handler)(); });
    };
    on(_pauseBt, &GameStatus::onPauseTriggered);
    on(_retryBt, &GameStatus::onRetryTriggered);
    on(_continueBt, &GameStatus::onContinueTriggered);
    on(_menuBt, &GameStatus::onMenuTriggered);
}

void GameStatus::StopListeningToButtons() {
    for (engine::Button* bt : {_pauseBt.get(), _retryBt.get(), _continueBt.get(), _menuBt.get()})
        if (bt) bt->RemoveEventListener(engine::Event::TRIGGERED, this);
}

void GameStatus::SetWeaponCount(int32_t n) {
    if (!_weaponCntTxt) return;
    _weaponCntTxt->SetText((n < 10 ? "X0" : "X") + std::to_string(n));
}

// The lower test is written as a negation so that NaN also becomes 0. With a length of 194, a
// fraction of 0.5 sets the fill 97 wide.
void GameStatus::SetShipHP(double fraction) {
    if (!_shipHPImg) return;
    // A second hit in the pass that destroys the ship passes a negative share.
    if (!(fraction > 0)) fraction = 0;
    if (fraction > 1) fraction = 1;
    _shipHPImg->SetWidth(fraction * _hpLength);
}

void GameStatus::SetAlienCount(int32_t n) {
    if (!_alienCntTxt) return;
    _alienCntTxt->SetText(std::to_string(n) + " %");
}

void GameStatus::SetScore(int32_t points) {
    // Added as double, so the sum itself cannot overflow int32_t before ToInt32 converts it. The
    // total is kept even when the label has gone.
    _score = engine::ToInt32(static_cast<double>(_score) + points);
    if (_scoreCountTxt) _scoreCountTxt->SetText(std::to_string(_score));
}

// The dimming layer stands for the whole panel, since all five parts are added and detached
// together.
bool GameStatus::panelShown() const {
    return _pauseBG && _pauseBG->parent() == this;
}

void GameStatus::onPauseTriggered() {
    ResSound::PlaySE(se::SE_Btn);
    GamePlay::Pause();
    // The title goes under the dimming layer; only the three buttons stay bright.
    _pausedTxtImg.AddTo(*this);
    // Added after the row, so it darkens the status elements and the pause button too.
    _pauseBG.AddTo(*this);
    _retryBt.AddTo(*this);
    _continueBt.AddTo(*this);
    _menuBt.AddTo(*this);
}

void GameStatus::onRetryTriggered() {
    // The rebuilt mission takes every texture from the cache.
    ResTexture::inUse = true;
    ResSound::PlaySE(se::SE_Btn);
    // Last: the navigator cleans this bar up inside the dispatch.
    SendCommand(*this, NavigationCommand::NEXT_MISSION);
}

// Must detach every part that onPauseTriggered adds. Detaching rather than resetting keeps the
// parts for the next pause.
void GameStatus::onContinueTriggered() {
    ResSound::PlaySE(se::SE_Btn);
    GamePlay::UnPause();
    _pausedTxtImg.Detach();
    _pauseBG.Detach();
    _retryBt.Detach();
    _continueBt.Detach();
    _menuBt.Detach();
}

void GameStatus::onMenuTriggered() {
    // The opposite of the value set for a retry. Both handlers set it before the dispatch, because
    // the cleanup that runs inside it releases textures.
    ResTexture::inUse = false;
    ResSound::PlaySE(se::SE_Btn);
    // Last: the navigator takes the mission screen down inside the dispatch.
    SendCommand(*this, NavigationCommand::START_GAME);
}

// Runs its body once, so a repeated call does not release the atlas a second time. Listeners go
// first, while the buttons still exist; the dimming texture and the atlas go after the images that
// draw from them.
void GameStatus::CleanUp() {
    if (cleaned) return;
    cleaned = true;
    StopListeningToButtons();
    // The panel's elements that are not shown go with the bar.
    RemoveAndDisposeChildren();
    pauseBGTexture = engine::Texture{};
    ResTexture::CleanAtlas(gi::atlas);
}
