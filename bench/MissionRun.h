#pragma once
// Plays missions through the real game with the autopilot, as drive does, and times every frame
// on three clocks: this thread's CPU, the whole process's CPU (renderer threads too) and the wall.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "Game.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/Texture.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/Obstacle.h"
#include "gObject/Spaceship.h"
#include "gObject/Weapon.h"
#include "gScreen/GamePlay.h"

namespace bench {

enum class Phase { Opening, Play, End };

struct Frame {
    Phase phase;
    int load;  // debris, Nimbets and shots on the screen as the frame begins
    double threadUs, processUs, wallUs;
    bool loadsArt;    // made textures: a screen was built in this frame
    double coverage;  // screens' worth of pixels the frame's pictures cover (when asked)
    bool paused;      // the pause flag was set after the frame
};

struct MissionFrames {
    int planet, mission;
    bool won;
    int framesToEnd;  // up to the results or the failure, without the tail
    std::vector<Frame> frames;
};

inline double ClockUs(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// The resident size now, in MB.
inline double ResidentMb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0));
}

inline Game& TheGame() {
    engine::Stage& st = engine::App::GetStage();
    for (int i = 0; i < st.numChildren(); ++i)
        if (auto* g = dynamic_cast<Game*>(st.GetChildAt(i))) return *g;
    std::fprintf(stderr, "bench: no game on the stage\n");
    std::abort();
}

inline int Load(const GamePlay& m) {
    int n = 0;
    for (int c = 0; c < GamePlay::maxObsNum; ++c)
        if (const Obstacle* o = m.slot(c); o && o->added() && o->visible()) ++n;
    for (int p = 0; p < m.weaponMaxCount(); ++p)
        if (const Weapon* w = m.shot(p); w && w->visible()) ++n;
    return n;
}

// The screen area covered by every picture and label shown, clipped to the screen: above the
// screen's own area is overdraw. Bounds are axis-aligned, so turned pictures count a little more.
inline double CoveredArea(const engine::DisplayObject& o, double w, double h) {
    if (!o.visible() || o.alpha() <= 0) return 0;
    double area = 0;
    const auto* img = dynamic_cast<const engine::Image*>(&o);
    if ((img && !img->texture().IsEmpty()) || dynamic_cast<const engine::TextField*>(&o)) {
        const engine::Rect b = o.GetBounds(nullptr);
        const double x0 = std::max(0.0, b.x), y0 = std::max(0.0, b.y);
        const double x1 = std::min(w, b.x + b.width), y1 = std::min(h, b.y + b.height);
        if (x1 > x0 && y1 > y0) area += (x1 - x0) * (y1 - y0);
    }
    if (const auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) area += CoveredArea(*c->GetChildAt(i), w, h);
    return area;
}

inline double Coverage() {
    const double w = engine::App::ScreenWidth(), h = engine::App::ScreenHeight();
    return CoveredArea(engine::App::GetStage(), w, h) / (w * h);
}

// Plays one mission from its start to its end and then tail frames of the screen that follows.
// peakMb, when given, is raised to the largest resident size seen (sampled every 10 frames).
// beforeStep, when given, is called with the frame's number (0 the first of the mission) before
// the frame runs, after the autopilot: input of the caller's own.
inline MissionFrames PlayMission(int planet, int mission, const std::string& ship, int weapon,
                                 int tail, double* peakMb = nullptr, bool coverage = false,
                                 const std::function<void(int)>& beforeStep = {}) {
    Game::stageNum = planet;
    Game::levelNum = mission;
    Game::shipName = ship;
    Game::weaponID = weapon;
    TheGame().Jump("START_MISSION");
    MissionFrames out{planet, mission, false, 0, {}};
    Autopilot pilot;
    int after = -1;
    for (int f = 0; f < 40000 && after < tail; ++f) {
        GamePlay* m = TheGame().mission();
        Phase phase = Phase::End;
        int load = 0;
        if (after < 0 && m) {
            const GoodEndingScreen* r = m->results();
            const bool over =
                (r && r->numChildren() > 0) || (m->failed() && m->ship() && m->ship()->gone());
            if (over) {
                out.won = !m->failed();
                out.framesToEnd = f;
                after = 0;
            } else {
                phase = m->built() && m->gameState() == 3   ? Phase::Play
                        : m->built() && m->gameState() == 5 ? Phase::End
                                                            : Phase::Opening;
                load = Load(*m);
                pilot.Drive(*m);
            }
        }
        if (after >= 0) ++after;
        if (beforeStep) beforeStep(f);
        const int made = engine::Texture::MadeCount();
        const double t0 = ClockUs(CLOCK_THREAD_CPUTIME_ID), p0 = ClockUs(CLOCK_PROCESS_CPUTIME_ID),
                     w0 = ClockUs(CLOCK_MONOTONIC);
        engine::App::Step();
        out.frames.push_back({phase, load, ClockUs(CLOCK_THREAD_CPUTIME_ID) - t0,
                              ClockUs(CLOCK_PROCESS_CPUTIME_ID) - p0, ClockUs(CLOCK_MONOTONIC) - w0,
                              engine::Texture::MadeCount() > made, coverage ? Coverage() : 0.0,
                              GamePlay::paused});
        if (peakMb && f % 10 == 0) *peakMb = std::max(*peakMb, ResidentMb());
    }
    return out;
}

// Mean and the 99th percentile of a set of figures.
struct Spread {
    double mean = 0, p99 = 0, max = 0;
    size_t n = 0;
};

inline Spread SpreadOf(std::vector<double> v) {
    Spread s;
    s.n = v.size();
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    s.mean = sum / double(v.size());
    s.p99 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
    s.max = v.back();
    return s;
}

// Ship and weapon for a mission, so that every size and every weapon family comes round.
inline std::string ShipFor(int mission) {
    const char* ships[] = {"ship_lv1_s1", "ship_lv1_m2", "ship_lv1_b3"};
    return ships[mission % 3];
}
inline int WeaponFor(int planet, int mission) {
    return (planet + 5 * mission) % 12;
}

}  // namespace bench
