/*
 * Turns PNG files, raw pixels and solid colours into SDL textures owned by shared TextureData, and
 * hands out Texture handles that each show a region of one. A normal load goes through LoadPng,
 * which checks the header before decoding, then Upload, which makes the renderer's copy. In
 * header-only mode FromFile records just the path and size, and TextureData::sdl() decodes and
 * uploads at the first call that finds a renderer. Unreadable pictures are reported through one
 * handler or on stderr. The renderer, the mode and the counters are shared by the whole process.
 */
#include "Texture.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "Assets.h"
#include "backend/Backend.h"
#include "backend/TextureData.h"

namespace engine {

// Counts TextureData objects, not SDL textures: one still waiting for its pixels, or made without
// a renderer, counts too.
int TextureData::live = 0;
long long TextureData::bytes = 0;
int TextureData::made = 0;
int TextureData::generation = 0;

TextureData::TextureData(SDL_Texture* t, int width, int height, bool opaque)
    : texture(t), w(width), h(height), isOpaque(opaque), madeIn(generation) {
    ++live;
    ++made;
    // Four bytes a pixel: a 64 x 64 picture adds 16384. A null texture adds nothing here, and the
    // destructor tests the same condition, so the sum balances.
    if (texture) bytes += 4LL * w * h;
}

TextureData::TextureData(std::string path, int width, int height)
    : texture(nullptr),
      pending(std::move(path)),
      w(width),
      h(height),
      isOpaque(false),
      madeIn(generation) {
    ++live;
    ++made;
}

TextureData::~TextureData() {
    // A texture stamped with an earlier generation is not passed to SDL; its bytes still leave the
    // count.
    if (texture && madeIn == generation) SDL_DestroyTexture(texture);
    if (texture) bytes -= 4LL * w * h;
    --live;
}

SDL_Texture* TextureData::sdl() const {
    if (!pending.empty() && backend::Renderer()) {
        std::string path;
        // The swap empties pending before the load, so a file that fails is tried and reported
        // once, and later calls return nullptr. Without a renderer the path stays, and a later
        // call can still load it.
        path.swap(pending);
        if (SDL_Surface* s = backend::LoadPng(path)) {
            isOpaque = backend::IsOpaque(s);
            texture = backend::Upload(s);
            if (texture) bytes += 4LL * w * h;
            // The generation may have moved on since the constructor; with the old stamp the
            // destructor would skip this texture.
            madeIn = generation;
            SDL_FreeSurface(s);
        }
    }
    return texture;
}

namespace backend {
namespace {
SDL_Renderer* gRenderer = nullptr;
bool gHeaderOnly = false;

Texture::UnreadableHandler& Handler() {
    static Texture::UnreadableHandler handler;
    return handler;
}

void Unreadable(const std::string& path, const std::string& why) {
    if (const auto& handler = Handler()) {
        const std::string& root = Assets::Root();
        // The handler gets the path without the root's characters, so under a root "assets/" the
        // file "assets/a.png" arrives as "a.png"; a path outside the root arrives whole.
        handler(path.starts_with(root) ? path.substr(root.size()) : path, why);
        return;
    }
    std::fprintf(stderr, "texture: cannot read %s: %s\n", path.c_str(), why.c_str());
}
}  // namespace

SDL_Renderer* Renderer() {
    return gRenderer;
}
void SetRenderer(SDL_Renderer* r) {
    gRenderer = r;
}
void SetHeaderOnly(bool on) {
    gHeaderOnly = on;
}
bool HeaderOnly() {
    return gHeaderOnly;
}

// The caller frees the surface. On nullptr the failure has already been reported, here or in
// ReadPngSize, so callers add no report of their own.
SDL_Surface* LoadPng(const std::string& path) {
    static bool inited = false;
    if (!inited) {
        IMG_Init(IMG_INIT_PNG);
        inited = true;
    }
    int w = 0, h = 0;
    if (!ReadPngSize(path, w, h)) return nullptr;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        const std::string decoder = IMG_GetError();
        // The walk over the file's chunks says better what is wrong, where it finds it.
        std::string problem;
        // The walk fills problem when it finds a fault; when it finds none, the decoder's own
        // message, copied before the walk, is used.
        if (Assets::ReadPngSize(path, true, &problem)) problem = "cannot be decoded: " + decoder;
        Unreadable(path, problem);
        return nullptr;
    }
    return s;
}

// Writes width and height only on success.
bool ReadPngSize(const std::string& path, int& width, int& height) {
    std::string problem;
    const auto size = Assets::ReadPngSize(path, false, &problem);
    if (!size) {
        Unreadable(path, problem);
        return false;
    }
    // Refused before decoding: a picture the renderer cannot take would only cost memory.
    if (std::string tooLarge = Assets::SizeProblem(*size); !tooLarge.empty()) {
        Unreadable(path, tooLarge);
        return false;
    }
    width = size->width;
    height = size->height;
    return true;
}

bool IsOpaque(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (f->palette) {
        // IMG_Load gives palettes with a colour key or per-entry alpha for transparent pixels.
        if (SDL_HasColorKey(s)) return false;
        // Checks the whole palette, so one translucent entry makes the answer false even if no
        // pixel uses it.
        for (int i = 0; i < f->palette->ncolors; ++i)
            if (f->palette->colors[i].a != 255) return false;
        return true;
    }
    if (!f->Amask) return !SDL_HasColorKey(s);
    // The scan below reads each pixel as 32 bits; alpha formats of another size count as not
    // opaque without being scanned.
    if (f->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

// Leaves the surface to the caller; gives nullptr when there is no renderer or SDL cannot make the
// texture.
SDL_Texture* Upload(SDL_Surface* surface) {
    SDL_Renderer* r = Renderer();
    if (!r) return nullptr;
    SDL_RendererInfo info;
    const bool software =
        SDL_GetRendererInfo(r, &info) == 0 && std::strcmp(info.name, "software") == 0;
    SDL_Texture* t = nullptr;
    // A GPU renderer takes the decoded picture in its own byte order: no converted copy of it
    // is made on the way (the software renderer keeps its own format, which it blits fastest).
    const Uint32 format = surface->format->format;
    if (!software && (format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_ARGB8888)) {
        for (Uint32 i = 0; i < info.num_texture_formats && !t; ++i)
            if (info.texture_formats[i] == format)
                t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
        // A surface that needs locking or a failed update drops this texture, and the converting
        // route below takes over.
        if (t && (SDL_MUSTLOCK(surface) ||
                  SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0)) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    }
    if (!t) t = SDL_CreateTextureFromSurface(r, surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The software renderer's triangles sample the nearest pixel; its copies do the same.
    if (software) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

}  // namespace backend

namespace {

// Without a renderer the data still exists, with a size but a null texture, so the handle built on
// it is not empty. The caller still frees the surface.
std::shared_ptr<TextureData> MakeData(SDL_Surface* surface) {
    return std::make_shared<TextureData>(backend::Upload(surface), surface->w, surface->h,
                                         backend::IsOpaque(surface));
}

}  // namespace

Texture Texture::FromFile(const std::string& path) {
    Texture tex;
    if (backend::HeaderOnly()) {
        int w = 0, h = 0;
        if (!backend::ReadPngSize(path, w, h)) return {};
        tex.base = std::make_shared<TextureData>(path, w, h);
    } else {
        SDL_Surface* s = backend::LoadPng(path);
        if (!s) return {};
        tex.base = MakeData(s);
        SDL_FreeSurface(s);  // only the GPU copy stays
    }
    tex._region = {0, 0, double(tex.base->width()), double(tex.base->height())};
    tex._width = tex._region.width;
    tex._height = tex._region.height;
    return tex;
}

Texture Texture::FromAsset(const std::string& name) {
    return FromFile(Assets::PathOf(name + ".png"));
}

Texture Texture::FromColor(int width, int height, uint32_t argb) {
    // A small texture stretched to the logical size: one colour needs no more pixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    // The fill value is written as a raw pixel, which matches argb only because the surface is
    // ARGB8888.
    SDL_FillRect(s, nullptr, argb);
    Texture tex;
    tex.base = MakeData(s);
    SDL_FreeSurface(s);
    tex.base->SetSolid(argb);
    tex._region = {1, 1, 2, 2};  // inner pixels: no edge blending when stretched
    tex._width = width;
    tex._height = height;
    return tex;
}

// The surface wraps the caller's pixels without copying them, so argb must hold width * height
// values until this returns. The const_cast only suits SDL's signature: the pixels are just read,
// and freeing the surface leaves them alone.
Texture Texture::FromPixels(int width, int height, const uint32_t* argb) {
    if (width <= 0 || height <= 0) return {};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    Texture tex;
    tex.base = MakeData(s);
    SDL_FreeSurface(s);
    tex._region = {0, 0, double(width), double(height)};
    tex._width = width;
    tex._height = height;
    return tex;
}

// Offsets add up, so regions nest: asking for (5, 5, 8, 8) of a region at (10, 20) gives (15, 25,
// 8, 8) in the base. Bounds are not checked here, and round comes from the argument, not from this
// texture.
Texture Texture::Region(const Rect& r, bool round) const {
    Texture t;
    t.base = base;
    t._region = {_region.x + r.x, _region.y + r.y, r.width, r.height};
    t._width = r.width;
    t._height = r.height;
    t._round = round;
    return t;
}

void Texture::OnUnreadable(UnreadableHandler handler) {
    backend::Handler() = std::move(handler);
}

Texture::Weak::Weak(const Texture& t)
    : base(t.base), _region(t._region), _width(t._width), _height(t._height), _round(t._round) {
}

// Takes the shared pointer first and tests that, so the texture cannot go between the test and its
// use.
Texture Texture::Weak::Lock() const {
    Texture t;
    t.base = base.lock();
    if (!t.base) return {};
    t._region = _region;
    t._width = _width;
    t._height = _height;
    t._round = _round;
    return t;
}

int Texture::LiveCount() {
    return TextureData::live;
}

int Texture::MadeCount() {
    return TextureData::made;
}

}  // namespace engine
