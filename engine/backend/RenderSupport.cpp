#include "RenderSupport.h"

#include "TextureData.h"

namespace engine {

void RenderSupport::DrawTexture(const Texture& texture, const Matrix& m, double alpha) {
    TextureData* data = texture.data();
    SDL_Texture* sdl = data ? data->sdl() : nullptr;
    if (!sdl) return;
    // Fully opaque pictures at full opacity cover what is behind them: no blending.
    const bool blend = alpha < 1 || !data->opaque();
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
    Uint8 a = static_cast<Uint8>(alpha >= 1 ? 255 : alpha * 255.0 + 0.5);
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
