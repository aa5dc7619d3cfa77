// The application's life: start-up and shut-down, the handlers the game registers, and the
// fixed-step loop.
#include "App.h"

#include <SDL.h>

#if defined(__unix__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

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

void UpdateActive() {
    AppState& s = TheApp();
    const bool active = s.focused && !s.minimised && !s.background;
    if (s.active == active) return;
    s.active = active;
    DispatchScope scope;
    // A touch in progress is cancelled: its end will not come to the game.
    if (!active) {
        std::vector<EndWatch> watches;
        watches.swap(s.endWatches);
        for (auto& w : watches)
            if (*w.who) w.fn();
    }
    (active ? s.onActivate : s.onDeactivate).Call();
}

}  // namespace backend

using namespace backend;

namespace {

// o lies in the tree of the app's stage: the root compared by address, without the cast
// stage() makes, twice for every listener every frame.
bool OnTheStage(const DisplayObject& o) {
    const DisplayObject* root = &o;
    while (root->parent()) root = root->parent();
    return root == TheApp().stage.get();
}

void BroadcastEnterFrame() {
    // Those listening on the stage when the pass begins, and still listening there at their
    // turn: a listener may take others off the stage, let them go or stop their listening.
    std::vector<EventDispatcher*> snapshot = EventDispatcher::EnterFrameListeners();
    std::vector<std::shared_ptr<DisplayObject*>> targets;
    targets.reserve(snapshot.size());
    for (EventDispatcher* d : snapshot) {
        auto* o = dynamic_cast<DisplayObject*>(d);
        if (o && OnTheStage(*o)) targets.push_back(o->WeakHandle());
    }
    for (auto& t : targets) {
        DisplayObject* o = *t;
        if (!o || !o->HasEventListener(Event::ENTER_FRAME) || !OnTheStage(*o)) continue;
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
    } else {
        if (!backend::LeaveOutUnreachableWayland()) return false;
        backend::LeaveOutUnreachableSessionBus();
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
    s.fullscreen = s.coversDisplay = s.sizeUnsettled = false;  // OpenDrawing makes it so, as it can
    s.fullscreenDue = 0;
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
    s.exitStatus = 0;
    s.active = s.focused = true;
    s.minimised = s.background = false;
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
    s.onResize.Clear();
    s.onActivate.Clear();
    s.onDeactivate.Clear();
    s.onKey.Clear();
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
    TheApp().onResize.Add(owner, std::move(fn));
}
void App::OnActivate(const void* owner, std::function<void()> fn) {
    TheApp().onActivate.Add(owner, std::move(fn));
}
void App::OnDeactivate(const void* owner, std::function<void()> fn) {
    TheApp().onDeactivate.Add(owner, std::move(fn));
}
void App::OnKey(const void* owner, std::function<void(Key)> fn) {
    TheApp().onKey.Add(owner, std::move(fn));
}

void App::RemoveHandlers(const void* owner) {
    AppState& s = TheApp();
    s.onResize.Remove(owner);
    s.onActivate.Remove(owner);
    s.onDeactivate.Remove(owner);
    s.onKey.Remove(owner);
}

void App::Step() {
    AppState& s = TheApp();
    if (!s.initialised) return;
    Audio::Update();
    {
        // One scope for the frame's handlers: whatever they let go of is freed when all of
        // them have run, never under one still on the stack.
        DispatchScope scope;
        if (s.resizePending) {
            s.resizePending = false;
            s.onResize.Call(s.stage->stageWidthPx(), s.stage->stageHeightPx());
        }
        ProcessEvents();
        FollowWindow();
        // In the background nothing moves on: no tilt, no timer, no frame, no clip.
        if (s.active) {
            AdvanceKeyboardTilt();
            Accelerometer::Advance(kFrameMs);
            Timers::Advance(kFrameMs);
            BroadcastEnterFrame();
            Juggler::Shared().AdvanceTime(1.0 / kFps);
        }
    }
    // In the background the window is only repaired when the system asks; after a failure no
    // frame is drawn: it would show a screen without what failed.
    if (s.config.draw && s.exitStatus == 0 && (s.active || s.redraw || s.viewportChanged))
        Render();
    if (s.active) ++s.frames;
}

void App::Run() {
    AppState& s = TheApp();
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const double frameTicks = double(freq) / kFps;
    double next = double(SDL_GetPerformanceCounter());
    while (!s.quit) {
        Step();
        if (!s.active) {
            // Asleep until something happens to the window (or a signal's flag is due a look).
            SDL_WaitEventTimeout(nullptr, 100);
            next = double(SDL_GetPerformanceCounter());
            continue;
        }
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

void App::RequestQuit(int status) {
    TheApp().quit = true;
    if (status != 0) TheApp().exitStatus = status;
}
int App::ExitStatus() {
    return TheApp().exitStatus;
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

namespace {

void SayCannotOpen(const std::string& url, const std::string& why) {
    std::fprintf(stderr, "app: cannot open %s in a browser (%s); open it there by hand\n",
                 url.c_str(), why.c_str());
}

#if defined(__unix__) && !defined(__ANDROID__)
std::string XdgOpenFailure(int status) {
    if (WIFSIGNALED(status))
        return "xdg-open was ended by signal " + std::to_string(WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
        case 3:
            return "xdg-open found no browser";
        case 4:
            return "xdg-open's browser could not open it";
        default:
            return "xdg-open ended with status " + std::to_string(WEXITSTATUS(status));
    }
}

// SDL's opener reports success even where xdg-open is missing or fails: its child starts
// xdg-open and ends at once. So xdg-open is started here, and a thread of its own waits for its
// end, which can be as late as the browser's, and says a failure once.
bool OpenWithXdgOpen(const std::string& url) {
    // As SDL starts it, without LD_PRELOAD: some browsers do not survive what is preloaded.
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) env.push_back(*e);
    env.push_back(nullptr);
    // Off the game's terminal, in a group of its own: its and the browser's messages do not
    // mix with the game's, and an interrupt of the game does not close the page it opened.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::string program = "xdg-open", page = url;
    char* argv[] = {program.data(), page.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &files, &attributes, argv, env.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        SayCannotOpen(url, error == ENOENT
                               ? "xdg-open is not installed"
                               : "xdg-open cannot start: " + std::string(std::strerror(error)));
        return false;
    }
    try {
        std::thread([pid, url] {
            int status = 0;
            pid_t ended;
            while ((ended = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
            }
            if (ended == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
                SayCannotOpen(url, XdgOpenFailure(status));
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the opener goes unwatched rather than stopping the game.
    }
    return true;
}
#endif

}  // namespace

bool App::OpenURL(const std::string& url) {
#if defined(__unix__) && !defined(__ANDROID__)
    return OpenWithXdgOpen(url);
#else
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    SayCannotOpen(url, SDL_GetError());
    return false;
#endif
}

}  // namespace engine
