// The application's life: start-up and shut-down, the handlers the game registers, and the
// fixed-step loop.
#include "App.h"

#include <SDL.h>

#include <algorithm>

#include "Accelerometer.h"
#include "Assets.h"
#include "DisplayObjectContainer.h"
#include "Juggler.h"
#include "Sound.h"
#include "Stage.h"
#include "Timers.h"
#include "backend/AppState.h"
#include "backend/Backend.h"
#include "backend/Display.h"
#include "backend/TextureData.h"

namespace engine {

namespace backend {
void TuneAllocator();
void SetAccelerometerSupported(bool v);
void CloseFonts();

AppState& TheApp() {
    static AppState s;
    return s;
}

void SetActive(bool active) {
    AppState& s = TheApp();
    if (s.active == active) return;
    s.active = active;
    auto list = active ? s.onActivate : s.onDeactivate;  // a handler may remove itself
    for (auto& [owner, fn] : list) fn();
    FlushDeferred();
}

}  // namespace backend

using namespace backend;

namespace {

void BroadcastEnterFrame() {
    AppState& s = TheApp();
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

}  // namespace

bool App::Init(const AppConfig& config) {
    AppState& s = TheApp();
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
    if (!OpenDrawing(config, w, h)) {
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
    AppState& s = TheApp();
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
    CloseDrawing();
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
    return TheApp().initialised;
}
Stage& App::GetStage() {
    return *TheApp().stage;
}
int App::ScreenWidth() {
    return TheApp().stage ? TheApp().stage->stageWidthPx() : TheApp().config.width;
}
int App::ScreenHeight() {
    return TheApp().stage ? TheApp().stage->stageHeightPx() : TheApp().config.height;
}

void App::OnResize(const void* owner, std::function<void(int, int)> fn) {
    TheApp().onResize.emplace_back(owner, std::move(fn));
}
void App::OnActivate(const void* owner, std::function<void()> fn) {
    TheApp().onActivate.emplace_back(owner, std::move(fn));
}
void App::OnDeactivate(const void* owner, std::function<void()> fn) {
    TheApp().onDeactivate.emplace_back(owner, std::move(fn));
}
void App::OnKey(const void* owner, std::function<void(Key)> fn) {
    TheApp().onKey.emplace_back(owner, std::move(fn));
}

void App::RemoveHandlers(const void* owner) {
    AppState& s = TheApp();
    std::erase_if(s.onResize, [&](const auto& h) { return h.first == owner; });
    std::erase_if(s.onActivate, [&](const auto& h) { return h.first == owner; });
    std::erase_if(s.onDeactivate, [&](const auto& h) { return h.first == owner; });
    std::erase_if(s.onKey, [&](const auto& h) { return h.first == owner; });
}

void App::Step() {
    AppState& s = TheApp();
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
    AppState& s = TheApp();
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
    return TheApp().frames;
}

void App::RequestQuit() {
    TheApp().quit = true;
}
bool App::QuitRequested() {
    return TheApp().quit;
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

}  // namespace engine
