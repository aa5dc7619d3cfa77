// Drawing the stage into the window (or the headless surface), and reading the picture back.
#include <SDL.h>
#include <SDL_image.h>

#include "App.h"
#include "Stage.h"
#include "backend/AppState.h"
#include "backend/RenderSupport.h"

namespace engine {

namespace backend {

// The stage drawn at the window's scale, centred; the bars are the cleared background.
void ApplyViewport() {
    AppState& s = TheApp();
    s.viewportChanged = false;
    if (!s.window) return;
    const Viewport v = App::StageViewport();
    const SDL_Rect r{v.x, v.y, v.w, v.h};
    SDL_RenderSetScale(s.renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(s.renderer, &r);
    SDL_RenderSetScale(s.renderer, float(v.scale), float(v.scale));
}

// Draws the stage and presents it. A frame in which nothing shown changed draws nothing and
// presents nothing new, unless the system asked for a redraw, the window's scale changed or the
// caller forces one.
void Render(bool force, bool present) {
    AppState& s = TheApp();
    if (!s.renderer || !s.stage) return;
    const bool changed = s.stage->TakeChanged();
    if (!changed && !s.redraw && !s.viewportChanged && !force) return;
    s.redraw = false;
    if (s.viewportChanged) ApplyViewport();
    uint32_t c = s.stage->color();
    SDL_SetRenderDrawColor(s.renderer, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255);
    SDL_RenderClear(s.renderer);
    {
        RenderSupport support(s.renderer);
        s.stage->Render(support, Matrix{}, 1.0);
    }
    if (s.window && present) SDL_RenderPresent(s.renderer);
    s.renderedOnce = true;
    ++s.framesDrawn;
}

}  // namespace backend

using namespace backend;

void App::RenderNow() {
    Render(true);
}
void App::Redraw() {
    TheApp().redraw = true;
}
int64_t App::FramesDrawn() {
    return TheApp().framesDrawn;
}

bool App::ReadScreen(std::vector<uint32_t>& argb) {
    AppState& s = TheApp();
    if (!s.renderer || !s.stage) return false;
    const int w = s.stage->stageWidthPx(), h = s.stage->stageHeightPx();
    argb.resize(size_t(w) * h);
    return SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                                w * 4) == 0;
}

bool App::SaveScreenshot(const std::string& pngPath) {
    AppState& s = TheApp();
    if (!s.renderer) return false;
    // In a window the picture is drawn again without being presented (what was presented may
    // be gone from the buffer read back); headless, the kept picture is read unless it is old.
    if (s.window || !s.renderedOnce || !s.config.draw)
        Render(true, false);
    else
        Render();
    // The whole window, bars included.
    int w = s.stage->stageWidthPx(), h = s.stage->stageHeightPx();
    if (s.window) {
        SDL_RenderSetScale(s.renderer, 1.0f, 1.0f);
        SDL_RenderSetViewport(s.renderer, nullptr);
        SDL_GetRendererOutputSize(s.renderer, &w, &h);
        s.viewportChanged = true;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot &&
              SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    if (s.window) ApplyViewport();
    return ok;
}
}  // namespace engine
