#pragma once
// Internal to the engine: the display a window goes to.
struct SDL_Window;

namespace engine::backend {

// Before SDL's video start, where no driver is named: SDL's Wayland driver is left out where no
// Wayland display can be reached, since the Wayland library says so on stderr when it tries.
void LeaveOutUnreachableWayland();

// After SDL's video start: false, with a line on stderr, when SDL found no real display and only
// an invisible driver started that nobody asked for in SDL_VIDEODRIVER.
bool HasDisplay();

// Once the display is open: a lost display connection closes the game at once with status 0,
// instead of the display library ending the process with an error under the running tree. A
// request the display refuses (the window destroyed from outside) and a hang-up ask the game to
// close the normal way.
void WatchDisplayConnection();
// Destroys the window; whatever the display refuses of it is handled before SDL quits.
void DestroyWindow(SDL_Window* window);
// Whether the display or a hang-up asked the game to close.
bool CloseAsked();

}  // namespace engine::backend
