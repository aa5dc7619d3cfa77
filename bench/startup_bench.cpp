// Time from process start of the game loop to the first drawn splash frame, headless.
#include <chrono>
#include <cstdio>

#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"

int main() {
    auto t0 = std::chrono::steady_clock::now();
    engine::AppConfig c;
    c.headless = true;
    if (!engine::App::Init(c)) return 1;
    engine::KeyValueStore::SetFolder("/tmp");
    double ms;
    {
        Quillfen entry;
        engine::App::Step();  // starts the engine, shows the splash and draws its first frame
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                 .count();
    }
    std::printf("startup to first splash frame: %.1f ms (goal under 300 ms)\n", ms);
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    return 0;
}
