// The window: its renderer, its size, the stage's place in it with bars around, full screen and
// the icon.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "App.h"
#include "Assets.h"
#include "backend/AppState.h"
#include "backend/Display.h"
#include "backend/WindowPlace.h"

namespace engine {

namespace backend {

void CloseDrawing() {
    AppState& s = TheApp();
    s.framebuffer.reset();
    s.sized.reset();  // its textures go before their renderer
    s.drawn.Clear();
    s.drawing.Clear();
    s.drawnKept = false;
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.surface) SDL_FreeSurface(s.surface);
    if (s.window) DestroyWindow(s.window);
    s.renderer = nullptr;
    s.surface = nullptr;
    s.window = nullptr;
}

namespace {

// A window to start full screen is shown once it is (OpenDrawing), in whichever way it is made.
SDL_Window* MakeWindow(const AppConfig& config, int w, int h) {
    const Uint32 flags =
        (config.fullscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) | SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) std::fprintf(stderr, "app: cannot open a window: %s\n", SDL_GetError());
    return window;
}

// The stage's own picture and SDL's software renderer drawing into it.
bool MakeStageSurface(int w, int h) {
    AppState& s = TheApp();
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    s.renderer = s.surface ? SDL_CreateSoftwareRenderer(s.surface) : nullptr;
    if (s.renderer) s.sized = std::make_unique<SizedPictures>(s.renderer);
    return s.renderer != nullptr;
}

// No GL at all: the window is shown through its framebuffer, never a texture of SDL's own.
bool OpenSoftware(const AppConfig& config, int w, int h) {
    AppState& s = TheApp();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    s.window = MakeWindow(config, w, h);
    if (!s.window) return false;
    if (!SDL_GetWindowSurface(s.window) || !MakeStageSurface(w, h)) {
        std::fprintf(stderr, "app: cannot draw into the window's framebuffer: %s\n",
                     SDL_GetError());
        CloseDrawing();
        return false;
    }
    s.framebuffer = std::make_unique<Framebuffer>(s.window);
    s.path = RenderPath::Software;
    return true;
}

bool OpenGpu(const AppConfig& config, int w, int h) {
    AppState& s = TheApp();
    s.window = MakeWindow(config, w, h);
    if (!s.window) return false;
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) {
        std::fprintf(stderr, "app: cannot create a renderer: %s\n", SDL_GetError());
        CloseDrawing();
        return false;
    }
    s.path = RenderPath::Gpu;
    return true;
}

}  // namespace

bool OpenDrawing(const AppConfig& config, int& w, int& h) {
    AppState& s = TheApp();
    s.path = RenderPath::Software;
    if (config.headless) {
        if (MakeStageSurface(w, h)) return true;
        std::fprintf(stderr, "app: cannot create a renderer: %s\n", SDL_GetError());
        CloseDrawing();
        return false;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && (mode.w < w || mode.h < h)) {
        double f = std::min(double(mode.w) / w, double(mode.h) / h) * 0.95;
        w = int(w * f);
        h = int(h * f);
    }
    const auto open = [&](RenderPath p) {
        return p == RenderPath::Gpu ? OpenGpu(config, w, h) : OpenSoftware(config, w, h);
    };
    PathChoice choice = ChooseRenderPath();
    const auto t0 = std::chrono::steady_clock::now();
    bool opened = open(choice.path);
    std::string why;
    // Where the cheap signs said GPU but GL came up on the CPU after all, it is given up: that
    // rare machine pays for a GL context once.
    if (opened && choice.path == RenderPath::Gpu && !choice.forced &&
        GlRendersInSoftware(s.renderer, why)) {
        CloseDrawing();
        choice.path = RenderPath::Software;
        choice.reason = why;
        choice.costMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        opened = open(choice.path);
    }
    if (!opened && !choice.forced) {
        choice.path = choice.path == RenderPath::Gpu ? RenderPath::Software : RenderPath::Gpu;
        choice.reason += "; the other renderer failed";
        opened = open(choice.path);
    }
    if (!opened) return false;
    SayRenderPath(choice);
    SDL_SetWindowMinimumSize(s.window, std::min(w, 240), std::min(h, 160));
    if (config.fullscreen) {
        ApplyFullscreen(true);
        SDL_ShowWindow(s.window);
    }
    return true;
}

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

// The size that sizes the picture, the bars and the mapping of clicks is the window's own as the
// display server has it, not the one SDL believes: SDL takes a full-screen request as done at
// once, and where no window manager carries it out (or one has gone) the window keeps its size.
void ReadWindowSize() {
    AppState& s = TheApp();
    if (!s.window) return;
    SDL_GetWindowSize(s.window, &s.windowW, &s.windowH);
    SDL_Rect real;
    if (RealWindowPlace(s.window, real)) {
        // SDL is told the real size, so that its framebuffer and GL drawable are the window's;
        // not while it is asking for full screen itself, nor while news of a size is on its way.
        if ((real.w != s.windowW || real.h != s.windowH) &&
            !(SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) && !PlaceNewsQueued(s.window)) {
            SDL_SetWindowSize(s.window, real.w, real.h);
            SDL_GetWindowSize(s.window, &s.windowW, &s.windowH);
        }
        // Until they agree, SDL may send no word of the window's next change: FollowWindow looks.
        s.sizeUnsettled = real.w != s.windowW || real.h != s.windowH;
        // X11 has no scaled units: a unit is a pixel.
        s.windowW = s.outputW = real.w;
        s.windowH = s.outputH = real.h;
    } else if (s.framebuffer) {
        // The software path's renderer draws the stage, not the window.
        SDL_GetWindowSizeInPixels(s.window, &s.outputW, &s.outputH);
    } else if (SDL_GetRendererOutputSize(s.renderer, &s.outputW, &s.outputH) != 0) {
        s.outputW = s.windowW;
        s.outputH = s.windowH;
    }
    // Also where the size stays: SDL puts its renderer's viewport back on each of its changes.
    s.viewportChanged = true;
}

namespace {

// How long a window manager that took a full-screen request may take to carry it out.
constexpr Uint64 kWindowManagerMs = 1000;

bool DisplayBounds(SDL_Rect& screen) {
    const int display = SDL_GetWindowDisplayIndex(TheApp().window);
    return display >= 0 && SDL_GetDisplayBounds(display, &screen) == 0;
}

// The window's own place as the server has it, or as SDL has it where it cannot be asked.
SDL_Rect WindowPlace() {
    AppState& s = TheApp();
    SDL_Rect place;
    if (!RealWindowPlace(s.window, place)) {
        SDL_GetWindowPosition(s.window, &place.x, &place.y);
        SDL_GetWindowSize(s.window, &place.w, &place.h);
    }
    return place;
}

// Where no window manager would make the window full screen (a kiosk, a bare X session), the
// window itself is moved over its display and sized to it, and put back after.
bool CoverDisplay() {
    AppState& s = TheApp();
    SDL_Rect screen;
    if (!DisplayBounds(screen)) {
        std::fprintf(stderr, "app: cannot go full screen: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowPosition(s.window, screen.x, screen.y);
    SDL_SetWindowSize(s.window, screen.w, screen.h);
    SDL_RaiseWindow(s.window);
    s.coversDisplay = true;
    return true;
}

void Uncover() {
    AppState& s = TheApp();
    SDL_SetWindowSize(s.window, s.windowedPlace.w, s.windowedPlace.h);
    SDL_SetWindowPosition(s.window, s.windowedPlace.x, s.windowedPlace.y);
    s.coversDisplay = false;
}

// In the way it was made: a window manager's full screen is left through SDL, one of our own
// by putting the window back.
bool SetWindowFullscreen(bool on) {
    AppState& s = TheApp();
    s.fullscreenDue = 0;
    if (!on && s.coversDisplay) {
        Uncover();
        return false;
    }
    if (on) s.windowedPlace = WindowPlace();
    if (on && !WindowManagerDoesFullScreen(s.window)) return CoverDisplay();
    if (SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "app: cannot %s full screen: %s\n", on ? "go" : "leave",
                     SDL_GetError());
        return !on;
    }
    if (on) s.fullscreenDue = SDL_GetTicks64() + kWindowManagerMs;
    return on;
}

}  // namespace

void FollowWindow() {
    AppState& s = TheApp();
    SDL_Rect real;
    if (s.sizeUnsettled && s.window && RealWindowPlace(s.window, real)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(s.window, &w, &h);
        if (real.w != s.outputW || real.h != s.outputH || (real.w == w && real.h == h))
            ReadWindowSize();
    }
    if (!s.fullscreenDue || SDL_GetTicks64() < s.fullscreenDue) return;
    s.fullscreenDue = 0;
    // The window manager said it makes windows full screen and left the window as it was: SDL's
    // request is taken back (SDL would go on drawing for the screen's size) and the window
    // covers its display itself. One that made it anything else has the last word.
    if (!s.window || !s.fullscreen || !RealWindowPlace(s.window, real) ||
        !SDL_RectEquals(&real, &s.windowedPlace))
        return;
    SDL_SetWindowFullscreen(s.window, 0);
    CoverDisplay();
    ReadWindowSize();
}

void ApplyFullscreen(bool on) {
    AppState& s = TheApp();
    if (s.window) {
        s.fullscreen = SetWindowFullscreen(on);
        ReadWindowSize();
        return;
    }
    s.fullscreen = on;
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
