// The window: its size, the stage's place in it with bars around, full screen and the icon.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "App.h"
#include "Assets.h"
#include "backend/AppState.h"

namespace engine {

namespace backend {

// Window pixels to stage pixels through the drawing's scale.
Point WindowToStage(double x, double y) {
    AppState& s = TheApp();
    const double fx = s.windowW > 0 ? double(s.outputW) / s.windowW : 1.0;
    const double fy = s.windowH > 0 ? double(s.outputH) / s.windowH : 1.0;
    const Viewport v = App::StageViewport();
    return {(x * fx - v.x) / v.scale, (y * fy - v.y) / v.scale};
}

// Headless: the size input is mapped from, as a window of that size would give it.
void SetHeadlessSize(int w, int h) {
    AppState& s = TheApp();
    s.windowW = s.outputW = w;
    s.windowH = s.outputH = h;
    s.viewportChanged = true;
}

void ReadWindowSize() {
    AppState& s = TheApp();
    if (!s.window) return;
    SDL_GetWindowSize(s.window, &s.windowW, &s.windowH);
    if (SDL_GetRendererOutputSize(s.renderer, &s.outputW, &s.outputH) != 0) {
        s.outputW = s.windowW;
        s.outputH = s.windowH;
    }
    s.viewportChanged = true;
}

void ApplyFullscreen(bool on) {
    AppState& s = TheApp();
    s.fullscreen = on;
    if (s.window) {
        SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        ReadWindowSize();
        return;
    }
    // Headless: the input is mapped as it would be on the first display.
    SDL_DisplayMode mode;
    if (on && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        s.windowedW = s.windowW;
        s.windowedH = s.windowH;
        SetHeadlessSize(mode.w, mode.h);
    } else if (!on) {
        SetHeadlessSize(s.windowedW, s.windowedH);
    }
    s.viewportChanged = true;
}

}  // namespace backend

using namespace backend;

int App::WindowWidth() {
    return TheApp().outputW;
}
int App::WindowHeight() {
    return TheApp().outputH;
}

Viewport App::FitStage(int ww, int wh, int sw, int sh) {
    Viewport v;
    if (ww <= 0 || wh <= 0 || sw <= 0 || sh <= 0) return v;
    v.scale = std::min(double(ww) / sw, double(wh) / sh);
    v.w = std::min(ww, int(std::lround(sw * v.scale)));
    v.h = std::min(wh, int(std::lround(sh * v.scale)));
    v.x = (ww - v.w) / 2;
    v.y = (wh - v.h) / 2;
    return v;
}

Viewport App::StageViewport() {
    AppState& s = TheApp();
    if (!s.stage) return {};
    return FitStage(s.outputW, s.outputH, s.stage->stageWidthPx(), s.stage->stageHeightPx());
}

void App::SetFullscreen(bool on) {
    if (TheApp().initialised && on != TheApp().fullscreen) ApplyFullscreen(on);
}
void App::ToggleFullscreen() {
    SetFullscreen(!TheApp().fullscreen);
}
bool App::IsFullscreen() {
    return TheApp().fullscreen;
}

bool App::SetWindowIcon(const std::string& pngFile) {
    AppState& s = TheApp();
    SDL_Surface* icon = IMG_Load(Assets::PathOf(pngFile).c_str());
    if (!icon) return false;
    if (s.window) SDL_SetWindowIcon(s.window, icon);
    SDL_FreeSurface(icon);
    return true;
}

}  // namespace engine
