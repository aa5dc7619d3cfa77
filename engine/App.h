#pragma once
// The application: window (or headless surface), fixed 30 fps loop, input, activation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TouchEvent.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

class DisplayObject;
class Stage;

struct AppConfig {
    int width = 960;  // desktop window; shrunk to fit a smaller display
    int height = 640;
    bool headless = false;  // dummy video and audio drivers, software renderer
    bool draw = true;       // headless without drawing: logic only
    bool realAudio = true;  // try the audio device (ignored when headless)
    bool fullscreen = false;  // start in desktop full screen; the stage keeps the window's size
    std::string title = "";
    std::string assetRoot;  // empty: assets/ next to the executable
};

// Keys held on a desktop stand in for tilting the device: the reading moves from rest by up to
// one step per axis, rising over rampFrames frames while a key is held and falling back as fast
// once it is released.
struct KeyboardTilt {
    double restX = 0, restY = 0, restZ = 0;
    double stepX = 0.3, stepY = 0.3;
    int rampFrames = 1;
};

// Keys handed to the game; the tilt keys, Space (a touch) and the full-screen keys are the
// engine's own.
enum class Key { Escape, P };

// Where the stage is drawn in the window's pixels: a uniform scale, centred, bars around it.
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
    double scale = 1;
};

class App {
  public:
    static constexpr int kFps = 30;
    // A desktop build: keyboard and mouse stand in for tilt and touch.
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    static constexpr bool kDesktop = false;
#else
    static constexpr bool kDesktop = true;
#endif
    static constexpr double kFrameMs = 1000.0 / kFps;

    static bool Init(const AppConfig& config);
    static void Shutdown();
    static bool IsInitialised();
    static Stage& GetStage();
    // The stage's size in pixels: the first window's size, kept through resizes.
    static int ScreenWidth();
    static int ScreenHeight();
    // The window's drawable size in pixels now (headless: the size input is mapped from).
    static int WindowWidth();
    static int WindowHeight();
    static Viewport StageViewport();
    // Fits a stage of sw x sh into a window of ww x wh, keeping its proportions.
    static Viewport FitStage(int ww, int wh, int sw, int sh);
    static void SetFullscreen(bool on);
    static void ToggleFullscreen();
    static bool IsFullscreen();
    // The window's icon, from a PNG among the assets; false if it cannot be read.
    static bool SetWindowIcon(const std::string& pngFile);

    // Called with the stage's size: once after start-up, then on every change. Handlers are
    // kept per owner, which takes them back with RemoveHandlers before it goes.
    static void OnResize(const void* owner, std::function<void(int w, int h)> fn);
    static void OnActivate(const void* owner, std::function<void()> fn);
    static void OnDeactivate(const void* owner, std::function<void()> fn);
    // Called when a game key is pressed (not on auto-repeat).
    static void OnKey(const void* owner, std::function<void(Key)> fn);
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
    // Run returns after this frame. A status other than 0 means the game cannot go on: the
    // frame is not drawn, and the status is what the process should end with.
    static void RequestQuit(int status = 0);
    static bool QuitRequested();
    // The last status other than 0 given to RequestQuit since Init; 0 when none was.
    static int ExitStatus();

    static bool SaveScreenshot(const std::string& pngPath);
    static void KeepAwake(bool on);
    // The page in the system browser, without waiting for it. A failure is said in one line on
    // stderr, with the address: at once (false) when no opener starts, or once when the
    // opener ends without opening it.
    static bool OpenURL(const std::string& url);
    static void SetKeyboardTilt(const KeyboardTilt& tilt);
    // Hands memory already freed back to the system at once (the allocator keeps it otherwise).
    static void ReclaimMemory();

    // Input as a device would deliver it, for drive and tests (device pixels).
    static void InjectTouch(double x, double y, TouchPhase phase, int id = 0);
    static void InjectTap(double x, double y);
    static void InjectActivation(bool active);
    // A desktop key pressed or released, handled as the keyboard's would be: "left", "right",
    // "up", "down", "w", "a", "s", "d", "space", "escape", "p", "f11", "alt+enter"; false if
    // unknown.
    static bool InjectKey(const std::string& key, bool down);
    // The left mouse button at a point of the window (window pixels), mapped to the stage.
    static void InjectMouse(double x, double y, bool down);
    // The window resized by the user to w x h.
    static void InjectWindowSize(int w, int h);
};

}  // namespace engine
