#pragma once
// The application: window (or headless surface), fixed 30 fps loop, input, activation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TouchEvent.h"

namespace engine {

class DisplayObject;
class Stage;

struct AppConfig {
    int width = 960;  // desktop window; shrunk to fit a smaller display
    int height = 640;
    bool headless = false;  // dummy video and audio drivers, software renderer
    bool draw = true;       // headless without drawing: logic only
    bool realAudio = true;  // try the audio device (ignored when headless)
    std::string title = "";
    std::string assetRoot;  // empty: assets/ next to the executable
};

// Keys held on a desktop stand in for tilting the device.
struct KeyboardTilt {
    double restX = 0, restY = 0, restZ = 0;
    double stepX = 0.3, stepY = 0.3;
};

class App {
  public:
    static constexpr int kFps = 30;
    static constexpr double kFrameMs = 1000.0 / kFps;

    static bool Init(const AppConfig& config);
    static void Shutdown();
    static bool IsInitialised();
    static Stage& GetStage();
    // The full-screen (window) size in pixels.
    static int ScreenWidth();
    static int ScreenHeight();

    // Called with the stage's size: once after start-up, then on every change. Handlers are
    // kept per owner, which takes them back with RemoveHandlers before it goes.
    static void OnResize(const void* owner, std::function<void(int w, int h)> fn);
    static void OnActivate(const void* owner, std::function<void()> fn);
    static void OnDeactivate(const void* owner, std::function<void()> fn);
    static void RemoveHandlers(const void* owner);

    // Runs frames in real time until the window closes.
    static void Run();
    // One frame: input, accelerometer, timers, per-frame event, animation clock, drawing.
    static void Step();
    static int64_t FrameCount();
    // Draws the stage now, outside the frame loop, changed or not (benchmarks).
    static void RenderNow();
    // The next frame draws and presents the whole picture even if nothing changed.
    static void Redraw();
    // Frames that drew the stage (those without a change draw nothing).
    static int64_t FramesDrawn();
    // The picture in the drawing buffer now, ARGB row by row, without drawing anything.
    static bool ReadScreen(std::vector<uint32_t>& argb);
    static void RequestQuit();
    static bool QuitRequested();

    static bool SaveScreenshot(const std::string& pngPath);
    static void KeepAwake(bool on);
    static bool OpenURL(const std::string& url);
    static void SetKeyboardTilt(const KeyboardTilt& tilt);
    // Hands memory already freed back to the system at once (the allocator keeps it otherwise).
    static void ReclaimMemory();

    // Input as a device would deliver it, for drive and tests (device pixels).
    static void InjectTouch(double x, double y, TouchPhase phase, int id = 0);
    static void InjectTap(double x, double y);
    static void InjectActivation(bool active);
    // A desktop tilt key ("left", "right", "up", "down") pressed or released; false if unknown.
    static bool InjectTiltKey(const std::string& key, bool down);
};

}  // namespace engine
