#pragma once
// Internal to the engine: the window's place and size as the display server has them, which can
// differ from what SDL believes (SDL takes a full-screen request as done at once, and without a
// window manager on X11 nobody carries it out), and whether a window manager is there to make a
// window full screen.
#include <SDL.h>

namespace engine::backend {

// The window's own area on the screen as the X server has it now; false where that cannot be
// asked (not X11, or the window is gone), SDL's size then being the one shown.
bool RealWindowPlace(SDL_Window* window, SDL_Rect& place);
// Whether the X server has sent news of the window's place or size that SDL has not read yet.
bool PlaceNewsQueued(SDL_Window* window);
// Whether a window manager runs that makes windows full screen when asked (on X11, one that
// says so by the desktop's window-manager conventions, and whose mark is not left over from one
// gone). Where not X11 the system's own full screen is taken as working.
bool WindowManagerDoesFullScreen(SDL_Window* window);

}  // namespace engine::backend
