/*
 * Puts a finished stage picture into a window's framebuffer and sends the touched rectangles to
 * the display. Present first has Attach fetch the window's surface, then draws into view through
 * Compose for a whole picture or Copy for parts, collecting window rectangles in shown. Where view
 * is a separate picture, those rectangles are converted into the window's surface before the
 * update.
 */
#include "Framebuffer.h"

namespace engine::backend {
namespace {

SDL_Rect RectOf(const Viewport& v) {
    return {v.x, v.y, v.w, v.h};
}

bool Unscaled(const Viewport& v, const SDL_Surface* stage) {
    return v.w == stage->w && v.h == stage->h;
}

}  // namespace

Framebuffer::~Framebuffer() {
    // A direct view only borrows the window's pixels, so freeing it leaves them alone.
    if (view) SDL_FreeSurface(view);
}

bool Framebuffer::Attach(bool& changed) {
    SDL_Surface* ws = SDL_GetWindowSurface(window);
    if (!ws) return false;
    // The pixel address is compared too, since a direct view points straight at it. A view that
    // could not be made is null, so the next call tries again.
    if (ws == surface && ws->pixels == pixels && view && view->w == ws->w && view->h == ws->h)
        return true;
    changed = true;
    if (view) SDL_FreeSurface(view);
    surface = ws;
    pixels = ws->pixels;
    const Uint32 f = ws->format->format;
    // XRGB8888 is ARGB8888 with a byte the display ignores: composed in place.
    direct = (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(ws);
    view = direct ? SDL_CreateRGBSurfaceWithFormatFrom(ws->pixels, ws->w, ws->h, 32, ws->pitch,
                                                       SDL_PIXELFORMAT_ARGB8888)
                  : SDL_CreateRGBSurfaceWithFormat(0, ws->w, ws->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (view) SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE);
    return view != nullptr;
}

SDL_Rect Framebuffer::WindowArea(const SDL_Rect& r, const Viewport& v, const SDL_Surface* stage) {
    if (!Unscaled(v, stage)) return RectOf(v);
    return {v.x + r.x, v.y + r.y, r.w, r.h};
}

bool Framebuffer::Copy(SDL_Surface* stage, SDL_Surface* target, const Viewport& v,
                       const SDL_Rect* area) {
    // Pixels are copied as they are, alpha included, not blended over what the target held.
    SDL_SetSurfaceBlendMode(stage, SDL_BLENDMODE_NONE);
    SDL_Rect to = RectOf(v);
    if (!Unscaled(v, stage)) return SDL_SoftStretchLinear(stage, nullptr, target, &to) == 0;
    if (!area) return SDL_BlitSurface(stage, nullptr, target, &to) == 0;
    SDL_Rect from = *area;
    to = WindowArea(*area, v, stage);
    return SDL_BlitSurface(stage, &from, target, &to) == 0;
}

bool Framebuffer::Compose(SDL_Surface* stage, SDL_Surface* target, const Viewport& v,
                          uint32_t barRgb) {
    const Uint32 bar =
        SDL_MapRGB(target->format, Uint8(barRgb >> 16), Uint8(barRgb >> 8), Uint8(barRgb));
    // Top and bottom bars span the full width, side bars only the stage's height. An 800x600 stage
    // at x 100 in a 1000x600 window gets bars at x 0 and 900, each 100 wide; the other two have no
    // height and are skipped.
    const SDL_Rect bars[] = {{0, 0, target->w, v.y},
                             {0, v.y + v.h, target->w, target->h - v.y - v.h},
                             {0, v.y, v.x, v.h},
                             {v.x + v.w, v.y, target->w - v.x - v.w, v.h}};
    for (const SDL_Rect& b : bars)
        if (b.w > 0 && b.h > 0) SDL_FillRect(target, &b, bar);
    return v.w > 0 && v.h > 0 ? Copy(stage, target, v, nullptr) : true;
}

bool Framebuffer::Present(SDL_Surface* stage, const Viewport& v, uint32_t barRgb,
                          const std::vector<SDL_Rect>* areas) {
    bool changed = false;
    if (!Attach(changed)) return false;
    shown.clear();
    // A new view holds no earlier picture to add to, so areas is ignored then.
    if (changed || !areas) {
        if (!Compose(stage, view, v, barRgb)) return false;
        shown.push_back({0, 0, view->w, view->h});
    } else if (!areas->empty() && !Unscaled(v, stage)) {
        if (!Copy(stage, view, v, nullptr)) return false;
        shown.push_back(RectOf(v));
    } else {
        for (const SDL_Rect& r : *areas) {
            if (!Copy(stage, view, v, &r)) return false;
            shown.push_back(WindowArea(r, v, stage));
        }
    }
    // An empty areas list ends here: nothing is sent, and that counts as success.
    if (shown.empty()) return true;
    if (!direct)
        for (SDL_Rect r : shown) {
            // SDL_BlitSurface writes the clipped rectangle back into its destination, so the loop
            // works on copies and shown stays as collected.
            SDL_Rect from = r;
            if (SDL_BlitSurface(view, &from, surface, &r) != 0) return false;
        }
    return SDL_UpdateWindowSurfaceRects(window, shown.data(), int(shown.size())) == 0;
}

}  // namespace engine::backend
