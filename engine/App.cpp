#include "App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

#include "Accelerometer.h"
#include "Assets.h"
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
void SetAccelerometerSupported(bool v);
void CloseFonts();
void OnTouchEnd(int id, std::shared_ptr<DisplayObject*> who, std::function<void()> fn);
}  // namespace backend

namespace {

struct PendingInput {
    enum Kind { TouchIn, Activation } kind;
    double x = 0, y = 0;
    TouchPhase phase = TouchPhase::Ended;
    int id = 0;
    bool active = false;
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
    bool keyLeft = false, keyRight = false, keyUp = false, keyDown = false;
    bool renderedOnce = false;
    // Left for a process that ends without Shutdown (a library calling exit): the registries
    // the tree would reach as it goes down may already be gone by then.
    ~State() { (void)stage.release(); }
};

State& S() {
    static State s;
    return s;
}

void DispatchTouch(double x, double y, TouchPhase phase, int id) {
    State& s = S();
    if (!s.stage) return;
    Touch t;
    t.id = id;
    t.phase = phase;
    t.globalX = x;
    t.globalY = y;
    t.target = s.stage->HitTest({x, y}, true);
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

void UpdateKeyboardTilt() {
    State& s = S();
    if (s.sensor) return;
    double x = s.tilt.restX, y = s.tilt.restY;
    if (s.keyLeft) x -= s.tilt.stepX;
    if (s.keyRight) x += s.tilt.stepX;
    if (s.keyUp) y -= s.tilt.stepY;
    if (s.keyDown) y += s.tilt.stepY;
    Accelerometer::SetReading(x, y, s.tilt.restZ);
}

void HandleKey(SDL_Keycode key, bool down) {
    State& s = S();
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            s.keyLeft = down;
            break;
        case SDLK_RIGHT:
        case SDLK_d:
            s.keyRight = down;
            break;
        case SDLK_UP:
        case SDLK_w:
            s.keyUp = down;
            break;
        case SDLK_DOWN:
        case SDLK_s:
            s.keyDown = down;
            break;
        default:
            return;
    }
    UpdateKeyboardTilt();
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
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    SetActive(false);
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                         ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    SetActive(true);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT)
                    break;
                DispatchTouch(
                    ev.button.x, ev.button.y,
                    ev.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, 0);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
                if (s.stage)
                    DispatchTouch(ev.tfinger.x * s.stage->stageWidthPx(),
                                  ev.tfinger.y * s.stage->stageHeightPx(),
                                  ev.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                  static_cast<int>(ev.tfinger.fingerId % 100000) + 1);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!ev.key.repeat) HandleKey(ev.key.keysym.sym, ev.type == SDL_KEYDOWN);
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
        if (in.kind == PendingInput::TouchIn)
            DispatchTouch(in.x, in.y, in.phase, in.id);
        else
            SetActive(in.active);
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

void Render() {
    State& s = S();
    if (!s.renderer || !s.stage) return;
    uint32_t c = s.stage->color();
    SDL_SetRenderDrawColor(s.renderer, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255);
    SDL_RenderClear(s.renderer);
    {
        RenderSupport support(s.renderer);
        s.stage->Render(support, Matrix{}, 1.0);
    }
    if (s.window) SDL_RenderPresent(s.renderer);
    s.renderedOnce = true;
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
        s.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
        if (!s.window) {
            std::fprintf(stderr, "app: cannot open a window: %s\n", SDL_GetError());
            SDL_Quit();
            return false;
        }
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!s.renderer) {
        std::fprintf(stderr, "app: cannot create a renderer: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    backend::SetRenderer(s.renderer);
    s.stage = std::make_unique<Stage>(w, h);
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
    s.quit = false;
    s.active = true;
    s.frames = 0;
    s.initialised = true;
    UpdateKeyboardTilt();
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

void App::RemoveHandlers(const void* owner) {
    State& s = S();
    std::erase_if(s.onResize, [&](const auto& h) { return h.first == owner; });
    std::erase_if(s.onActivate, [&](const auto& h) { return h.first == owner; });
    std::erase_if(s.onDeactivate, [&](const auto& h) { return h.first == owner; });
}

void App::Step() {
    State& s = S();
    if (!s.initialised) return;
    if (s.resizePending) {
        s.resizePending = false;
        auto handlers = s.onResize;
        for (auto& [owner, fn] : handlers) fn(s.stage->stageWidthPx(), s.stage->stageHeightPx());
        FlushDeferred();
    }
    ProcessEvents();
    FlushDeferred();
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
    Render();
}
void App::RequestQuit() {
    S().quit = true;
}
bool App::QuitRequested() {
    return S().quit;
}

bool App::SaveScreenshot(const std::string& pngPath) {
    State& s = S();
    if (!s.renderer) return false;
    if (!s.renderedOnce || !s.config.draw) Render();
    int w = s.stage->stageWidthPx(), h = s.stage->stageHeightPx();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, pngPath.c_str()) == 0;
    SDL_FreeSurface(shot);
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
    UpdateKeyboardTilt();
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

bool App::InjectTiltKey(const std::string& key, bool down) {
    SDL_Keycode k = key == "left"    ? SDLK_LEFT
                    : key == "right" ? SDLK_RIGHT
                    : key == "up"    ? SDLK_UP
                    : key == "down"  ? SDLK_DOWN
                                     : SDLK_UNKNOWN;
    if (k == SDLK_UNKNOWN) return false;
    HandleKey(k, down);
    return true;
}

void App::InjectActivation(bool active) {
    PendingInput in;
    in.kind = PendingInput::Activation;
    in.active = active;
    S().injected.push_back(in);
}

}  // namespace engine
