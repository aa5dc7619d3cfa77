// Game logic of every scripted mission, headless and without drawing: the cost of one frame in
// each phase of a mission as a share of the 33 ms frame budget, how much faster than real time a
// whole mission runs, the peak resident size, and whether the missions' textures are freed.
//   mission_bench [PASSES]   each pass plays every mission once; the figures pool the passes
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "MissionRun.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/Texture.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelScripts.h"

namespace {

constexpr double kBudgetUs = 1e6 / 30;

void PrintPhase(const char* name, const bench::Spread& s) {
    std::printf(
        "logic %-8s frames=%-7zu mean_us=%-8.1f p99_us=%-8.1f max_us=%-8.1f "
        "mean_budget_pct=%.3f p99_budget_pct=%.3f\n",
        name, s.n, s.mean, s.p99, s.max, 100 * s.mean / kBudgetUs, 100 * s.p99 / kBudgetUs);
}

void Usage(std::FILE* to) {
    std::fputs(
        "usage: mission_bench [PASSES]\n"
        "  Plays every scripted mission headless, without drawing, by the autopilot, PASSES\n"
        "  times (default 1), and prints this thread's CPU time a frame by phase (opening,\n"
        "  play, the busiest play frames, end; the frames that make textures apart), the\n"
        "  speed-up over real time of each mission by the wall clock and by CPU time, the peak\n"
        "  resident size and the live textures at the menu before and after the missions.\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        Usage(stdout);
        return 0;
    }
    char* rest = nullptr;
    const long asked = argc == 2 ? std::strtol(argv[1], &rest, 10) : 1;
    if (argc > 2 || (rest && *rest) || asked < 1 || asked > 1000) {
        Usage(stderr);
        return 2;
    }
    const int passes = int(asked);
    char tmpl[] = "/tmp/qf-bench-save-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    engine::KeyValueStore::SetFolder(tmpl);
    engine::AppConfig config;
    config.headless = true;
    config.draw = false;
    config.realAudio = false;
    if (!engine::App::Init(config)) return 1;
    engine::Random::Seed(2026);

    std::vector<double> opening, play, end, busiest, loading;
    // Speed-ups over real time, each with its mission: by the wall clock, as a player's machine
    // would see it, and by this thread's CPU time, which a busy shared machine does not inflate.
    std::vector<std::pair<double, std::string>> speedups, logicSpeedups, cpuSpeedups;
    double peakMb = bench::ResidentMb();
    int missions = 0, won = 0, texturesAtMenu = 0, texturesAfter = 0;
    {
        Quillfen entry;
        engine::App::Step();
        bench::TheGame().Jump("START_GAME");
        for (int f = 0; f < 45; ++f) engine::App::Step();
        texturesAtMenu = engine::Texture::LiveCount();
        for (int pass = 0; pass < passes; ++pass)
            for (int p = 0; p < 20; ++p) {
                if (!MakeLevelScript(p)) continue;
                for (int m = 1; m <= 6; ++m) {
                    bench::MissionFrames run = bench::PlayMission(
                        p, m, bench::ShipFor(m), bench::WeaponFor(p, m), 75, &peakMb);
                    ++missions;
                    won += run.won;
                    double wall = 0, wallWithoutArt = 0, cpu = 0;
                    int maxLoad = 0;
                    for (int i = 0; i < run.framesToEnd; ++i) {
                        wall += run.frames[i].wallUs;
                        cpu += run.frames[i].threadUs;
                        if (!run.frames[i].loadsArt) wallWithoutArt += run.frames[i].wallUs;
                        if (run.frames[i].phase == bench::Phase::Play)
                            maxLoad = std::max(maxLoad, run.frames[i].load);
                    }
                    const std::string id = std::to_string(p) + "-" + std::to_string(m);
                    speedups.emplace_back(run.framesToEnd * kBudgetUs / wall, id);
                    logicSpeedups.emplace_back(run.framesToEnd * kBudgetUs / wallWithoutArt, id);
                    cpuSpeedups.emplace_back(run.framesToEnd * kBudgetUs / cpu, id);
                    for (const bench::Frame& fr : run.frames) {
                        if (fr.loadsArt) {
                            loading.push_back(fr.threadUs);
                            continue;
                        }
                        auto& into = fr.phase == bench::Phase::Opening ? opening
                                     : fr.phase == bench::Phase::Play  ? play
                                                                       : end;
                        into.push_back(fr.threadUs);
                        // The busiest moment: the frames with the most on the screen at once.
                        if (fr.phase == bench::Phase::Play && fr.load >= maxLoad - 1)
                            busiest.push_back(fr.threadUs);
                    }
                }
            }
        bench::TheGame().Jump("START_GAME");
        for (int f = 0; f < 45; ++f) engine::App::Step();
        texturesAfter = engine::Texture::LiveCount();
    }
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    std::filesystem::remove_all(tmpl);

    std::printf("missions=%d won=%d passes=%d (headless, no drawing, this thread's CPU time)\n",
                missions, won, passes);
    PrintPhase("opening", bench::SpreadOf(opening));
    PrintPhase("play", bench::SpreadOf(play));
    PrintPhase("busiest", bench::SpreadOf(busiest));
    PrintPhase("end", bench::SpreadOf(end));
    // Frames that build a screen decode its pictures; they are counted apart from the phases.
    PrintPhase("artload", bench::SpreadOf(loading));
    // Frames that make textures are counted apart above; the speed-ups include them except in
    // speedup_without_artload.
    for (auto* v : {&speedups, &logicSpeedups, &cpuSpeedups}) {
        std::sort(v->begin(), v->end());
        std::printf(
            "%s min=%.0f slowest=%s median=%.0f max=%.0f (x real time, start to results or "
            "loss)\n",
            v == &speedups        ? "speedup"
            : v == &logicSpeedups ? "speedup_without_artload"
                                  : "speedup_by_thread_cpu",
            v->front().first, v->front().second.c_str(), (*v)[v->size() / 2].first,
            v->back().first);
    }
    std::printf("headless peak_rss_mb=%.1f\n", peakMb);
    std::printf("frames that make textures counted apart=%zu\n", loading.size());
    std::printf("textures live at the menu before=%d after=%d\n", texturesAtMenu, texturesAfter);
    return 0;
}
