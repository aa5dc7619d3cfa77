// The game in a window: keyboard arrows tilt, a mouse click is a touch.
#include <cstdio>

#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"

int main(int, char**) {
    engine::AppConfig config;
    config.title = "Quillfen";
    if (!engine::App::Init(config)) return 1;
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
