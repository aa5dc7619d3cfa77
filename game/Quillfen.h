#pragma once
// The entry object: fixes the screen size and scale factors, starts the display tree with Game
// as its root once the stage is full size, and stops and restarts the music when the app goes
// to the background and comes back.
#include <cstdint>

#include "engine/App.h"
#include "engine/Timers.h"

class Game;

class Quillfen {
  public:
    static int32_t screenWidth;
    static int32_t screenHeight;
    static double myScaleX;
    static double myScaleY;
    static bool BGMLoaded;

    // Keys stand in for tilting on a desktop: at rest the device reads y 0.4; up and left tilt
    // toward smaller y and larger x, which steer the ship up and left. A key's tilt rises to
    // full over six frames and falls back as fast, so a tap moves the ship a little.
    static constexpr engine::KeyboardTilt kKeyboardTilt{0.0, 0.4, 0.9, -0.3, 0.3, 6};

    // Sets screenWidth, screenHeight and the two scale factors from the 960 x 640 canvas.
    static void SetScreen(int32_t width, int32_t height);

    // The start-up sequence; the engine must be initialised.
    Quillfen();
    Quillfen(const Quillfen&) = delete;
    Quillfen& operator=(const Quillfen&) = delete;
    ~Quillfen();

    bool started() const { return engineStarted; }

    void onResize(int width, int height);
    void onExit();
    void onStart();

  private:
    void StartEngine();
    bool engineStarted = false;
    Game* game = nullptr;  // the root it put on the stage
    engine::Timer fallback;
};
