// Time from process start of the game loop to the first drawn splash frame, headless; then the
// same from the moment the program is launched (exec, dynamic loading and static set-up
// included), the median of several fresh processes, and what had been decoded by then.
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

namespace {

constexpr int kLaunches = 11;

long long RealNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Starts the game, draws its first frame; returns the milliseconds since t0 at that frame.
template <class Since>
double FirstFrame(Since since, int* textures, int* cached) {
    engine::AppConfig c;
    c.headless = true;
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
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    int textures = 0, cached = 0;
    if (argc == 3 && std::string(argv[1]) == "--launched-at") {
        // A fresh process: its figures go to the parent on stdout.
        const long long t0 = std::atoll(argv[2]);
        const double ms = FirstFrame([&] { return (RealNs() - t0) / 1e6; }, &textures, &cached);
        std::printf("%.3f %d %d\n", ms, textures, cached);
        return 0;
    }

    auto t0 = std::chrono::steady_clock::now();
    double ms = FirstFrame(
        [&] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        },
        &textures, &cached);
    std::printf("startup to first splash frame: %.1f ms (goal under 300 ms)\n", ms);

    std::vector<double> launches;
    for (int i = 0; i < kLaunches; ++i) {
        int fds[2];
        if (::pipe(fds) != 0) return 1;
        const std::string at = std::to_string(RealNs());
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::execl("/proc/self/exe", argv[0], "--launched-at", at.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        char buf[128] = {};
        const ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
        ::close(fds[0]);
        ::waitpid(child, nullptr, 0);
        double launched = 0;
        if (n > 0 && std::sscanf(buf, "%lf %d %d", &launched, &textures, &cached) == 3)
            launches.push_back(launched);
    }
    if (launches.empty()) return 1;
    std::sort(launches.begin(), launches.end());
    std::printf(
        "launch to first splash frame: median %.1f ms, min %.1f, max %.1f over %zu "
        "processes\n",
        launches[launches.size() / 2], launches.front(), launches.back(), launches.size());
    std::printf("decoded by the first frame: %d textures alive, %d cached by name\n", textures,
                cached);
    return 0;
}
