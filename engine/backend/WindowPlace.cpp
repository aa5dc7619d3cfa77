#include "WindowPlace.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

#if QF_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine::backend {

#if QF_HAVE_X11
namespace {

struct XWindowOf {
    Display* display = nullptr;
    Window window = 0;
};

XWindowOf XWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return {info.info.x11.display, info.info.x11.window};
}

// What the server refuses of the requests made while it lives is noted here, not handed to the
// display's own handler, which would take it for the window destroyed from outside: a window
// manager's check window may be long gone.
class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display) : display(display) {
        XSync(display, False);  // earlier requests' errors are not ours
        failed = false;
        previous = XSetErrorHandler(Caught);
    }
    ~ErrorTrap() {
        XSync(display, False);
        XSetErrorHandler(previous);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool Failed() {
        XSync(display, False);
        return failed;
    }

  private:
    static int Caught(Display*, XErrorEvent*) {
        failed = true;
        return 0;
    }
    static inline bool failed = false;
    Display* display;
    int (*previous)(Display*, XErrorEvent*) = nullptr;
};

// A property of 32-bit items (windows, atoms); empty when it is missing or of another type.
std::vector<unsigned long> Items(Display* display, Window window, Atom name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && actual == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* first = reinterpret_cast<const unsigned long*>(data);
        items.assign(first, first + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace

bool RealWindowPlace(SDL_Window* window, SDL_Rect& place) {
    const XWindowOf x = XWindow(window);
    if (!x.display) return false;
    ErrorTrap trap(x.display);
    XWindowAttributes a;
    Window child = 0;
    int left = 0, top = 0;
    if (!XGetWindowAttributes(x.display, x.window, &a) ||
        !XTranslateCoordinates(x.display, x.window, a.root, 0, 0, &left, &top, &child) ||
        trap.Failed())
        return false;
    place = {left, top, a.width, a.height};
    return true;
}

bool PlaceNewsQueued(SDL_Window* window) {
    const XWindowOf x = XWindow(window);
    if (!x.display) return false;
    XSync(x.display, False);
    struct Look {
        Window window;
        bool found;
    } look{x.window, false};
    // A look through the queue that takes nothing out of it.
    XEvent e;
    XCheckIfEvent(
        x.display, &e,
        [](Display*, XEvent* event, XPointer arg) -> Bool {
            auto* l = reinterpret_cast<Look*>(arg);
            if (event->type == ConfigureNotify && event->xconfigure.window == l->window)
                l->found = true;
            return False;
        },
        reinterpret_cast<XPointer>(&look));
    return look.found;
}

bool WindowManagerDoesFullScreen(SDL_Window* window) {
    const XWindowOf x = XWindow(window);
    if (!x.display) return true;
    Display* d = x.display;
    ErrorTrap trap(d);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, x.window, &a) || trap.Failed()) return false;
    // A window manager names a window of its own on the root, and that window names itself.
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const auto manager = Items(d, a.root, check, XA_WINDOW);
    if (manager.size() != 1) return false;
    const auto itself = Items(d, Window(manager[0]), check, XA_WINDOW);
    if (trap.Failed() || itself.size() != 1 || itself[0] != manager[0]) return false;
    const auto supported = Items(d, a.root, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM);
    const Atom fullScreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    return std::find(supported.begin(), supported.end(), fullScreen) != supported.end();
}

#else

bool RealWindowPlace(SDL_Window*, SDL_Rect&) {
    return false;
}
bool PlaceNewsQueued(SDL_Window*) {
    return false;
}
bool WindowManagerDoesFullScreen(SDL_Window*) {
    return true;
}

#endif

}  // namespace engine::backend
