#include "Texture.h"

#include <SDL_image.h>

#include <cstdio>

#include "Assets.h"
#include "backend/Backend.h"
#include "backend/TextureData.h"

namespace engine {

int TextureData::live = 0;
int TextureData::generation = 0;

TextureData::TextureData(SDL_Texture* t, int width, int height)
    : texture(t), w(width), h(height), madeIn(generation) {
    ++live;
}

TextureData::~TextureData() {
    if (texture && madeIn == generation) SDL_DestroyTexture(texture);
    --live;
}

namespace backend {
namespace {
SDL_Renderer* gRenderer = nullptr;
}  // namespace

SDL_Renderer* Renderer() {
    return gRenderer;
}
void SetRenderer(SDL_Renderer* r) {
    gRenderer = r;
}

SDL_Surface* LoadPng(const std::string& path) {
    static bool inited = false;
    if (!inited) {
        IMG_Init(IMG_INIT_PNG);
        inited = true;
    }
    // Refused before decoding: a picture the renderer cannot take would only cost memory.
    std::string problem;
    const auto size = Assets::ReadPngSize(path, false, &problem);
    if (!size) {
        std::fprintf(stderr, "texture: cannot read %s: %s\n", path.c_str(), problem.c_str());
        return nullptr;
    }
    if (const int side = Assets::MaxPictureSide(); size->width > side || size->height > side) {
        std::fprintf(stderr, "texture: %s is %d x %d, larger than the %d x %d the renderer takes\n",
                     path.c_str(), size->width, size->height, side, side);
        return nullptr;
    }
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        std::fprintf(stderr, "texture: cannot read %s: %s\n", path.c_str(), IMG_GetError());
        return nullptr;
    }
    return s;
}

}  // namespace backend

namespace {

Texture MakeTexture(SDL_Surface* surface, std::shared_ptr<TextureData>& out) {
    SDL_Texture* t = nullptr;
    if (SDL_Renderer* r = backend::Renderer()) {
        t = SDL_CreateTextureFromSurface(r, surface);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    out = std::make_shared<TextureData>(t, surface->w, surface->h);
    return {};
}

}  // namespace

Texture Texture::FromFile(const std::string& path) {
    SDL_Surface* s = backend::LoadPng(path);
    if (!s) return {};
    Texture tex;
    MakeTexture(s, tex.base);
    SDL_FreeSurface(s);  // only the GPU copy stays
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
    SDL_FillRect(s, nullptr, argb);
    Texture tex;
    MakeTexture(s, tex.base);
    SDL_FreeSurface(s);
    tex._region = {1, 1, 2, 2};  // inner pixels: no edge blending when stretched
    tex._width = width;
    tex._height = height;
    return tex;
}

Texture Texture::FromPixels(int width, int height, const uint32_t* argb) {
    if (width <= 0 || height <= 0) return {};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    Texture tex;
    MakeTexture(s, tex.base);
    SDL_FreeSurface(s);
    tex._region = {0, 0, double(width), double(height)};
    tex._width = width;
    tex._height = height;
    return tex;
}

Texture Texture::Region(const Rect& r) const {
    Texture t;
    t.base = base;
    t._region = {_region.x + r.x, _region.y + r.y, r.width, r.height};
    t._width = r.width;
    t._height = r.height;
    return t;
}

int Texture::LiveCount() {
    return TextureData::live;
}

}  // namespace engine
