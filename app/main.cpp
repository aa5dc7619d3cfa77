// The game in a window: arrow keys tilt, a mouse click or Space is a touch, Escape or P pauses
// and continues, F11 or Alt+Enter toggles full screen.
#include <cstdio>
#include <string>

#include "AssetCheck.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/backend/Display.h"

namespace {

void Usage(std::FILE* to) {
    std::fputs(
        "usage: quillfen [--fullscreen]\n"
        "  Opens the game in a 960 x 640 window; --fullscreen starts it full screen.\n"
        "  Arrow keys or W A S D tilt the ship, a click or Space is a touch, Escape or P pauses\n"
        "  and continues, F11 or Alt+Enter toggles full screen.\n"
        "  Exit status: 0 when closed; 1 when it cannot start (no display, missing or damaged\n"
        "  assets) or a picture cannot be shown later; 2 for a wrong option.\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything: an interrupt during the start still ends the game the normal way.
    engine::backend::CatchClosingSignals();
    engine::AppConfig config;
    config.title = "Quillfen";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--fullscreen") {
            config.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "quillfen: unknown option %s\n", a.c_str());
            Usage(stderr);
            return 2;
        }
    }
    // Damaged art would leave screens without their buttons: refuse to start instead. The files
    // are read while the window opens.
    AssetCheck::Start();
    if (!engine::App::Init(config)) return 1;
    if (!AssetCheck::Report()) {
        engine::App::Shutdown();
        return 1;
    }
    engine::KeyValueStore::UsePreferenceFolder("Quillfen", "Quillfen");
    // A picture changed since the check ends the loop instead of showing a screen without it.
    AssetCheck::WatchPictures();
    {
        Quillfen entry;
        engine::App::Run();
    }
    AssetCheck::ReportLate();
    const int status = engine::App::ExitStatus();
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    return status;
}
