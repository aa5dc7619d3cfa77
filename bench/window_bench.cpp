// Whole frames in a real 960 x 640 window with the GPU renderer (under xvfb-run: llvmpipe),
// missions played by the autopilot, frames run back to back: the CPU each frame costs, on the
// game's own thread and in the whole process (the renderer's threads too), and the peak
// resident size of each mission, each in a fresh process as a player would start it.
//   xvfb-run -a -s '-screen 0 1280x800x24' ./window_bench [all | P M ...]
// Default: missions 1 and 6 of every planet that has a level script.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "MissionRun.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/backend/TextureData.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelScripts.h"

namespace {

bool OpenWindow() {
    engine::AppConfig config;
    config.width = 960;
    config.height = 640;
    config.headless = false;
    config.realAudio = false;
    config.title = "Quillfen (bench)";
    if (!engine::App::Init(config)) return false;
    if (engine::App::ScreenWidth() != 960 || engine::App::ScreenHeight() != 640)
        std::fprintf(stderr, "window_bench: the window is %d x %d\n", engine::App::ScreenWidth(),
                     engine::App::ScreenHeight());
    return true;
}

// Where the process's memory is: resident anonymous memory (heap, driver and texture stores),
// the pixels of the live textures, and the allocator's heap in use and kept free.
void PrintMemory(const char* when) {
    std::ifstream in("/proc/self/smaps_rollup");
    std::string line;
    double anonKb = 0, rssKb = 0;
    while (std::getline(in, line)) {
        std::sscanf(line.c_str(), "Anonymous: %lf", &anonKb);
        std::sscanf(line.c_str(), "Rss: %lf", &rssKb);
    }
    const struct mallinfo2 mi = mallinfo2();
    std::printf("memory %s rss_mb=%.1f anon_mb=%.1f texture_pixels_mb=%.1f heap_used_mb=%.1f "
                "heap_free_mb=%.1f mmapped_mb=%.1f\n",
                when, rssKb / 1024, anonKb / 1024,
                double(engine::TextureData::bytes) / (1024 * 1024), double(mi.uordblks) / (1024 * 1024),
                double(mi.fordblks) / (1024 * 1024), double(mi.hblkhd) / (1024 * 1024));
}

// The floor: clearing and presenting the window with nothing on the stage ("empty MS").
int RunEmpty() {
    if (!OpenWindow()) return 1;
    std::vector<double> ms;
    for (int f = 0; f < 150; ++f) {
        const double p0 = bench::ClockUs(CLOCK_PROCESS_CPUTIME_ID);
        engine::App::Redraw();  // an empty stage never changes: clear and present it anyway
        engine::App::Step();
        if (f >= 30) ms.push_back((bench::ClockUs(CLOCK_PROCESS_CPUTIME_ID) - p0) / 1000);
    }
    std::printf("empty %.3f\n", bench::SpreadOf(ms).mean);
    engine::App::Shutdown();
    return 0;
}

// Frames in which nothing shown changed: the title and the menu between their slides, for 600
// frames; the cost of those that drew nothing ("still MS N").
int RunStill() {
    char tmpl[] = "/tmp/qf-bench-save-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    engine::KeyValueStore::SetFolder(tmpl);
    if (!OpenWindow()) return 1;
    engine::Random::Seed(2026);
    std::vector<double> ms;
    {
        Quillfen entry;
        for (int f = 0; f < 600; ++f) {
            if (f == 300) bench::TheGame().Jump("START_GAME");
            const int64_t drawn = engine::App::FramesDrawn();
            const double p0 = bench::ClockUs(CLOCK_PROCESS_CPUTIME_ID);
            engine::App::Step();
            const double cost = (bench::ClockUs(CLOCK_PROCESS_CPUTIME_ID) - p0) / 1000;
            if (f >= 100 && engine::App::FramesDrawn() == drawn) ms.push_back(cost);
        }
    }
    std::printf("still %.3f %zu\n", bench::SpreadOf(ms).mean, ms.size());
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    std::filesystem::remove_all(tmpl);
    return 0;
}

// One mission in this process; prints one line per play frame ("f THREAD PROCESS WALL", ms) and
// the resident sizes, for the parent to read.
int RunOne(int planet, int mission) {
    char tmpl[] = "/tmp/qf-bench-save-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    engine::KeyValueStore::SetFolder(tmpl);
    if (!OpenWindow()) return 1;
    engine::Random::Seed(2026);
    // What the window and its GL context hold before any art is made.
    std::printf("base %.1f\n", bench::ResidentMb());
    PrintMemory("before_art");
    double peak = 0;
    {
        Quillfen entry;
        engine::App::Step();
        bench::MissionFrames run =
            bench::PlayMission(planet, mission, bench::ShipFor(mission),
                               bench::WeaponFor(planet, mission), 75, &peak, true);
        for (const bench::Frame& f : run.frames)
            if (f.phase == bench::Phase::Play)
                std::printf("f %.4f %.4f %.4f %.3f\n", f.threadUs / 1000, f.processUs / 1000,
                            f.wallUs / 1000, f.coverage);
        PrintMemory("mission_end");
    }
    std::printf("peak %.1f\n", peak);
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    std::filesystem::remove_all(tmpl);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--one")
        return RunOne(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc == 2 && std::string(argv[1]) == "--empty") return RunEmpty();
    if (argc == 2 && std::string(argv[1]) == "--still") return RunStill();

    std::vector<std::pair<int, int>> missions;
    const bool all = argc == 2 && std::string(argv[1]) == "all";
    if (argc > 2)
        for (int i = 1; i + 1 < argc; i += 2)
            missions.emplace_back(std::atoi(argv[i]), std::atoi(argv[i + 1]));
    else
        for (int p = 0; p < 20; ++p)
            if (MakeLevelScript(p))
                for (int m = 1; m <= 6; ++m)
                    if (all || m == 1 || m == 6) missions.emplace_back(p, m);

    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> threadMs, processMs, wallMs, coverage;
    double worstPeak = 0, base = 0, empty = 0, still = 0;
    size_t stillFrames = 0;
    int worstP = -1, worstM = -1;
    std::vector<std::string> commands = {self + " --empty", self + " --still"};
    std::string memoryBefore, memoryAtPeak;
    for (const auto& [p, m] : missions)
        if (MakeLevelScript(p))
            commands.push_back(self + " --one " + std::to_string(p) + " " + std::to_string(m));
    for (const std::string& cmd : commands) {
        std::fflush(stdout);
        FILE* child = ::popen(cmd.c_str(), "r");
        if (!child) return 1;
        std::vector<double> t, pr;
        double peak = 0;
        std::string peakMemoryLine;
        char line[256];
        while (std::fgets(line, sizeof line, child)) {
            double a = 0, b = 0, c = 0, d = 0;
            if (std::sscanf(line, "f %lf %lf %lf %lf", &a, &b, &c, &d) == 4) {
                coverage.push_back(d);
                t.push_back(a);
                pr.push_back(b);
                threadMs.push_back(a);
                processMs.push_back(b);
                wallMs.push_back(c);
            } else if (std::sscanf(line, "base %lf", &a) == 1) {
                base = std::max(base, a);
            } else if (std::sscanf(line, "peak %lf", &a) == 1) {
                peak = a;
            } else if (std::sscanf(line, "empty %lf", &a) == 1) {
                empty = a;
            } else if (std::sscanf(line, "still %lf %zu", &a, &stillFrames) == 2) {
                still = a;
            } else if (std::strncmp(line, "memory before_art", 17) == 0) {
                memoryBefore = line + 7;
            } else if (std::strncmp(line, "memory mission_end", 18) == 0) {
                peakMemoryLine = line + 7;
            }
        }
        if (::pclose(child) != 0) {
            std::fprintf(stderr, "window_bench: %s failed\n", cmd.c_str());
            return 1;
        }
        int p = -1, m = -1;
        if (std::sscanf(cmd.c_str() + self.size(), " --one %d %d", &p, &m) != 2) continue;
        const bench::Spread st = bench::SpreadOf(t), sp = bench::SpreadOf(pr);
        std::printf(
            "mission %d-%d play_frames=%zu thread_cpu_ms=%.2f process_cpu_ms=%.2f "
            "peak_rss_mb=%.1f\n",
            p, m, st.n, st.mean, sp.mean, peak);
        if (peak > worstPeak) {
            memoryAtPeak = peakMemoryLine;
            worstPeak = peak;
            worstP = p;
            worstM = m;
        }
    }

    const bench::Spread t = bench::SpreadOf(threadMs), pr = bench::SpreadOf(processMs),
                        w = bench::SpreadOf(wallMs);
    std::printf("window empty_frame process_cpu_ms=%.2f base_rss_mb=%.1f\n", empty, base);
    std::printf("window still_frame process_cpu_ms=%.3f frames=%zu ratio_to_empty=%.2f\n", still,
                stillFrames, empty > 0 ? still / empty : 0.0);
    std::printf("window memory %s", memoryBefore.c_str());
    std::printf("window memory %s", memoryAtPeak.c_str());
    std::printf("window frame thread_cpu_ms mean=%.2f p99=%.2f\n", t.mean, t.p99);
    std::printf("window frame process_cpu_ms mean=%.2f p99=%.2f\n", pr.mean, pr.p99);
    std::printf("window frame wall_ms mean=%.2f p99=%.2f\n", w.mean, w.p99);
    const bench::Spread cv = bench::SpreadOf(coverage);
    std::printf("window frame covered_screens mean=%.2f p99=%.2f\n", cv.mean, cv.p99);
    std::printf("window peak_rss_mb=%.1f (mission %d-%d)\n", worstPeak, worstP, worstM);
    return 0;
}
