#pragma once
// Internal to the engine: which renderer a window draws with. GL that would rasterise on the CPU
// (llvmpipe, softpipe, swrast: virtual machines, remote desktops, CI) costs far more than SDL's
// own software renderer drawing into the window's framebuffer, so that is used there instead.
#include <SDL.h>

#include <string>

namespace engine::backend {

enum class RenderPath { Gpu, Software };

struct PathChoice {
    RenderPath path = RenderPath::Gpu;
    bool forced = false;  // named by QUILLFEN_RENDERER
    std::string reason;
    double costMs = 0;  // what finding it out took
};

// After SDL's video start, before the window: QUILLFEN_RENDERER (gpu or software) when set;
// otherwise software where no GPU device can be seen or the display offers no direct rendering,
// found out without making a GL context.
PathChoice ChooseRenderPath();

// On a GL renderer just made, where the cheap signs said GPU: true when its GL still rasterises
// on the CPU (reason then says which).
bool GlRendersInSoftware(SDL_Renderer* renderer, std::string& reason);

// The choice on stderr, once, when QUILLFEN_RENDERER_VERBOSE says yes.
void SayRenderPath(const PathChoice& choice);

// Whether a variable of ours says yes: 1, true, yes or on, in any case; unset, empty and
// anything else say no.
bool SaysYes(const char* value);
// Why GL would rasterise on the CPU by the values of LIBGL_ALWAYS_SOFTWARE and GALLIUM_DRIVER
// (null when unset), read as Mesa reads them; empty when they ask for no software rasteriser.
std::string SoftwareGlAskedFor(const char* libglAlwaysSoftware, const char* galliumDriver);

}  // namespace engine::backend
