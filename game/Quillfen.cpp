/*
 * Start-up happens in two stages: the constructor registers the handlers, scale factors and fonts,
 * and StartEngine later creates the Game root. StartEngine is reached from a resize to the exact
 * screen size or from a one-second timer, and engineStarted lets only the first of them through.
 * The activate and deactivate handlers act on BGMLoaded, which ResSound raises once a track has
 * been started and lowers when it is cleaned.
 */
#include "Quillfen.h"

#include <memory>
#include <string>

#include "AssetNames.h"
#include "Game.h"
#include "ResSound.h"
#include "engine/App.h"
#include "engine/Stage.h"
#include "engine/TextField.h"

int32_t Quillfen::screenWidth = 960;
int32_t Quillfen::screenHeight = 640;
double Quillfen::myScaleX = 1.0;
double Quillfen::myScaleY = 1.0;
bool Quillfen::BGMLoaded = false;

void Quillfen::SetScreen(int32_t width, int32_t height) {
    screenWidth = width;
    screenHeight = height;
    // A 1920 x 1080 screen gives 2.0 and 1.6875, so the two axes can scale differently.
    myScaleX = static_cast<double>(width) / 960.0;
    myScaleY = static_cast<double>(height) / 640.0;
}

Quillfen::Quillfen() {
    engine::App::OnResize(this, [this](int w, int h) { onResize(w, h); });
    BGMLoaded = false;
    engine::App::KeepAwake(true);
    SetScreen(engine::App::ScreenWidth(), engine::App::ScreenHeight());
    engine::App::OnDeactivate(this, [this] { onExit(); });
    engine::App::OnActivate(this, [this] { onStart(); });

    engine::TextField::RegisterFont("Arial", std::string(AssetNames::fonts::arialRegular),
                                    std::string(AssetNames::fonts::arialBold));
    engine::TextField::RegisterFont("Impact", std::string(AssetNames::fonts::impact),
                                    std::string(AssetNames::fonts::impact));
    engine::App::SetKeyboardTilt(kKeyboardTilt);
    engine::App::SetWindowIcon(std::string(AssetNames::desktop::windowIcon) + ".png");
    // Should the stage never report its full size, start anyway rather than stay black.
    fallback = engine::Timers::After(1000, [this] {
        // This timer has already fired, so its handle is zeroed before StartEngine passes it to
        // Cancel.
        fallback = 0;
        StartEngine();
    });
}

Quillfen::~Quillfen() {
    // The timer and the handlers capture this, so none of them may outlive the object.
    engine::Timers::Cancel(fallback);
    engine::App::RemoveHandlers(this);
    // The display tree it started goes with it.
    if (game && engine::App::IsInitialised()) engine::App::GetStage().RemoveChildAndDispose(*game);
}

void Quillfen::onResize(int width, int height) {
    // Intermediate sizes are ignored; both dimensions must equal what SetScreen stored.
    if (engineStarted || width != screenWidth || height != screenHeight) return;
    StartEngine();
}

void Quillfen::StartEngine() {
    if (engineStarted) return;
    engineStarted = true;
    engine::Timers::Cancel(fallback);
    fallback = 0;
    engine::Stage& stage = engine::App::GetStage();
    stage.SetColor(0x000000);
    game = &stage.AddChild(std::make_unique<Game>());
}

void Quillfen::onExit() {
    if (BGMLoaded) ResSound::StopBGM();
}

void Quillfen::onStart() {
    if (BGMLoaded) ResSound::PlayBGM();
}
