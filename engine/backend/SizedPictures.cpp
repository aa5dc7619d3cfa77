#include "SizedPictures.h"

#include <algorithm>

#include "../Texture.h"
#include "DrawList.h"
#include "TextureData.h"

namespace engine::backend {
namespace {

// Drawn frames a picture is kept after the last one that showed it (an animation's: any of its
// frames), and the bytes kept at most.
constexpr int64_t kKeptFrames = 8;
constexpr long kBudget = 16L << 20;

}  // namespace

SizedPictures::~SizedPictures() {
    for (Entry& e : entries) SDL_DestroyTexture(e.texture);
}

bool SizedPictures::Needs(const Quad& q, int& w, int& h) const {
    if (q.skewed || !q.data) return false;
    SDL_Texture* source = q.data->sdl();
    int tw = 0, th = 0;
    if (SDL_QueryTexture(source, nullptr, nullptr, &tw, &th) != 0) return false;
    // SDL's own rounding of the drawn size.
    w = int(q.dst.w);
    h = int(q.dst.h);
    if (w <= 0 || h <= 0) return false;
    const bool sameSize = w == q.src.w && h == q.src.h;
    if (q.turned)  // a whole texture at its size is turned as it is
        return !(sameSize && q.src.x == 0 && q.src.y == 0 && q.src.w == tw && q.src.h == th);
    return !sameSize && q.clipsExactly;  // else copied as it is, or scaled straight in
}

SizedPictures::Entry* SizedPictures::Find(const Quad& q, int w, int h) {
    for (Entry& e : entries)
        if (e.serial == q.serial && e.turned == q.turned && e.w == w && e.h == h &&
            SDL_RectEquals(&e.src, &q.src))
            return &e;
    return nullptr;
}

SDL_Texture* SizedPictures::For(const Quad& q) {
    int w = 0, h = 0;
    if (!Needs(q, w, h)) return nullptr;
    if (Entry* e = Find(q, w, h)) {
        e->used = frame;
        return e->texture;
    }
    SDL_Texture* made = Make(q, w, h);
    // The other frames of its animation at once: each comes round again, also while nothing
    // else of the stage moves.
    if (made && q.frames) {
        int tw = 0, th = 0;
        SDL_GetRendererOutputSize(renderer, &tw, &th);
        for (const Texture& t : *q.frames) {
            const Quad other = q.Showing(t, tw, th);
            int ow = 0, oh = 0;
            if (Needs(other, ow, oh) && !Find(other, ow, oh)) Make(other, ow, oh);
        }
    }
    return made;
}

SDL_Texture* SizedPictures::Make(const Quad& q, int w, int h) {
    const bool turned = q.turned;
    SDL_Texture* source = q.data->sdl();
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;  // what SDL turns pictures in
    if (!turned) SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, t) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    // As SDL makes it: the region copied or scaled without blending or modulation.
    SDL_BlendMode mode;
    Uint8 alpha;
    SDL_GetTextureBlendMode(source, &mode);
    SDL_GetTextureAlphaMod(source, &alpha);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(source, 255);
    const SDL_Rect to{0, 0, w, h};
    SDL_RenderCopy(renderer, source, &q.src, &to);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetTextureAlphaMod(source, alpha);
    const long size = 4L * w * h;
    entries.push_back({q.serial, q.src, w, h, turned, t, frame, size});
    ++made;
    bytes += size;
    return t;
}

void SizedPictures::EndFrame(const DrawList& shown) {
    // What the stage shows stays, also where no part of it was drawn this frame; an animation
    // keeps every frame of it.
    const auto keep = [&](const Quad& q) {
        int w = 0, h = 0;
        if (Needs(q, w, h))
            if (Entry* e = Find(q, w, h)) e->used = frame;
    };
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer, &tw, &th);
    for (const Quad& q : shown.quads()) {
        if (!q.frames) {
            keep(q);
            continue;
        }
        for (const Texture& t : *q.frames) keep(q.Showing(t, tw, th));
    }
    ++frame;
    const auto drop = [&](std::vector<Entry>::iterator it) {
        SDL_DestroyTexture(it->texture);
        bytes -= it->bytes;
        return entries.erase(it);
    };
    for (auto it = entries.begin(); it != entries.end();)
        it = frame - it->used > kKeptFrames ? drop(it) : it + 1;
    while (bytes > kBudget && !entries.empty())
        drop(std::min_element(entries.begin(), entries.end(),
                              [](const Entry& a, const Entry& b) { return a.used < b.used; }));
}

}  // namespace engine::backend
