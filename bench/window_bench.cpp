// Whole frames in a real 960 x 640 window with the GPU renderer (under xvfb-run: llvmpipe),
// missions played by the autopilot, frames run back to back: the CPU each frame costs, on the
// game's own thread and in the whole process (the renderer's threads too), and the peak
// resident size of each mission.
//   xvfb-run -a -s '-screen 0 1280x800x24' ./window_bench [all | P M ...]
// Default: missions 1 and 6 of every planet that has a level script.
#include <unistd.h>

#include <cstdio>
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
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelScripts.h"

int main(int argc, char** argv) {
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

    char tmpl[] = "/tmp/qf-bench-save-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    engine::KeyValueStore::SetFolder(tmpl);
    engine::AppConfig config;
    config.width = 960;
    config.height = 640;
    config.headless = false;
    config.realAudio = false;
    config.title = "Quillfen (bench)";
    if (!engine::App::Init(config)) return 1;
    if (engine::App::ScreenWidth() != 960 || engine::App::ScreenHeight() != 640)
        std::printf("note: the window is %d x %d\n", engine::App::ScreenWidth(),
                    engine::App::ScreenHeight());
    engine::Random::Seed(2026);

    // What the window and its GL context hold before any art is made.
    const double baseMb = bench::ResidentMb();

    std::vector<double> threadMs, processMs, wallMs;
    double worstPeak = 0;
    int worstP = -1, worstM = -1;
    {
        Quillfen entry;
        engine::App::Step();
        for (auto [p, m] : missions) {
            if (!MakeLevelScript(p)) continue;
            double peak = 0;
            bench::MissionFrames run =
                bench::PlayMission(p, m, bench::ShipFor(m), bench::WeaponFor(p, m), 75, &peak);
            std::vector<double> t, pr;
            for (const bench::Frame& f : run.frames) {
                if (f.phase != bench::Phase::Play) continue;
                t.push_back(f.threadUs / 1000);
                pr.push_back(f.processUs / 1000);
                threadMs.push_back(f.threadUs / 1000);
                processMs.push_back(f.processUs / 1000);
                wallMs.push_back(f.wallUs / 1000);
            }
            const bench::Spread st = bench::SpreadOf(t), sp = bench::SpreadOf(pr);
            std::printf(
                "mission %d-%d frames=%zu play_frames=%zu thread_cpu_ms=%.2f "
                "process_cpu_ms=%.2f peak_rss_mb=%.1f\n",
                p, m, run.frames.size(), st.n, st.mean, sp.mean, peak);
            std::fflush(stdout);
            if (peak > worstPeak) {
                worstPeak = peak;
                worstP = p;
                worstM = m;
            }
        }
    }
    // The floor: clearing and presenting the window with nothing on the stage.
    std::vector<double> emptyMs;
    for (int f = 0; f < 120; ++f) {
        const double p0 = bench::ClockUs(CLOCK_PROCESS_CPUTIME_ID);
        engine::App::Step();
        if (f >= 20) emptyMs.push_back((bench::ClockUs(CLOCK_PROCESS_CPUTIME_ID) - p0) / 1000);
    }
    std::printf("window empty_frame process_cpu_ms=%.2f base_rss_mb=%.1f\n",
                bench::SpreadOf(emptyMs).mean, baseMb);
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    std::filesystem::remove_all(tmpl);

    const bench::Spread t = bench::SpreadOf(threadMs), pr = bench::SpreadOf(processMs),
                        w = bench::SpreadOf(wallMs);
    std::printf("window frame thread_cpu_ms mean=%.2f p99=%.2f\n", t.mean, t.p99);
    std::printf("window frame process_cpu_ms mean=%.2f p99=%.2f\n", pr.mean, pr.p99);
    std::printf("window frame wall_ms mean=%.2f p99=%.2f\n", w.mean, w.p99);
    std::printf("window peak_rss_mb=%.1f (mission %d-%d)\n", worstPeak, worstP, worstM);
    return 0;
}
