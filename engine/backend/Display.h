#pragma once
// Internal to the engine, but for the programs' first line: the display a window goes to, and
// the signals that close the game.
struct SDL_Window;

namespace engine::backend {

// From a program's first line: SIGINT, SIGTERM and a hang-up ask the loop to close the normal
// way, also when they come before the loop or SDL has started (SDL then leaves them to us). One
// ignored by whoever started the program stays ignored; one left blocked is taken again.
void CatchClosingSignals();

// Before SDL's video start: SDL's Wayland driver is left out where no Wayland display can be
// reached, since the Wayland library says so on stderr when it tries; of the drivers named in
// SDL_VIDEODRIVER too. False, said in one line on stderr, when Wayland was the only one named.
bool LeaveOutUnreachableWayland();

// Before SDL's video start: where no session bus can be reached, the message bus library is
// told so, instead of forking the game to start one with a dbus-launch that is not there. (A
// fork while another thread allocates can hang the child under the address sanitizer.)
void LeaveOutUnreachableSessionBus();
// Whether the message bus library could find no session bus: none named in address
// (DBUS_SESSION_BUS_ADDRESS), no "bus" in runtimeDir (XDG_RUNTIME_DIR), and no dbus-launch to
// start one, neither in /usr/bin nor on path (PATH).
bool SessionBusUnreachable(const char* address, const char* runtimeDir, const char* path);

// After SDL's video start: false, with a line on stderr, when SDL found no real display and only
// an invisible driver started that nobody asked for in SDL_VIDEODRIVER.
bool HasDisplay();

// Once the display is open: a lost display connection closes the game at once with status 0,
// instead of the display library ending the process with an error under the running tree. A
// request the display refuses (the window destroyed from outside) asks the game to close the
// normal way.
void WatchDisplayConnection();
// Destroys the window; whatever the display refuses of it is handled before SDL quits.
void DestroyWindow(SDL_Window* window);
// Whether the display or a closing signal asked the game to close.
bool CloseAsked();

}  // namespace engine::backend
