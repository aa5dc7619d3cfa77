#pragma once
// The mission screen.
class GamePlay {
public:
    // The pause flag: while set, the mission's opening and play steps are skipped.
    static bool paused;
    static void Pause() { paused = true; }
    static void UnPause() { paused = false; }
};
