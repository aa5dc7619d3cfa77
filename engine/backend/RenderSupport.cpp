#include "RenderSupport.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "TextureData.h"

namespace engine {

RenderSupport::RenderSupport(SDL_Renderer* r) : renderer(r) {
    SDL_RendererInfo info;
    software = r && SDL_GetRendererInfo(r, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

bool RenderSupport::CopyQuad(SDL_Texture* sdl, const Texture& texture, const Matrix& m,
                             Uint8 alpha, bool blend) {
    // A quad that is only scaled, turned and flipped is one copy: the software renderer blits it
    // (turned: through one rotated surface) far faster than it fills two triangles.
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx == 0 || sy == 0) return true;  // nothing to draw
    if (std::fabs(m.a * m.c + m.b * m.d) > 1e-9 * sx * sy) return false;  // skewed
    const Rect& r = texture.region();
    const SDL_Rect src{int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.width)),
                       int(std::lround(r.height))};
    const float w = float(texture.width() * sx), h = float(texture.height() * sy);
    const double det = m.a * m.d - m.b * m.c;
    // Turned about the quad's first corner; a mirrored quad is the flipped picture above it.
    SDL_FRect dst{float(m.tx), float(m.ty), w, h};
    SDL_FPoint centre{0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (det < 0) {
        flip = SDL_FLIP_VERTICAL;
        dst.y -= h;
        centre.y = h;
    }
    const double degrees = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    SDL_SetTextureAlphaMod(sdl, alpha);
    SDL_SetTextureBlendMode(sdl, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (degrees == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer, sdl, &src, &dst);
    else
        SDL_RenderCopyExF(renderer, sdl, &src, &dst, degrees, &centre, flip);
    SDL_SetTextureAlphaMod(sdl, 255);
    ++calls;
    return true;
}

void RenderSupport::DrawTexture(const Texture& texture, const Matrix& m, double alpha) {
    TextureData* data = texture.data();
    SDL_Texture* sdl = data ? data->sdl() : nullptr;
    if (!sdl) return;
    Uint8 a = static_cast<Uint8>(alpha >= 1 ? 255 : alpha * 255.0 + 0.5);
    // Fully opaque pictures at full opacity cover what is behind them: no blending.
    const bool blend = a < 255 || !data->opaque();
    if (software) {
        Flush();
        if (CopyQuad(sdl, texture, m, a, blend)) return;
    }
    if (sdl != current || blend != currentBlend) {
        Flush();
        current = sdl;
        currentBlend = blend;
    }
    const Rect& r = texture.region();
    double tw = data->width(), th = data->height();
    float u0 = static_cast<float>(r.x / tw), v0 = static_cast<float>(r.y / th);
    float u1 = static_cast<float>((r.x + r.width) / tw),
          v1 = static_cast<float>((r.y + r.height) / th);
    double w = texture.width(), h = texture.height();
    SDL_Color c{255, 255, 255, a};
    Point p0 = m.Apply(0, 0), p1 = m.Apply(w, 0), p2 = m.Apply(w, h), p3 = m.Apply(0, h);
    int base = static_cast<int>(vertices.size());
    vertices.push_back({{float(p0.x), float(p0.y)}, c, {u0, v0}});
    vertices.push_back({{float(p1.x), float(p1.y)}, c, {u1, v0}});
    vertices.push_back({{float(p2.x), float(p2.y)}, c, {u1, v1}});
    vertices.push_back({{float(p3.x), float(p3.y)}, c, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void RenderSupport::Flush() {
    if (vertices.empty()) return;
    SDL_SetTextureBlendMode(current, currentBlend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, current, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++calls;
    vertices.clear();
    indices.clear();
}

}  // namespace engine
