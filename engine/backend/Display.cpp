#include "Display.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#if QF_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace engine::backend {
namespace {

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
#endif

}  // namespace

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
    if (driver && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(OnDisplayLost);
#endif
}

}  // namespace engine::backend
