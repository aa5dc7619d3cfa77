#pragma once
// A display server of the test's own (Xvfb), and what a test reads of it and does on it as a
// player would: a window found by its name, its place on the screen, the screen's pixels, keys
// pressed and clicks made through the server's test extension.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#if QF_HAVE_XTEST
#include <X11/extensions/XTest.h>
#endif

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"

// Xvfb on a display number it picks itself; ended with the object.
class XServer {
  public:
    explicit XServer(const std::string& screen) {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return;
        server = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten",
                                     "tcp"},
            std::vector<std::string>{}, "", ready[1]);
        ::close(ready[1]);
        // Its number once it listens; nothing when it ends first.
        std::string number;
        for (char ch; ::read(ready[0], &ch, 1) == 1 && ch != '\n';) number += ch;
        ::close(ready[0]);
        if (!number.empty()) name = ":" + number;
    }
    ~XServer() {
        if (!server) return;
        server->Signal(SIGTERM);
        server->Wait(ChildProcess::Ms{60000});
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& display() const { return name; }
    ChildProcess& process() { return *server; }

  private:
    std::unique_ptr<ChildProcess> server;
    std::string name;
};

// A window's own area on the screen.
struct Place {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Place&) const = default;
};

inline std::string Describe(const Place& p) {
    return std::to_string(p.w) + "x" + std::to_string(p.h) + "+" + std::to_string(p.x) + "+" +
           std::to_string(p.y);
}

// The window of that title anywhere under `under` (a window manager puts it into a frame of its
// own); 0 when there is none.
inline Window FindWindowNamed(Display* d, Window under, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, under, &name) && name) {
        const bool same = title == name;
        XFree(name);
        if (same) return under;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, under, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = FindWindowNamed(d, children[i], title);
    if (children) XFree(children);
    return found;
}

// Where the server has the window now, if it is shown.
inline std::optional<Place> PlaceOf(Display* d, Window w) {
    XWindowAttributes a;
    Window child = 0;
    int x = 0, y = 0;
    if (!w || !XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable ||
        !XTranslateCoordinates(d, w, a.root, 0, 0, &x, &y, &child))
        return std::nullopt;
    return Place{x, y, a.width, a.height};
}

// The window a window manager names on the root to say it runs; 0 when none does.
inline Window WindowManagerMark(Display* d) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False),
                       0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data);
    const Window mark = data && count == 1 ? *reinterpret_cast<Window*>(data) : 0;
    if (data) XFree(data);
    return mark;
}

// The marks a window manager that makes windows full screen puts on the root, by the desktop's
// window-manager conventions, made by this connection, which does nothing of what they say.
inline void ClaimFullScreen(Display* d) {
    const Window root = DefaultRootWindow(d);
    const Window mark = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    // Items of format 32 go to Xlib as longs.
    const Atom does[] = {XInternAtom(d, "_NET_WM_STATE", False),
                         XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False)};
    for (Window on : {root, mark})
        XChangeProperty(d, on, check, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&mark), 1);
    XChangeProperty(d, root, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(does), 2);
    XSync(d, False);
}

// The screen's pixels as the server has them, 0xRRGGBB.
class ScreenPicture {
  public:
    explicit ScreenPicture(Display* d) {
        const Window root = DefaultRootWindow(d);
        XWindowAttributes a;
        if (XGetWindowAttributes(d, root, &a))
            image =
                XGetImage(d, root, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    }
    ~ScreenPicture() {
        if (image) XDestroyImage(image);
    }
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;

    bool ok() const { return image != nullptr; }
    int width() const { return image ? image->width : 0; }
    int height() const { return image ? image->height : 0; }
    uint32_t At(int x, int y) const {
        if (!image || x < 0 || y < 0 || x >= image->width || y >= image->height) return 0;
        return uint32_t(XGetPixel(image, x, y)) & 0xffffff;
    }

  private:
    XImage* image = nullptr;
};

#if QF_HAVE_XTEST
// A key pressed and released as the keyboard would, with a modifier held if one is named; it
// goes where the server's keyboard focus sends it.
inline void PressKey(Display* d, KeySym key, KeySym modifier = NoSymbol) {
    const KeyCode mod = modifier == NoSymbol ? 0 : XKeysymToKeycode(d, modifier);
    const KeyCode code = XKeysymToKeycode(d, key);
    if (mod) XTestFakeKeyEvent(d, mod, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (mod) XTestFakeKeyEvent(d, mod, False, CurrentTime);
    XFlush(d);
}

// The pointer moved to a point of the screen.
inline void MovePointer(Display* d, int x, int y) {
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XFlush(d);
}

// The left button pressed and released at a point of the screen.
inline void ClickAt(Display* d, int x, int y) {
    MovePointer(d, x, y);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}
#endif
