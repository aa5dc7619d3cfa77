// The game in a window: keyboard arrows tilt, a mouse click is a touch.
#include "AssetCheck.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"

int main(int, char**) {
    engine::AppConfig config;
    config.title = "Quillfen";
    if (!engine::App::Init(config)) return 1;
    // Damaged art would leave screens without their buttons: refuse to start instead.
    if (!AssetCheck::Report()) {
        engine::App::Shutdown();
        return 1;
    }
    engine::KeyValueStore::UsePreferenceFolder("Quillfen", "Quillfen");
    {
        Quillfen entry;
        engine::App::Run();
    }
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    return 0;
}
