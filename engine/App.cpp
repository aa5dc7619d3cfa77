#include "App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

#include "Accelerometer.h"
#include "Assets.h"
#include "Button.h"
#include "DisplayObjectContainer.h"
#include "Juggler.h"
#include "Sound.h"
#include "Stage.h"
#include "Timers.h"
#include "backend/Backend.h"
#include "backend/Display.h"
#include "backend/RenderSupport.h"
#include "backend/TextureData.h"

namespace engine {

namespace backend {
void TuneAllocator();
void SetAccelerometerSupported(bool v);
void CloseFonts();
void OnTouchEnd(int id, std::shared_ptr<DisplayObject*> who, std::function<void()> fn);
}  // namespace backend

namespace {

struct PendingInput {
    enum Kind { TouchIn, Activation, KeyIn, MouseIn, WindowSize } kind;
    double x = 0, y = 0;
    TouchPhase phase = TouchPhase::Ended;
    int id = 0;
    bool active = false;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 mod = 0;
};

// The touch that Space stands for.
constexpr int kSpaceTouchId = 1 << 20;

// One tilt axis driven by a pair of keys.
struct KeyAxis {
    bool minus = false, plus = false;            // held now
    bool minusTapped = false, plusTapped = false;  // pressed since the last frame
    double level = 0;                             // -1 .. 1
};

struct EndWatch {
    int id;
    std::shared_ptr<DisplayObject*> who;
    std::function<void()> fn;
};

struct State {
    bool initialised = false;
    AppConfig config;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless drawing target
    SDL_Sensor* sensor = nullptr;
    std::unique_ptr<Stage> stage;
    std::vector<std::pair<const void*, std::function<void(int, int)>>> onResize;
    std::vector<std::pair<const void*, std::function<void()>>> onActivate, onDeactivate;
    bool resizePending = true;
    bool quit = false;
    bool active = true;
    int64_t frames = 0;
    std::deque<PendingInput> injected;
    std::vector<EndWatch> endWatches;
    KeyboardTilt tilt;
    KeyAxis keyX, keyY;
    std::vector<std::pair<const void*, std::function<void(Key)>>> onKey;
    bool renderedOnce = false;
    bool redraw = true;  // the system asked for the window to be drawn again
    int64_t framesDrawn = 0;
    // The window in its own units, and its drawable size in pixels (they differ on high-DPI
    // screens); headless, both are the size input is mapped from.
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    int windowedW = 0, windowedH = 0;  // to go back to from full screen, headless
    bool fullscreen = false;
    bool viewportChanged = true;
    // Left for a process that ends without Shutdown (a library calling exit): the registries
    // the tree would reach as it goes down may already be gone by then.
    ~State() { (void)stage.release(); }
};

State& S() {
    static State s;
    return s;
}

// The topmost touchable object under a point that is not a button nor inside one.
DisplayObject* HitOutsideButtons(DisplayObject& o, Point local) {
    if (!o.visible() || !o.touchable() || dynamic_cast<Button*>(&o)) return nullptr;
    auto* c = dynamic_cast<DisplayObjectContainer*>(&o);
    if (!c) return o.HitTest(local, true);
    for (int i = c->numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *c->GetChildAt(i);
        Matrix inv;
        if (!child.TransformationMatrix().Invert(inv)) continue;
        if (DisplayObject* hit = HitOutsideButtons(child, inv.Apply(local.x, local.y))) return hit;
    }
    return nullptr;
}

void DispatchTouch(double x, double y, TouchPhase phase, int id, bool outsideButtons = false) {
    State& s = S();
    if (!s.stage) return;
    Touch t;
    t.id = id;
    t.phase = phase;
    t.globalX = x;
    t.globalY = y;
    t.target = outsideButtons ? HitOutsideButtons(*s.stage, {x, y}) : nullptr;
    if (!t.target) t.target = s.stage->HitTest({x, y}, true);
    for (const DisplayObject* o = t.target; o; o = o->parent()) t.chain.push_back(o);
    TouchEvent e(t);
    t.target->DispatchEvent(e);
    FlushDeferred();
    if (phase != TouchPhase::Ended) return;
    std::vector<EndWatch> due;
    for (auto it = s.endWatches.begin(); it != s.endWatches.end();) {
        if (it->id == id) {
            due.push_back(std::move(*it));
            it = s.endWatches.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& w : due)
        if (*w.who) w.fn();
    FlushDeferred();
}

void SetActive(bool active) {
    State& s = S();
    if (s.active == active) return;
    s.active = active;
    auto list = active ? s.onActivate : s.onDeactivate;  // a handler may remove itself
    for (auto& [owner, fn] : list) fn();
    FlushDeferred();
}

void SetKeyboardReading() {
    State& s = S();
    if (s.sensor) return;
    Accelerometer::SetReading(s.tilt.restX + s.keyX.level * s.tilt.stepX,
                              s.tilt.restY + s.keyY.level * s.tilt.stepY, s.tilt.restZ);
}

// Once a frame: each axis moves one ramp step toward the keys held (or pressed and already
// released) since the last frame, or back toward rest.
void AdvanceKeyboardTilt() {
    State& s = S();
    const double step = 1.0 / std::max(1, s.tilt.rampFrames);
    bool moved = false;
    for (KeyAxis* a : {&s.keyX, &s.keyY}) {
        const double target =
            double(a->plus || a->plusTapped) - double(a->minus || a->minusTapped);
        const double before = a->level;
        if (a->level < target)
            a->level = std::min(target, a->level + step);
        else if (a->level > target)
            a->level = std::max(target, a->level - step);
        a->minusTapped = a->plusTapped = false;
        moved = moved || a->level != before;
    }
    // Keys at rest leave alone a reading that came from elsewhere (drive, a test).
    if (moved) SetKeyboardReading();
}

void SetHeld(KeyAxis& a, bool plus, bool down) {
    (plus ? a.plus : a.minus) = down;
    if (down) (plus ? a.plusTapped : a.minusTapped) = true;
}

void ApplyFullscreen(bool on);

// Window pixels to stage pixels through the drawing's scale.
Point WindowToStage(double x, double y) {
    State& s = S();
    const double fx = s.windowW > 0 ? double(s.outputW) / s.windowW : 1.0;
    const double fy = s.windowH > 0 ? double(s.outputH) / s.windowH : 1.0;
    const Viewport v = App::StageViewport();
    return {(x * fx - v.x) / v.scale, (y * fy - v.y) / v.scale};
}

void MouseTouch(double x, double y, bool down) {
    const Point p = WindowToStage(x, y);
    DispatchTouch(p.x, p.y, down ? TouchPhase::Began : TouchPhase::Ended, 0);
}

void HandleKey(SDL_Keycode key, Uint16 mod, bool down, bool repeat) {
    State& s = S();
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return SetHeld(s.keyX, false, down);
        case SDLK_RIGHT:
        case SDLK_d:
            return SetHeld(s.keyX, true, down);
        case SDLK_UP:
        case SDLK_w:
            return SetHeld(s.keyY, false, down);
        case SDLK_DOWN:
        case SDLK_s:
            return SetHeld(s.keyY, true, down);
        default:
            break;
    }
    if (repeat) return;
    if (key == SDLK_SPACE && s.stage) {
        // A finger put down and lifted at the middle of the stage, on no button.
        DispatchTouch(s.stage->stageWidthPx() / 2.0, s.stage->stageHeightPx() / 2.0,
                      down ? TouchPhase::Began : TouchPhase::Ended, kSpaceTouchId, true);
        return;
    }
    if (!down) return;
    if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mod & KMOD_ALT))) {
        App::ToggleFullscreen();
        return;
    }
    if (key == SDLK_ESCAPE || key == SDLK_p) {
        const Key k = key == SDLK_ESCAPE ? Key::Escape : Key::P;
        auto list = s.onKey;  // a handler may remove itself
        for (auto& [owner, fn] : list) fn(k);
        FlushDeferred();
    }
}

// Headless: the size input is mapped from, as a window of that size would give it.
void SetHeadlessSize(int w, int h) {
    State& s = S();
    s.windowW = s.outputW = w;
    s.windowH = s.outputH = h;
    s.viewportChanged = true;
}

void ReadWindowSize() {
    State& s = S();
    if (!s.window) return;
    SDL_GetWindowSize(s.window, &s.windowW, &s.windowH);
    if (SDL_GetRendererOutputSize(s.renderer, &s.outputW, &s.outputH) != 0) {
        s.outputW = s.windowW;
        s.outputH = s.windowH;
    }
    s.viewportChanged = true;
}

void ProcessEvents() {
    State& s = S();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                s.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetActive(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetActive(true);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) s.quit = true;
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReadWindowSize();
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    SetActive(false);
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                         ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    SetActive(true);
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    s.redraw = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                s.redraw = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT)
                    break;
                MouseTouch(ev.button.x, ev.button.y, ev.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
                if (s.stage) {
                    const Point p = WindowToStage(ev.tfinger.x * s.windowW, ev.tfinger.y * s.windowH);
                    DispatchTouch(p.x, p.y,
                                  ev.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                  static_cast<int>(ev.tfinger.fingerId % 100000) + 1);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(ev.key.keysym.sym, ev.key.keysym.mod, ev.type == SDL_KEYDOWN,
                          ev.key.repeat != 0);
                break;
            case SDL_SENSORUPDATE:
                if (s.sensor && ev.sensor.which == SDL_SensorGetInstanceID(s.sensor))
                    Accelerometer::SetReading(ev.sensor.data[0] / SDL_STANDARD_GRAVITY,
                                              ev.sensor.data[1] / SDL_STANDARD_GRAVITY,
                                              ev.sensor.data[2] / SDL_STANDARD_GRAVITY);
                break;
            default:
                break;
        }
    }
    while (!s.injected.empty()) {
        PendingInput in = s.injected.front();
        s.injected.pop_front();
        switch (in.kind) {
            case PendingInput::TouchIn:
                DispatchTouch(in.x, in.y, in.phase, in.id);
                break;
            case PendingInput::Activation:
                SetActive(in.active);
                break;
            case PendingInput::KeyIn:
                HandleKey(in.key, in.mod, in.active, false);
                break;
            case PendingInput::MouseIn:
                MouseTouch(in.x, in.y, in.active);
                break;
            case PendingInput::WindowSize:
                if (s.window) {
                    SDL_SetWindowSize(s.window, in.id, int(in.x));
                    ReadWindowSize();
                } else {
                    SetHeadlessSize(in.id, int(in.x));
                }
                break;
        }
    }
}

void BroadcastEnterFrame() {
    State& s = S();
    // Snapshot: listeners may come and go during the pass; only those still listening get it.
    std::vector<EventDispatcher*> snapshot = EventDispatcher::EnterFrameListeners();
    std::vector<std::shared_ptr<DisplayObject*>> targets;
    targets.reserve(snapshot.size());
    for (EventDispatcher* d : snapshot) {
        auto* o = dynamic_cast<DisplayObject*>(d);
        if (o && o->stage() == s.stage.get()) targets.push_back(o->WeakHandle());
    }
    for (auto& t : targets) {
        DisplayObject* o = *t;
        if (!o || !o->HasEventListener(Event::ENTER_FRAME)) continue;
        EnterFrameEvent e(1.0 / App::kFps);
        o->DispatchEvent(e);
    }
}

// The stage drawn at the window's scale, centred; the bars are the cleared background.
void ApplyViewport() {
    State& s = S();
    s.viewportChanged = false;
    if (!s.window) return;
    const Viewport v = App::StageViewport();
    const SDL_Rect r{v.x, v.y, v.w, v.h};
    SDL_RenderSetScale(s.renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(s.renderer, &r);
    SDL_RenderSetScale(s.renderer, float(v.scale), float(v.scale));
}

// Draws the stage and presents it. A frame in which nothing shown changed draws nothing and
// presents nothing new, unless the system asked for a redraw, the window's scale changed or the
// caller forces one.
void Render(bool force = false, bool present = true) {
    State& s = S();
    if (!s.renderer || !s.stage) return;
    const bool changed = s.stage->TakeChanged();
    if (!changed && !s.redraw && !s.viewportChanged && !force) return;
    s.redraw = false;
    if (s.viewportChanged) ApplyViewport();
    uint32_t c = s.stage->color();
    SDL_SetRenderDrawColor(s.renderer, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255);
    SDL_RenderClear(s.renderer);
    {
        RenderSupport support(s.renderer);
        s.stage->Render(support, Matrix{}, 1.0);
    }
    if (s.window && present) SDL_RenderPresent(s.renderer);
    s.renderedOnce = true;
    ++s.framesDrawn;
}

}  // namespace

namespace backend {
void OnTouchEnd(int id, std::shared_ptr<DisplayObject*> who, std::function<void()> fn) {
    S().endWatches.push_back({id, std::move(who), std::move(fn)});
}
}  // namespace backend

bool App::Init(const AppConfig& config) {
    State& s = S();
    if (s.initialised) return true;
    s.config = config;
    backend::TuneAllocator();
    if (!config.assetRoot.empty()) Assets::SetRoot(config.assetRoot);
    if (config.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "app: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    if (!config.headless && !backend::HasDisplay()) {
        SDL_Quit();
        return false;
    }
    if (!config.headless) backend::WatchDisplayConnection();
    int w = config.width, h = config.height;
    if (config.headless) {
        s.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        s.renderer = s.surface ? SDL_CreateSoftwareRenderer(s.surface) : nullptr;
    } else {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && (mode.w < w || mode.h < h)) {
            double f = std::min(double(mode.w) / w, double(mode.h) / h) * 0.95;
            w = int(w * f);
            h = int(h * f);
        }
        Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
        if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        s.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!s.window) {
            std::fprintf(stderr, "app: cannot open a window: %s\n", SDL_GetError());
            SDL_Quit();
            return false;
        }
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        SDL_SetWindowMinimumSize(s.window, std::min(w, 240), std::min(h, 160));
    }
    if (!s.renderer) {
        std::fprintf(stderr, "app: cannot create a renderer: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    backend::SetRenderer(s.renderer);
    backend::SetHeaderOnly(!config.draw);
    s.stage = std::make_unique<Stage>(w, h);
    s.windowedW = w;
    s.windowedH = h;
    s.fullscreen = config.fullscreen;
    if (s.window) {
        ReadWindowSize();
    } else {
        SetHeadlessSize(w, h);
        if (config.fullscreen) ApplyFullscreen(true);
    }
    s.viewportChanged = true;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                s.sensor = SDL_SensorOpen(i);
                if (s.sensor) break;
            }
        }
    }
    backend::SetAccelerometerSupported(s.sensor != nullptr);
    Audio::Open(!config.headless && config.realAudio);
    s.resizePending = true;
    s.redraw = true;
    s.quit = false;
    s.active = true;
    s.frames = 0;
    s.initialised = true;
    s.tilt = KeyboardTilt{};
    s.keyX = s.keyY = KeyAxis{};
    SetKeyboardReading();
    return true;
}

void App::Shutdown() {
    State& s = S();
    if (!s.initialised) return;
    if (s.stage) {
        s.stage->RemoveAndDisposeChildren();
        FlushDeferred();
        s.stage.reset();
    }
    FlushDeferred();
    Juggler::Shared().Clear();
    Timers::Reset();
    Accelerometer::Reset();
    Audio::Close();
    backend::CloseFonts();
    if (s.sensor) SDL_SensorClose(s.sensor);
    s.sensor = nullptr;
    backend::SetRenderer(nullptr);
    backend::SetHeaderOnly(false);
    ++TextureData::generation;
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.surface) SDL_FreeSurface(s.surface);
    if (s.window) SDL_DestroyWindow(s.window);
    s.renderer = nullptr;
    s.surface = nullptr;
    s.window = nullptr;
    s.onResize.clear();
    s.onActivate.clear();
    s.onDeactivate.clear();
    s.onKey.clear();
    s.injected.clear();
    s.endWatches.clear();
    s.initialised = false;
    SDL_Quit();
}

bool App::IsInitialised() {
    return S().initialised;
}
Stage& App::GetStage() {
    return *S().stage;
}
int App::ScreenWidth() {
    return S().stage ? S().stage->stageWidthPx() : S().config.width;
}
int App::ScreenHeight() {
    return S().stage ? S().stage->stageHeightPx() : S().config.height;
}

void App::OnResize(const void* owner, std::function<void(int, int)> fn) {
    S().onResize.emplace_back(owner, std::move(fn));
}
void App::OnActivate(const void* owner, std::function<void()> fn) {
    S().onActivate.emplace_back(owner, std::move(fn));
}
void App::OnDeactivate(const void* owner, std::function<void()> fn) {
    S().onDeactivate.emplace_back(owner, std::move(fn));
}
void App::OnKey(const void* owner, std::function<void(Key)> fn) {
    S().onKey.emplace_back(owner, std::move(fn));
}

void App::RemoveHandlers(const void* owner) {
    State& s = S();
    std::erase_if(s.onResize, [&](const auto& h) { return h.first == owner; });
    std::erase_if(s.onActivate, [&](const auto& h) { return h.first == owner; });
    std::erase_if(s.onDeactivate, [&](const auto& h) { return h.first == owner; });
    std::erase_if(s.onKey, [&](const auto& h) { return h.first == owner; });
}

void App::Step() {
    State& s = S();
    if (!s.initialised) return;
    Audio::Update();
    if (s.resizePending) {
        s.resizePending = false;
        auto handlers = s.onResize;
        for (auto& [owner, fn] : handlers) fn(s.stage->stageWidthPx(), s.stage->stageHeightPx());
        FlushDeferred();
    }
    ProcessEvents();
    FlushDeferred();
    AdvanceKeyboardTilt();
    Accelerometer::Advance(kFrameMs);
    FlushDeferred();
    Timers::Advance(kFrameMs);
    FlushDeferred();
    BroadcastEnterFrame();
    FlushDeferred();
    Juggler::Shared().AdvanceTime(1.0 / kFps);
    FlushDeferred();
    if (s.config.draw) Render();
    ++s.frames;
}

void App::Run() {
    State& s = S();
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const double frameTicks = double(freq) / kFps;
    double next = double(SDL_GetPerformanceCounter());
    while (!s.quit) {
        Step();
        next += frameTicks;
        double now = double(SDL_GetPerformanceCounter());
        if (next > now) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000.0 / double(freq)));
        } else if (now - next > frameTicks * 5) {
            next = now;  // far behind (a stall): do not race to catch up
        }
    }
}

int64_t App::FrameCount() {
    return S().frames;
}
void App::RenderNow() {
    Render(true);
}
void App::Redraw() {
    S().redraw = true;
}
void App::RequestQuit() {
    S().quit = true;
}
bool App::QuitRequested() {
    return S().quit;
}

int64_t App::FramesDrawn() {
    return S().framesDrawn;
}

bool App::ReadScreen(std::vector<uint32_t>& argb) {
    State& s = S();
    if (!s.renderer || !s.stage) return false;
    const int w = s.stage->stageWidthPx(), h = s.stage->stageHeightPx();
    argb.resize(size_t(w) * h);
    return SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                                w * 4) == 0;
}

bool App::SaveScreenshot(const std::string& pngPath) {
    State& s = S();
    if (!s.renderer) return false;
    // In a window the picture is drawn again without being presented (what was presented may
    // be gone from the buffer read back); headless, the kept picture is read unless it is old.
    if (s.window || !s.renderedOnce || !s.config.draw)
        Render(true, false);
    else
        Render();
    // The whole window, bars included.
    int w = s.stage->stageWidthPx(), h = s.stage->stageHeightPx();
    if (s.window) {
        SDL_RenderSetScale(s.renderer, 1.0f, 1.0f);
        SDL_RenderSetViewport(s.renderer, nullptr);
        SDL_GetRendererOutputSize(s.renderer, &w, &h);
        s.viewportChanged = true;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot &&
              SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    if (s.window) ApplyViewport();
    return ok;
}

void App::KeepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool App::OpenURL(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void App::SetKeyboardTilt(const KeyboardTilt& tilt) {
    S().tilt = tilt;
    SetKeyboardReading();
}

void App::InjectTouch(double x, double y, TouchPhase phase, int id) {
    PendingInput in;
    in.kind = PendingInput::TouchIn;
    in.x = x;
    in.y = y;
    in.phase = phase;
    in.id = id;
    S().injected.push_back(in);
}

void App::InjectTap(double x, double y) {
    InjectTouch(x, y, TouchPhase::Began);
    InjectTouch(x, y, TouchPhase::Ended);
}

bool App::InjectKey(const std::string& key, bool down) {
    static const std::map<std::string, std::pair<SDL_Keycode, Uint16>> kKeys = {
        {"left", {SDLK_LEFT, 0}},     {"right", {SDLK_RIGHT, 0}},
        {"up", {SDLK_UP, 0}},         {"down", {SDLK_DOWN, 0}},
        {"w", {SDLK_w, 0}},           {"a", {SDLK_a, 0}},
        {"s", {SDLK_s, 0}},           {"d", {SDLK_d, 0}},
        {"space", {SDLK_SPACE, 0}},   {"escape", {SDLK_ESCAPE, 0}},
        {"p", {SDLK_p, 0}},           {"f11", {SDLK_F11, 0}},
        {"alt+enter", {SDLK_RETURN, KMOD_LALT}},
    };
    auto it = kKeys.find(key);
    if (it == kKeys.end()) return false;
    PendingInput in;
    in.kind = PendingInput::KeyIn;
    in.key = it->second.first;
    in.mod = it->second.second;
    in.active = down;
    S().injected.push_back(in);
    return true;
}

void App::InjectMouse(double x, double y, bool down) {
    PendingInput in;
    in.kind = PendingInput::MouseIn;
    in.x = x;
    in.y = y;
    in.active = down;
    S().injected.push_back(in);
}

void App::InjectWindowSize(int w, int h) {
    PendingInput in;
    in.kind = PendingInput::WindowSize;
    in.id = w;
    in.x = h;
    S().injected.push_back(in);
}

int App::WindowWidth() {
    return S().outputW;
}
int App::WindowHeight() {
    return S().outputH;
}

Viewport App::FitStage(int ww, int wh, int sw, int sh) {
    Viewport v;
    if (ww <= 0 || wh <= 0 || sw <= 0 || sh <= 0) return v;
    v.scale = std::min(double(ww) / sw, double(wh) / sh);
    v.w = std::min(ww, int(std::lround(sw * v.scale)));
    v.h = std::min(wh, int(std::lround(sh * v.scale)));
    v.x = (ww - v.w) / 2;
    v.y = (wh - v.h) / 2;
    return v;
}

Viewport App::StageViewport() {
    State& s = S();
    if (!s.stage) return {};
    return FitStage(s.outputW, s.outputH, s.stage->stageWidthPx(), s.stage->stageHeightPx());
}

namespace {
void ApplyFullscreen(bool on) {
    State& s = S();
    s.fullscreen = on;
    if (s.window) {
        SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        ReadWindowSize();
        return;
    }
    // Headless: the input is mapped as it would be on the first display.
    SDL_DisplayMode mode;
    if (on && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        s.windowedW = s.windowW;
        s.windowedH = s.windowH;
        SetHeadlessSize(mode.w, mode.h);
    } else if (!on) {
        SetHeadlessSize(s.windowedW, s.windowedH);
    }
    s.viewportChanged = true;
}
}  // namespace

void App::SetFullscreen(bool on) {
    if (S().initialised && on != S().fullscreen) ApplyFullscreen(on);
}
void App::ToggleFullscreen() {
    SetFullscreen(!S().fullscreen);
}
bool App::IsFullscreen() {
    return S().fullscreen;
}

bool App::SetWindowIcon(const std::string& pngFile) {
    State& s = S();
    SDL_Surface* icon = IMG_Load(Assets::PathOf(pngFile).c_str());
    if (!icon) return false;
    if (s.window) SDL_SetWindowIcon(s.window, icon);
    SDL_FreeSurface(icon);
    return true;
}

void App::InjectActivation(bool active) {
    PendingInput in;
    in.kind = PendingInput::Activation;
    in.active = active;
    S().injected.push_back(in);
}

}  // namespace engine
