#pragma once
// Internal to the engine: what the parts of App share (the window, the stage, input waiting to
// be handled, the handlers the game registered).
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../App.h"
#include "../Geometry.h"
#include "../Roster.h"
#include "../Stage.h"
#include "../TouchEvent.h"
#include "DrawList.h"
#include "Framebuffer.h"
#include "RenderPath.h"
#include "SizedPictures.h"

namespace engine::backend {

struct PendingInput {
    enum Kind { TouchIn, Activation, KeyIn, MouseIn, WindowSize } kind;
    double x = 0, y = 0;
    TouchPhase phase = TouchPhase::Ended;
    int id = 0;
    bool active = false;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 mod = 0;
};

// One tilt axis driven by a pair of keys.
struct KeyAxis {
    bool minus = false, plus = false;              // held now
    bool minusTapped = false, plusTapped = false;  // pressed since the last frame
    double level = 0;                              // -1 .. 1
};

// Handlers the game registered, per owner.
template <class... Args>
class Handlers {
  public:
    void Add(const void* owner, std::function<void(Args...)> fn) {
        roster.Add(Entry{owner, std::move(fn)});
    }
    void Remove(const void* owner) {
        roster.RemoveIf([&](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { roster.Clear(); }
    void Call(Args... args) {
        roster.Pass([&](Entry& e) { e.fn(args...); });
    }

  private:
    struct Entry {
        const void* owner;
        std::function<void(Args...)> fn;
    };
    Roster<Entry> roster;
};

struct EndWatch {
    int id;
    std::shared_ptr<DisplayObject*> who;
    std::function<void()> fn;
};

struct AppState {
    bool initialised = false;
    AppConfig config;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The stage's own drawing target, at its size: headless, and in a window on the software
    // path, where framebuffer shows it.
    SDL_Surface* surface = nullptr;
    RenderPath path = RenderPath::Gpu;
    std::unique_ptr<Framebuffer> framebuffer;
    // On the stage's own target: what the picture in it shows, to draw only what changed.
    DrawList drawn, drawing;
    std::unique_ptr<SizedPictures> sized;
    bool drawnKept = false;
    uint32_t drawnColor = 0;
    std::vector<SDL_Rect> damage;
    SDL_Sensor* sensor = nullptr;
    std::unique_ptr<Stage> stage;
    Handlers<int, int> onResize;
    Handlers<> onActivate, onDeactivate;
    bool resizePending = true;
    bool quit = false;
    int exitStatus = 0;  // what the program ends with: a failure after start-up sets it
    // The game stands still unless its window has the focus and is not minimised (and, on a
    // phone, the app is in the foreground), as a phone suspends an app in the background.
    bool active = true;
    bool focused = true, minimised = false, background = false;
    int64_t frames = 0;
    std::deque<PendingInput> injected;
    std::vector<EndWatch> endWatches;
    KeyboardTilt tilt;
    KeyAxis keyX, keyY;
    Handlers<Key> onKey;
    bool renderedOnce = false;
    bool redraw = true;  // the system asked for the window to be drawn again
    int64_t framesDrawn = 0;
    // The window in its own units, and its drawable size in pixels (they differ on high-DPI
    // screens); headless, both are the size input is mapped from.
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    int windowedW = 0, windowedH = 0;  // to go back to from full screen, headless
    bool fullscreen = false;
    // Full screen made by moving and sizing the window itself, where no window manager would
    // make it; the place to go back to after.
    bool coversDisplay = false;
    SDL_Rect windowedPlace{};
    // When a window manager that took the full-screen request is looked at again (SDL's ticks;
    // 0: not waiting): one that has not made the window cover its display by then never will.
    Uint64 fullscreenDue = 0;
    bool sizeUnsettled = false;  // SDL believes another size than the window has
    bool viewportChanged = true;
    // Left for a process that ends without Shutdown (a library calling exit): the registries
    // the tree would reach as it goes down may already be gone by then.
    ~AppState() { (void)stage.release(); }
};

AppState& TheApp();

// App.cpp: the loop. Activation follows the focus, minimising and the app's place.
void UpdateActive();
// AppWindow.cpp: the window and its renderer, its size and the stage's place in it.
// Makes the drawing target and renderer (a window's size may shrink to fit the display).
bool OpenDrawing(const AppConfig& config, int& w, int& h);
void CloseDrawing();
void SetHeadlessSize(int w, int h);
void ReadWindowSize();
void ApplyFullscreen(bool on);
// Each frame: the window's size read again while SDL believes another, and full screen made the
// window's own way where a window manager took the request and did not carry it out.
void FollowWindow();
Point WindowToStage(double x, double y);
// AppInput.cpp: events from the system and from drive and tests.
void ProcessEvents();
// KeyboardTilt.cpp: keys held in place of tilting the device.
void SetKeyboardReading();
void AdvanceKeyboardTilt();
void SetHeld(KeyAxis& a, bool plus, bool down);
// AppDraw.cpp: drawing the stage into the window.
void ApplyViewport();
void Render(bool force = false, bool present = true);

}  // namespace engine::backend
