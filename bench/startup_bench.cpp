// Time from process start of the game loop to the first drawn splash frame, headless; then the
// same from the moment the program is launched (exec, dynamic loading and static set-up
// included), the median of several fresh processes, headless and in a real window as a player
// starts it (the renderer chosen for this machine, the audio device), then in a window on the
// other renderer; what had been decoded by then; and what choosing the renderer costs.
//   startup_bench            headless only
//   startup_bench --window   also in a window (needs a display: xvfb-run -a ...)
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Texture.h"
#include "engine/backend/AppState.h"
#include "engine/backend/RenderPath.h"

namespace {

constexpr int kLaunches = 11;

long long RealNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Starts the game, draws its first frame; returns the milliseconds since t0 at that frame.
template <class Since>
double FirstFrame(Since since, int* textures, int* cached, bool window = false,
                  std::string* path = nullptr) {
    engine::AppConfig c;
    c.headless = !window;
    c.title = "Quillfen (startup)";
    if (!engine::App::Init(c)) std::exit(1);
    engine::KeyValueStore::SetFolder("/tmp");
    double ms;
    {
        Quillfen entry;
        engine::App::Step();  // starts the engine, shows the splash and draws its first frame
        ms = since();
        *textures = engine::Texture::LiveCount();
        *cached = ResTexture::CachedTextureCount() + ResTexture::CachedAtlasCount();
    }
    if (path)
        *path = engine::backend::TheApp().path == engine::backend::RenderPath::Software ? "software"
                                                                                        : "gpu";
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    return ms;
}

// Fresh processes of this program, each timed from the moment before it is started to its first
// drawn frame; sorted.
bool Launches(const char* self, bool window, const char* renderer, std::vector<double>& launches,
              int* textures, int* cached, std::string* path) {
    for (int i = 0; i < kLaunches; ++i) {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        const std::string at = std::to_string(RealNs());
        const pid_t child = ::fork();
        if (child == 0) {
            if (renderer)
                ::setenv("QUILLFEN_RENDERER", renderer, 1);
            else
                ::unsetenv("QUILLFEN_RENDERER");
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::execl("/proc/self/exe", self, "--launched-at", at.c_str(),
                    window ? "--window" : nullptr, nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        char buf[128] = {};
        const ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
        ::close(fds[0]);
        ::waitpid(child, nullptr, 0);
        double launched = 0;
        char name[16] = {};
        if (n > 0 && std::sscanf(buf, "%lf %d %d %15s", &launched, textures, cached, name) == 4) {
            launches.push_back(launched);
            *path = name;
        }
    }
    std::sort(launches.begin(), launches.end());
    return !launches.empty();
}

void Usage(std::FILE* to) {
    std::fputs(
        "usage: startup_bench [--window]\n"
        "  The time from the start of the game loop to the first drawn splash frame, headless,\n"
        "  in this process; then from launch (exec, loading and static set-up included), the\n"
        "  median of 11 fresh processes, headless. --window: also in a real window as a player\n"
        "  starts it (the renderer chosen here, the audio device), then on the other renderer,\n"
        "  and what choosing the renderer costs (needs a display: xvfb-run -a ...).\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    int textures = 0, cached = 0;
    if (argc >= 3 && std::string(argv[1]) == "--launched-at") {
        // A fresh process: its figures go to the parent on stdout.
        const long long t0 = std::atoll(argv[2]);
        const bool window = argc == 4 && std::string(argv[3]) == "--window";
        std::string path;
        const double ms =
            FirstFrame([&] { return (RealNs() - t0) / 1e6; }, &textures, &cached, window, &path);
        std::printf("%.3f %d %d %s\n", ms, textures, cached, path.c_str());
        return 0;
    }
    const std::string option = argc == 2 ? argv[1] : "";
    if (option == "--help" || option == "-h") {
        Usage(stdout);
        return 0;
    }
    if (argc > 2 || (argc == 2 && option != "--window")) {
        Usage(stderr);
        return 2;
    }
    const bool withWindow = option == "--window";

    auto t0 = std::chrono::steady_clock::now();
    double ms = FirstFrame(
        [&] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        },
        &textures, &cached);
    std::printf("startup to first splash frame (headless, in this process): %.1f ms\n", ms);

    std::string chosen;
    for (const int round : {0, 1, 2}) {
        const bool window = round > 0;
        if (window && !withWindow) break;
        // The player's renderer, then the other one by name.
        const char* renderer = round < 2 ? nullptr : chosen == "software" ? "gpu" : "software";
        std::vector<double> launches;
        std::string path;
        if (!Launches(argv[0], window, renderer, launches, &textures, &cached, &path)) return 1;
        if (round == 1) chosen = path;
        std::printf(
            "launch to first %s splash frame: median %.1f ms, min %.1f, max %.1f over %zu "
            "processes\n",
            !window      ? "headless"
            : round == 1 ? ("window (" + path + ", chosen)").c_str()
                         : ("window (" + path + ")").c_str(),
            launches[launches.size() / 2], launches.front(), launches.back(), launches.size());
    }
    if (withWindow) {
        // The renderer's choice alone, as the window's start makes it: after SDL's video start.
        SDL_Init(SDL_INIT_VIDEO);
        std::vector<double> costs;
        engine::backend::PathChoice choice;
        for (int i = 0; i < kLaunches; ++i) {
            choice = engine::backend::ChooseRenderPath();
            costs.push_back(choice.costMs);
        }
        std::sort(costs.begin(), costs.end());
        std::printf("renderer choice: %s (%s), median %.3f ms over %d\n",
                    choice.path == engine::backend::RenderPath::Software ? "software" : "gpu",
                    choice.reason.c_str(), costs[costs.size() / 2], kLaunches);
        SDL_Quit();
    }
    std::printf("decoded by the first frame: %d textures alive, %d cached by name\n", textures,
                cached);
    return 0;
}
