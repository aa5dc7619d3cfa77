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

    namespace fonts = AssetNames::fonts;
    engine::TextField::RegisterFont(std::string(fonts::arialFace), std::string(fonts::arialRegular),
                                    std::string(fonts::arialBold));
    engine::TextField::RegisterFont(std::string(fonts::impactFace), std::string(fonts::impact),
                                    std::string(fonts::impact));
    engine::App::SetKeyboardTilt(kKeyboardTilt);
    engine::App::SetWindowIcon(std::string(AssetNames::desktop::windowIcon) + ".png");
    // Should the stage never report its full size, start anyway rather than stay black.
    fallback.Start(1000, [this] { StartEngine(); });
}

Quillfen::~Quillfen() {
    engine::App::RemoveHandlers(this);
    // The display tree it started goes with it.
    if (game && engine::App::IsInitialised()) engine::App::GetStage().RemoveChildAndDispose(*game);
}

void Quillfen::onResize(int width, int height) {
    if (engineStarted || width != screenWidth || height != screenHeight) return;
    StartEngine();
}

void Quillfen::StartEngine() {
    if (engineStarted) return;
    engineStarted = true;
    fallback.Cancel();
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
