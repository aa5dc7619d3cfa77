#pragma once
// Internal to the engine: the display a window goes to.

namespace engine::backend {

// After SDL's video start: false, with a line on stderr, when SDL found no real display and only
// an invisible driver started that nobody asked for in SDL_VIDEODRIVER.
bool HasDisplay();

// Once the display is open: a lost display connection closes the game at once with status 0,
// instead of the display library ending the process with an error under the running tree.
void WatchDisplayConnection();

}  // namespace engine::backend
