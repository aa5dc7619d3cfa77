#pragma once
// A planet's atlas "stageN": its two special obstacles, named from the game's own list of what
// each obstacle asks for (a run, and a resting picture or a bullet where it has one).
#include "draw/Draw.h"

namespace assetgen {

struct SpecialArt {
    int frames, w, h;
    FrameFn run;
    // The resting picture or the bullet, for an obstacle the game's list gives one.
    int extraW = 0, extraH = 0;
    DrawFn extra = nullptr;
    // How the game stretches the run's frames.
    Stretch stretch = {};
};

// Pool obstacles 1 and 2 of planet 1-20; a missing or unasked-for extra fails the generator's
// run with the region's name. Returns true, for a file's static to register at start-up.
bool RegisterPlanetAtlas(int planet, SpecialArt first, SpecialArt second);

}  // namespace assetgen
