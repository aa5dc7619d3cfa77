/*
 * Fades in the picture of a lost mission and sends the player's choice on as a navigation command.
 * The constructor builds everything at alpha 0 with both buttons disabled; AddScreen places the
 * buttons and adds the listeners. onEnterFrame raises the alpha until it is full, then enables the
 * buttons and starts the bubble. A press reaches onTriggered, and Send dispatches START_MISSION
 * for retry or START_GAME for the menu.
 */
#include "MissionFailed.h"

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "gEvents/NavigationEvent.h"
#include "gObject/TalkingBubbleBig.h"

namespace {
// Side by side near the bottom left, on the design canvas: the retry button's left edge, the
// gap to the menu button and the row's bottom edge, all of the drawn buttons.
constexpr double kRetryX = 40, kMenuGap = 24, kButtonBottom = 612;
constexpr double kAnchorX = 354, kAnchorY = 212;
}  // namespace

MissionFailed::MissionFailed(int32_t) : ScaleX(Quillfen::myScaleX), ScaleY(Quillfen::myScaleY) {
    bg = engine::Held<engine::Image>::Make(ResTexture::GetTexture(AssetNames::pictures::badEnding));
    bg->SetScale(ScaleX, ScaleY);
    auto atlas = ResTexture::GetAtlas(gameInterfaceSpriteName);
    engine::Texture retry = atlas->GetTexture(AssetNames::gameInterface::mission_btn_return);
    engine::Texture menu = atlas->GetTexture(AssetNames::gameInterface::mission_btn_menue);
    retryBt = engine::Held<engine::Button>::Make(retry, "", retry);
    menuBt = engine::Held<engine::Button>::Make(menu, "", menu);
    for (engine::Button* b : {retryBt.get(), menuBt.get()}) {
        b->SetScale(ScaleX, ScaleY);
        b->SetEnabled(false);
    }
    talkingBubble = engine::Held<TalkingBubbleBig>::Make();
    talkingBubble->SetPosition(kAnchorX * ScaleX, kAnchorY * ScaleY);
    SetAlpha(0);
}

MissionFailed::~MissionFailed() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    RemoveEventListener(engine::Event::TRIGGERED, this);
}

const TalkingBubbleBig* MissionFailed::bubble() const {
    return talkingBubble.get();
}

void MissionFailed::AddScreen() {
    // The drawn height is subtracted so that the bottom edges line up: with both scales 1 and
    // buttons 100 wide and 60 high, retry stands at 40, 552 and the menu button at x 164. Retry is
    // placed first because the menu button's x is read from it.
    retryBt->SetPosition(kRetryX * ScaleX, kButtonBottom * ScaleY - retryBt->height());
    menuBt->SetPosition(retryBt->x() + retryBt->width() + kMenuGap * ScaleX,
                        kButtonBottom * ScaleY - menuBt->height());
    bg.AddTo(*this);
    talkingBubble.AddTo(*this);
    retryBt.AddTo(*this);
    menuBt.AddTo(*this);
    AddEventListener(engine::Event::TRIGGERED, this, [this](engine::Event& e) { onTriggered(e); });
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
}

void MissionFailed::onEnterFrame(engine::Event&) {
    // Each frame adds 0.1, so the fade takes about ten frames; the return leaves the rest to the
    // first frame that finds the alpha full.
    if (alpha() < 1) {
        SetAlpha(alpha() + kFadeStep);
        return;
    }
    // Taken off here so that the buttons and the bubble are started just once.
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    retryBt->SetEnabled(true);
    menuBt->SetEnabled(true);
    talkingBubble->AddBubble();
}

void MissionFailed::onTriggered(engine::Event& e) {
    if (e.target() == retryBt.get()) {
        Send(NavigationCommand::START_MISSION);
    } else if (e.target() == menuBt.get()) {
        Send(NavigationCommand::START_GAME);
    }
}

// The send is the last step: Game takes this screen down inside the dispatch.
void MissionFailed::Send(std::string_view command) {
    ResTexture::inUse = false;
    ResSound::PlaySE(AssetNames::effects::SE_Btn);
    NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, command, true);
    DispatchEvent(nav);
}

void MissionFailed::CleanUp() {
    RemoveEventListener(engine::Event::TRIGGERED, this);
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    // The bubble cleans up while it still exists; RemoveAndDisposeChildren takes it next.
    if (talkingBubble) talkingBubble->CleanUp();
    RemoveAndDisposeChildren();
    // The textures go last, once no child draws with them.
    ResTexture::CleanAtlas(gameInterfaceSpriteName);
    ResTexture::CleanTexture(AssetNames::pictures::badEnding);
    engine::App::ReclaimMemory();
}
