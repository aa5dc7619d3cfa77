#include "Display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#if QF_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace engine::backend {
namespace {

volatile std::sig_atomic_t closeAsked = 0;

// An interrupt, a termination and a hang-up (the terminal that started the game closed) alike.
void OnClosingSignal(int) {
    closeAsked = 1;
}

// Where libwayland's connect would give up with its "XDG_RUNTIME_DIR is invalid or not set"
// line: no socket handed down, and a display name that is not a path of its own.
bool WaylandUnreachable() {
    const char* socket = SDL_getenv("WAYLAND_SOCKET");
    const char* name = SDL_getenv("WAYLAND_DISPLAY");
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    if (socket && *socket) return false;
    if (name && name[0] == '/') return false;
    return !runtime || runtime[0] != '/';
}

#if QF_HAVE_X11
// The X library ends the process once this returns, running every static destructor over a
// tree whose display is gone. Nothing needs saving: progress reaches the disk whole at the
// moment it is made. So leave now, and leave nothing to run after.
int OnDisplayLost(Display*) {
    static const char kMessage[] = "app: the connection to the display was lost; closing\n";
    ssize_t n = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    (void)n;
    ::_exit(0);
}

// The X library's own handler prints the error and exits with status 1. A request the server
// refuses (the window destroyed by another program, most often) closes the game the normal
// way instead; what SDL is still asked to do with the window meanwhile is refused quietly.
int OnDisplayError(Display* display, XErrorEvent* error) {
    if (closeAsked) return 0;
    closeAsked = 1;
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    // GLX names its own kind of the second (GLXBadDrawable).
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        std::strstr(text, "BadDrawable")) {
        std::fputs("app: the game's window was destroyed from outside; closing\n", stderr);
    } else {
        std::fprintf(stderr, "app: the display refused a request (%s); closing\n", text);
    }
    return 0;
}
#endif

}  // namespace

void CatchClosingSignals() {
    sigset_t caught;
    sigemptyset(&caught);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction was {};
        if (::sigaction(sig, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
        struct sigaction now {};
        now.sa_handler = OnClosingSignal;
        sigemptyset(&now.sa_mask);
        ::sigaction(sig, &now, nullptr);
        sigaddset(&caught, sig);
    }
    // One that came while blocked is handled here, before anything else runs.
    ::pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
}

bool LeaveOutUnreachableWayland() {
    if (!WaylandUnreachable()) return true;
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    // The drivers named (SDL compares them without case), or else SDL's own, less Wayland.
    std::string drivers;
    auto keep = [&](const std::string& driver) {
        if (driver.empty() || SDL_strcasecmp(driver.c_str(), "wayland") == 0) return;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    };
    if (named && *named) {
        const std::string list = named;
        for (size_t at = 0; at <= list.size();) {
            const size_t end = std::min(list.find(',', at), list.size());
            keep(list.substr(at, end - at));
            at = end + 1;
        }
        if (drivers.empty()) {
            std::fprintf(stderr,
                         "app: no display to show the game on (SDL_VIDEODRIVER names only Wayland, "
                         "and no Wayland display can be reached: XDG_RUNTIME_DIR is %s and "
                         "WAYLAND_DISPLAY is not a full path); run it on a desktop, or name "
                         "another video driver in SDL_VIDEODRIVER\n",
                         SDL_getenv("XDG_RUNTIME_DIR") ? "not a full path" : "not set");
            return false;
        }
        // Over the environment's own value, which a hint of normal priority would not be.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        return true;
    }
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        if (const char* driver = SDL_GetVideoDriver(i)) keep(driver);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return true;
}

bool SessionBusUnreachable(const char* address, const char* runtimeDir, const char* path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (address && *address) return false;
    if (runtimeDir && runtimeDir[0] == '/' && fs::exists(fs::path(runtimeDir) / "bus", ec))
        return false;
    // Where the library looks for the starter: its own folder, then the search path.
    std::string folders = std::string("/usr/bin:") + (path ? path : "");
    for (size_t at = 0; at <= folders.size();) {
        size_t end = folders.find(':', at);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(at, end - at);
        if (!folder.empty() && ::access((fs::path(folder) / "dbus-launch").c_str(), X_OK) == 0)
            return false;
        at = end + 1;
    }
    return true;
}

void LeaveOutUnreachableSessionBus() {
#if defined(__linux__)
    if (SessionBusUnreachable(SDL_getenv("DBUS_SESSION_BUS_ADDRESS"), SDL_getenv("XDG_RUNTIME_DIR"),
                              SDL_getenv("PATH")))
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
#endif
}

bool HasDisplay() {
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    if (named && *named) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)
        return true;
    std::fprintf(stderr,
                 "app: no display to show the game on (only SDL's invisible \"%s\" video driver "
                 "started); run it on a desktop, or name a video driver in SDL_VIDEODRIVER\n",
                 driver ? driver : "none");
    return false;
}

void WatchDisplayConnection() {
#if QF_HAVE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) {
        XSetIOErrorHandler(OnDisplayLost);
        XSetErrorHandler(OnDisplayError);
    }
#endif
}

void DestroyWindow(SDL_Window* window) {
#if QF_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    Display* x = SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11
                     ? info.info.x11.display
                     : nullptr;
    XWindowAttributes attributes;
    if (x && !XGetWindowAttributes(x, info.info.x11.window, &attributes)) {
        // Destroyed from outside: SDL hides a window before destroying it and waits for the
        // server to say it is unmapped, which it never will now. Say it in the server's place.
        XEvent unmapped{};
        unmapped.xunmap.type = UnmapNotify;
        unmapped.xunmap.display = x;
        unmapped.xunmap.event = unmapped.xunmap.window = info.info.x11.window;
        XPutBackEvent(x, &unmapped);
    }
    SDL_DestroyWindow(window);
    // The server's answers to the last requests reach the handler above before SDL puts the X
    // library's own back as it quits.
    if (x) XSync(x, False);
#else
    SDL_DestroyWindow(window);
#endif
}

bool CloseAsked() {
    return closeAsked != 0;
}

}  // namespace engine::backend
