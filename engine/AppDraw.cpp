// Drawing the stage into the window (or the headless surface), and reading the picture back.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "App.h"
#include "Stage.h"
#include "backend/AppState.h"
#include "backend/RenderSupport.h"

namespace engine {

namespace backend {

// On the GPU path the stage is drawn at the window's scale, centred; the bars are the cleared
// background. The software path draws the stage at its own size and scales the picture.
void ApplyViewport() {
    AppState& s = TheApp();
    s.viewportChanged = false;
    if (!s.window || s.framebuffer) return;
    const Viewport v = App::StageViewport();
    const SDL_Rect r{v.x, v.y, v.w, v.h};
    SDL_RenderSetScale(s.renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(s.renderer, &r);
    SDL_RenderSetScale(s.renderer, float(v.scale), float(v.scale));
}

namespace {

// The stage on its own software target, only where it can have changed unless all must be
// drawn: true when drawn in the parts left in damage.
bool DrawOwnTarget(bool whole) {
    AppState& s = TheApp();
    const uint32_t c = s.stage->color();
    s.drawing.Clear();
    {
        RenderSupport recorder(s.renderer, &s.drawing);
        s.stage->Render(recorder, Matrix{}, 1.0);
    }
    const bool parts = !whole && s.drawnKept && c == s.drawnColor &&
                       DrawList::Damage(s.drawn, s.drawing, s.surface->w, s.surface->h, s.damage);
    SDL_SetRenderDrawColor(s.renderer, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255);
    {
        RenderSupport support(s.renderer, nullptr, s.sized.get(), s.surface);
        if (!parts) {
            SDL_RenderClear(s.renderer);
            support.Replay(s.drawing);
        }
        for (size_t i = 0; parts && i < s.damage.size(); ++i) {
            const SDL_Rect& r = s.damage[i];
            SDL_RenderSetClipRect(s.renderer, &r);
            SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(s.renderer, &r);
            SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
            support.Replay(s.drawing, &r);
            support.Flush();  // under this clip
        }
    }
    if (parts) SDL_RenderSetClipRect(s.renderer, nullptr);
    s.sized->EndFrame(s.drawing);
    std::swap(s.drawn, s.drawing);
    s.drawnKept = true;
    s.drawnColor = c;
    return parts;
}

}  // namespace

// Draws the stage and presents it. A frame in which nothing shown changed draws nothing and
// presents nothing new, unless the system asked for a redraw, the window's scale changed or the
// caller forces one. On the stage's own target only what changed is drawn again.
void Render(bool force, bool present) {
    AppState& s = TheApp();
    if (!s.renderer || !s.stage) return;
    const bool changed = s.stage->TakeChanged();
    if (!changed && !s.redraw && !s.viewportChanged && !force) return;
    const bool whole = force || s.redraw || s.viewportChanged;
    s.redraw = false;
    if (s.viewportChanged) ApplyViewport();
    const uint32_t c = s.stage->color();
    if (s.surface) {
        const bool parts = DrawOwnTarget(whole);
        if (parts && s.damage.empty()) return;  // the same quads as before: nothing to show
        if (s.framebuffer && present) {
            SDL_RenderFlush(s.renderer);
            static bool said = false;  // once: it would fail again every frame
            if (!s.framebuffer->Present(s.surface, App::StageViewport(), c,
                                        parts ? &s.damage : nullptr) &&
                !said) {
                said = true;
                std::fprintf(stderr, "app: cannot show the picture: %s\n", SDL_GetError());
            }
        }
    } else {
        SDL_SetRenderDrawColor(s.renderer, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255);
        SDL_RenderClear(s.renderer);
        {
            RenderSupport support(s.renderer);
            s.stage->Render(support, Matrix{}, 1.0);
        }
        if (s.window && present) SDL_RenderPresent(s.renderer);
    }
    if (s.window && !present) s.redraw = true;  // drawn, not shown: the next frame shows it
    s.renderedOnce = true;
    ++s.framesDrawn;
}

}  // namespace backend

using namespace backend;

namespace {

// The software path's window as it is shown, composed anew from the stage's picture.
bool SaveWindowPicture(const std::string& pngPath) {
    AppState& s = TheApp();
    SDL_RenderFlush(s.renderer);
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, s.outputW, s.outputH, 32, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = shot &&
                    Framebuffer::Compose(s.surface, shot, App::StageViewport(), s.stage->color()) &&
                    IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace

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
    if (s.framebuffer) return SaveWindowPicture(pngPath);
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
