// Whole frames in a real 960 x 640 window, on each renderer in turn: the one a player gets on
// this machine first (SDL's software renderer where GL would rasterise on the CPU, as under
// xvfb-run), then the other (QUILLFEN_RENDERER names it for the child processes).
// - Missions played by the autopilot, frames run back to back: the CPU each frame costs, on the
//   game's own thread and in the whole process (the renderer's threads too), and the peak
//   resident size of each mission, each in a fresh process as a player would start it.
// - The title and the planet menu in real time at 30 frames a second: the process's CPU over
//   ten seconds of the wall clock, as a share of one core, and the frames drawn a second.
// - With --pause F: each mission paused at frame F (counted as drive counts them: the mission's
//   first frame is 2) for 150 frames and continued, the paused frames measured as the play
//   frames are, beside the 150 play frames just before; and mission 1-1 in real time, paused at
//   F and played up to F, as the title is.
//   xvfb-run -a -s '-screen 0 1280x800x24' ./window_bench [--path software|gpu] [--screens]
//                                                          [--pause F] [all | P M ...]
// Default: both renderers; missions 1 and 6 of every planet that has a level script (with
// --pause: mission 1-1). --screens: the title and the menu only; QF_BENCH_FULLSCREEN=1: in full
// screen; QF_BENCH_HEADLESS=1: headless, drawn as in the window.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "engine/backend/AppState.h"
#include "engine/backend/SizedPictures.h"
#include "engine/backend/TextureData.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelScripts.h"

namespace {

bool OpenWindow() {
    engine::AppConfig config;
    config.width = 960;
    config.height = 640;
    // QF_BENCH_HEADLESS=1: the same frames drawn headless, on the stage's own surface.
    config.headless = std::getenv("QF_BENCH_HEADLESS") != nullptr;
    config.realAudio = false;
    config.title = "Quillfen (bench)";
    config.fullscreen = std::getenv("QF_BENCH_FULLSCREEN") != nullptr;  // the stage stays 960 x 640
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
    std::printf(
        "memory %s rss_mb=%.1f anon_mb=%.1f texture_pixels_mb=%.1f heap_used_mb=%.1f "
        "heap_free_mb=%.1f mmapped_mb=%.1f\n",
        when, rssKb / 1024, anonKb / 1024, double(engine::TextureData::bytes) / (1024 * 1024),
        double(mi.uordblks) / (1024 * 1024), double(mi.fordblks) / (1024 * 1024),
        double(mi.hblkhd) / (1024 * 1024));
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

// The renderer this process drew with ("path NAME").
int RunPath() {
    if (!OpenWindow()) return 1;
    std::printf("path %s\n", engine::backend::TheApp().path == engine::backend::RenderPath::Software
                                 ? "software"
                                 : "gpu");
    engine::App::Shutdown();
    return 0;
}

// The pause button and the panel's continue button, a tap at frame's start.
void TapPause() {
    engine::App::InjectTap(915 * Quillfen::myScaleX, 35 * Quillfen::myScaleY);
}
void TapContinue() {
    engine::App::InjectTap(485 * Quillfen::myScaleX, 390 * Quillfen::myScaleY);
}

// Mission 1-1 as drive plays it (frames counted as drive counts them) up to frame `upTo`, frames
// back to back.
void PlayMissionUpTo(long upTo) {
    Game::stageNum = 0;
    Game::levelNum = 1;
    Game::shipName = "ship_lv1_s1";
    Game::weaponID = 1;
    bench::TheGame().Jump("START_MISSION");
    Autopilot pilot;
    for (long frame = 2; frame < upTo; ++frame) {
        if (GamePlay* m = bench::TheGame().mission()) pilot.Drive(*m);
        engine::App::Step();
    }
}

// A screen as a player looks at it: shown, then ten seconds of the wall clock at 30 frames a
// second, paced as the game's own loop paces them; the process's CPU over that time as a share
// of one core, and the frames drawn a second ("screen NAME SHARE DRAWN_PER_S"). "paused": mission
// 1-1 paused at frame pauseAt; "play": the same mission played up to pauseAt.
int RunScreen(const std::string& name, long pauseAt = 0) {
    char tmpl[] = "/tmp/qf-bench-save-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    engine::KeyValueStore::SetFolder(tmpl);
    if (!OpenWindow()) return 1;
    engine::Random::Seed(2026);
    {
        Quillfen entry;
        constexpr int kFrames = 300;
        Autopilot pilot;
        bool play = false;
        if (name == "paused" || name == "play") {
            engine::App::Step();
            PlayMissionUpTo(name == "paused" ? pauseAt : pauseAt - kFrames);
            if (name == "paused") TapPause();
            play = name == "play";
        } else {
            for (int f = 0; f < 150; ++f) engine::App::Step();  // past the splash to the title
        }
        if (name == "menu") {
            bench::TheGame().Jump("START_GAME");
            for (int f = 0; f < 60; ++f) engine::App::Step();
        }
        const int64_t drawn = engine::App::FramesDrawn();
        const double c0 = bench::ClockUs(CLOCK_PROCESS_CPUTIME_ID),
                     w0 = bench::ClockUs(CLOCK_MONOTONIC);
        double next = w0;
        for (int f = 0; f < kFrames; ++f) {
            if (GamePlay* m = play ? bench::TheGame().mission() : nullptr) pilot.Drive(*m);
            engine::App::Step();
            next += 1e6 / engine::App::kFps;
            const double now = bench::ClockUs(CLOCK_MONOTONIC);
            if (next > now) usleep(useconds_t(next - now));
        }
        const double cpu = bench::ClockUs(CLOCK_PROCESS_CPUTIME_ID) - c0,
                     wall = bench::ClockUs(CLOCK_MONOTONIC) - w0;
        std::printf("screen %s %.4f %.2f %s\n", name.c_str(), cpu / wall,
                    double(engine::App::FramesDrawn() - drawn) * 1e6 / wall,
                    bench::TheGame().CurrentScreenName().c_str());
    }
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    std::filesystem::remove_all(tmpl);
    return 0;
}

constexpr int kPausedFrames = 150;

// One mission in this process; prints one line per play frame ("f THREAD PROCESS WALL", ms) and
// the resident sizes, for the parent to read. With pauseAt (a frame as drive counts them), the
// mission is paused there for kPausedFrames and continued: the paused frames are "q" lines, the
// play frames just before the pause "b" lines as well, and what was made while paused (textures,
// pictures kept at their drawn size) one "made" line.
int RunOne(int planet, int mission, long pauseAt = 0) {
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
        // The mission's frame f is drive's frame f + 2.
        const long pauseF = pauseAt - 2, continueF = pauseF + kPausedFrames;
        int texturesAtPause = 0;
        int64_t sizedAtPause = 0;
        const auto tap = [&](int f) {
            if (pauseAt <= 0) return;
            if (f == pauseF) {
                TapPause();
                texturesAtPause = engine::Texture::MadeCount();
                sizedAtPause = engine::backend::SizedPictures::made;
            } else if (f == continueF) {
                std::printf(
                    "made textures=%d sized_pictures=%lld\n",
                    engine::Texture::MadeCount() - texturesAtPause,
                    static_cast<long long>(engine::backend::SizedPictures::made - sizedAtPause));
                TapContinue();
            }
        };
        bench::MissionFrames run =
            bench::PlayMission(planet, mission, bench::ShipFor(mission),
                               bench::WeaponFor(planet, mission), 75, &peak, true, tap);
        for (size_t i = 0; i < run.frames.size(); ++i) {
            const bench::Frame& f = run.frames[i];
            if (f.phase != bench::Phase::Play) continue;
            const char* kind = f.paused ? "q" : "f";
            std::printf("%s %.4f %.4f %.4f %.3f\n", kind, f.threadUs / 1000, f.processUs / 1000,
                        f.wallUs / 1000, f.coverage);
            if (pauseAt > 0 && long(i) >= pauseF - kPausedFrames && long(i) < pauseF)
                std::printf("b %.4f %.4f %.4f\n", f.threadUs / 1000, f.processUs / 1000,
                            f.wallUs / 1000);
        }
        PrintMemory("mission_end");
    }
    std::printf("peak %.1f\n", peak);
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    std::filesystem::remove_all(tmpl);
    return 0;
}

// What the children of one renderer printed, gathered.
struct PathFigures {
    std::vector<double> threadMs, processMs, wallMs, coverage;
    // With --pause: the paused frames and the play frames just before them.
    std::vector<double> pausedThreadMs, pausedProcessMs, pausedWallMs;
    std::vector<double> beforeThreadMs, beforeProcessMs, beforeWallMs;
    std::string made;
    double worstPeak = 0, base = 0, empty = 0;
    int worstP = -1, worstM = -1;
    std::string memoryBefore, memoryAtPeak, screens;
};

// Runs cmd in a child process with QUILLFEN_RENDERER=path, gathering what it prints; false when
// it failed.
bool RunChild(const std::string& path, const std::string& cmd, PathFigures& out) {
    std::fflush(stdout);
    FILE* child = ::popen(("QUILLFEN_RENDERER=" + path + " " + cmd).c_str(), "r");
    if (!child) return false;
    std::vector<double> t, pr;
    double peak = 0;
    std::string peakMemoryLine;
    char line[256];
    while (std::fgets(line, sizeof line, child)) {
        double a = 0, b = 0, c = 0, d = 0;
        char name[32] = {}, shown[64] = {};
        if (std::sscanf(line, "f %lf %lf %lf %lf", &a, &b, &c, &d) == 4) {
            out.coverage.push_back(d);
            t.push_back(a);
            pr.push_back(b);
            out.threadMs.push_back(a);
            out.processMs.push_back(b);
            out.wallMs.push_back(c);
        } else if (std::sscanf(line, "q %lf %lf %lf", &a, &b, &c) == 3) {
            out.pausedThreadMs.push_back(a);
            out.pausedProcessMs.push_back(b);
            out.pausedWallMs.push_back(c);
        } else if (std::sscanf(line, "b %lf %lf %lf", &a, &b, &c) == 3) {
            out.beforeThreadMs.push_back(a);
            out.beforeProcessMs.push_back(b);
            out.beforeWallMs.push_back(c);
        } else if (std::strncmp(line, "made ", 5) == 0) {
            out.made += line + 5;
        } else if (std::sscanf(line, "base %lf", &a) == 1) {
            out.base = std::max(out.base, a);
        } else if (std::sscanf(line, "peak %lf", &a) == 1) {
            peak = a;
        } else if (std::sscanf(line, "empty %lf", &a) == 1) {
            out.empty = a;
        } else if (std::sscanf(line, "screen %31s %lf %lf %63s", name, &a, &b, shown) == 4) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "window %s screen %s core_share=%.3f drawn_per_s=%.1f shown=%s\n",
                          path.c_str(), name, a, b, shown);
            out.screens += text;
        } else if (std::strncmp(line, "memory before_art", 17) == 0) {
            out.memoryBefore = line + 7;
        } else if (std::strncmp(line, "memory mission_end", 18) == 0) {
            peakMemoryLine = line + 7;
        }
    }
    if (::pclose(child) != 0) {
        std::fprintf(stderr, "window_bench: %s failed\n", cmd.c_str());
        return false;
    }
    int p = -1, m = -1;
    if (std::sscanf(cmd.c_str(), "%*s --one %d %d", &p, &m) != 2) return true;
    const bench::Spread st = bench::SpreadOf(t), sp = bench::SpreadOf(pr);
    std::printf(
        "mission %s %d-%d play_frames=%zu thread_cpu_ms=%.2f process_cpu_ms=%.2f "
        "peak_rss_mb=%.1f\n",
        path.c_str(), p, m, st.n, st.mean, sp.mean, peak);
    if (peak > out.worstPeak) {
        out.memoryAtPeak = peakMemoryLine;
        out.worstPeak = peak;
        out.worstP = p;
        out.worstM = m;
    }
    return true;
}

void PrintPath(const std::string& path, const PathFigures& f, bool screensOnly) {
    const bench::Spread t = bench::SpreadOf(f.threadMs), pr = bench::SpreadOf(f.processMs),
                        w = bench::SpreadOf(f.wallMs), cv = bench::SpreadOf(f.coverage);
    const char* p = path.c_str();
    if (screensOnly) {
        std::printf("%s", f.screens.c_str());
        return;
    }
    std::printf("window %s empty_frame process_cpu_ms=%.2f base_rss_mb=%.1f\n", p, f.empty, f.base);
    std::printf("%s", f.screens.c_str());
    std::printf("window %s memory %s", p, f.memoryBefore.c_str());
    std::printf("window %s memory %s", p, f.memoryAtPeak.c_str());
    std::printf("window %s frame thread_cpu_ms mean=%.2f p99=%.2f\n", p, t.mean, t.p99);
    std::printf("window %s frame process_cpu_ms mean=%.2f p99=%.2f\n", p, pr.mean, pr.p99);
    std::printf("window %s frame wall_ms mean=%.2f p99=%.2f\n", p, w.mean, w.p99);
    std::printf("window %s frame covered_screens mean=%.2f p99=%.2f\n", p, cv.mean, cv.p99);
    std::printf("window %s peak_rss_mb=%.1f (mission %d-%d)\n", p, f.worstPeak, f.worstP, f.worstM);
    if (f.pausedProcessMs.empty()) return;
    const bench::Spread qt = bench::SpreadOf(f.pausedThreadMs),
                        qp = bench::SpreadOf(f.pausedProcessMs),
                        qw = bench::SpreadOf(f.pausedWallMs),
                        bt = bench::SpreadOf(f.beforeThreadMs),
                        bp = bench::SpreadOf(f.beforeProcessMs),
                        bw = bench::SpreadOf(f.beforeWallMs);
    std::printf("window %s paused_frames=%zu play_frames_before=%zu\n", p, qp.n, bp.n);
    std::printf(
        "window %s paused thread_cpu_ms mean=%.2f p99=%.2f play_before mean=%.2f p99=%.2f "
        "ratio=%.2f\n",
        p, qt.mean, qt.p99, bt.mean, bt.p99, bt.mean > 0 ? qt.mean / bt.mean : 0);
    std::printf(
        "window %s paused process_cpu_ms mean=%.2f p99=%.2f play_before mean=%.2f "
        "p99=%.2f ratio=%.2f\n",
        p, qp.mean, qp.p99, bp.mean, bp.p99, bp.mean > 0 ? qp.mean / bp.mean : 0);
    std::printf(
        "window %s paused wall_ms mean=%.2f p99=%.2f play_before mean=%.2f p99=%.2f "
        "ratio=%.2f\n",
        p, qw.mean, qw.p99, bw.mean, bw.p99, bw.mean > 0 ? qw.mean / bw.mean : 0);
    std::printf("window %s made_while_paused %s", p, f.made.c_str());
}

void Usage(std::FILE* to) {
    std::fputs(
        "usage: window_bench [--path software|gpu] [--screens] [--pause F] [all | P M ...]\n"
        "  Whole frames in a real 960 x 640 window (needs a display: xvfb-run -a ...), on the\n"
        "  renderer chosen here and then on the other, or only on the one --path names; each\n"
        "  run in a fresh process. The title and the planet menu in real time at 30 frames a\n"
        "  second (the process's CPU as a share of one core); an empty window's frame; missions\n"
        "  played by the autopilot, frames back to back (CPU a play frame on the game's thread\n"
        "  and in the process, resident sizes, where the memory is). Missions: 1 and 6 of every\n"
        "  planet, every one with all, or the planet index P (0-19) and mission M (1-6) pairs\n"
        "  named. --screens: the title and the menu only. --pause F: also the mission (1-1 unless\n"
        "  named) paused at frame F for 150 frames beside the 150 play frames before it, what is\n"
        "  made while paused, and that mission paused and played in real time.\n"
        "  QF_BENCH_FULLSCREEN=1: in full screen. QF_BENCH_HEADLESS=1:\n"
        "  the same frames headless.\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--one")
        return RunOne(std::atoi(argv[2]), std::atoi(argv[3]), argc == 5 ? std::atol(argv[4]) : 0);
    if (argc == 2 && std::string(argv[1]) == "--empty") return RunEmpty();
    if (argc == 2 && std::string(argv[1]) == "--path-chosen") return RunPath();
    if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--screen")
        return RunScreen(argv[2], argc == 4 ? std::atol(argv[3]) : 0);

    std::string only;
    bool screensOnly = false, all = false;
    long pauseAt = 0;
    std::vector<std::pair<int, int>> missions;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        char* end = nullptr;
        if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else if (a == "--path" && i + 1 < argc &&
                   (std::string(argv[i + 1]) == "software" || std::string(argv[i + 1]) == "gpu")) {
            only = argv[++i];
        } else if (a == "--pause" && i + 1 < argc) {
            pauseAt = std::strtol(argv[++i], &end, 10);
            if (*end || pauseAt <= 0) return Usage(stderr), 2;
        } else if (a == "--screens") {
            screensOnly = true;
        } else if (a == "all" && i + 1 == argc && missions.empty()) {
            all = true;
        } else if (const long p = std::strtol(a.c_str(), &end, 10);
                   !*end && !a.empty() && p >= 0 && p < 20 && i + 1 < argc) {
            const long m = std::strtol(argv[++i], &end, 10);
            if (*end || m < 1 || m > 6) return Usage(stderr), 2;
            missions.emplace_back(int(p), int(m));
        } else {
            return Usage(stderr), 2;
        }
    }
    if (missions.empty() && !all && pauseAt > 0)
        missions.emplace_back(0, 1);
    else if (missions.empty())
        for (int p = 0; p < 20; ++p)
            if (MakeLevelScript(p))
                for (int m = 1; m <= 6; ++m)
                    if (all || m == 1 || m == 6) missions.emplace_back(p, m);

    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The renderer a player gets here first, then the other.
    std::string chosen;
    {
        FILE* child = ::popen(("QUILLFEN_RENDERER= " + self + " --path-chosen").c_str(), "r");
        char line[64] = {}, name[32] = {};
        if (child && std::fgets(line, sizeof line, child)) std::sscanf(line, "path %31s", name);
        if (child) ::pclose(child);
        chosen = name;
    }
    if (chosen.empty()) return 1;
    std::printf("window chosen_path=%s\n", chosen.c_str());
    std::vector<std::string> paths = {chosen, chosen == "software" ? "gpu" : "software"};
    if (!only.empty()) paths = {only};
    for (const std::string& path : paths) {
        PathFigures figures;
        std::vector<std::string> commands = {self + " --screen title", self + " --screen menu"};
        const std::string at = pauseAt > 0 ? " " + std::to_string(pauseAt) : "";
        if (pauseAt > 0)
            for (const char* name : {"play", "paused"})
                commands.push_back(self + " --screen " + name + at);
        if (!screensOnly) commands.push_back(self + " --empty");
        for (const auto& [p, m] : missions)
            if (!screensOnly && MakeLevelScript(p))
                commands.push_back(self + " --one " + std::to_string(p) + " " + std::to_string(m) +
                                   at);
        for (const std::string& cmd : commands)
            if (!RunChild(path, cmd, figures)) return 1;
        PrintPath(path, figures, screensOnly);
    }
    return 0;
}
