#include "RenderSupport.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "TextureData.h"

namespace engine {

namespace {

// Past the quad's exact outline: SDL rounds a copy's rectangle toward zero and a turned
// picture's box outward.
constexpr int kBoundsMargin = 2;

// How the software renderer draws the quad: one copy, turned about its first corner (a mirrored
// quad is the flipped picture above it), unless it is skewed.
void Shape(backend::Quad& q, int targetW, int targetH) {
    const Matrix& m = q.m;
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    q.skewed = std::fabs(m.a * m.c + m.b * m.d) > 1e-9 * sx * sy;
    const Rect& r = q.region;
    q.src = {int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.width)),
             int(std::lround(r.height))};
    const float w = float(q.width * sx), h = float(q.height * sy);
    q.dst = {float(m.tx), float(m.ty), w, h};
    q.centre = {0, 0};
    q.flip = SDL_FLIP_NONE;
    if (m.a * m.d - m.b * m.c < 0) {
        q.flip = SDL_FLIP_VERTICAL;
        q.dst.y -= h;
        q.centre.y = h;
    }
    q.degrees = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    q.turned = !q.skewed && (q.degrees != 0 || q.flip != SDL_FLIP_NONE);
    // SDL's own rounding of the copy's rectangle.
    const SDL_Rect to{int(q.dst.x), int(q.dst.y), int(q.dst.w), int(q.dst.h)};
    const bool sameSize = to.w == q.src.w && to.h == q.src.h;
    const bool pastEdge = to.x < 0 || to.y < 0 || to.x + to.w > targetW || to.y + to.h > targetH;
    q.clipsExactly = !q.skewed && (q.turned || sameSize || pastEdge);

    const Point p[] = {m.Apply(0, 0), m.Apply(q.width, 0), m.Apply(q.width, q.height),
                       m.Apply(0, q.height)};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Point& c : p) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    const SDL_Rect box{int(std::floor(x0)) - kBoundsMargin, int(std::floor(y0)) - kBoundsMargin,
                       int(std::ceil(x1) - std::floor(x0)) + 2 * kBoundsMargin,
                       int(std::ceil(y1) - std::floor(y0)) + 2 * kBoundsMargin};
    const SDL_Rect target{0, 0, targetW, targetH};
    if (!SDL_IntersectRect(&box, &target, &q.bounds)) q.bounds = {0, 0, 0, 0};
}

}  // namespace

RenderSupport::RenderSupport(SDL_Renderer* r, backend::DrawList* list,
                             backend::SizedPictures* pictures)
    : renderer(r), record(list), sized(pictures) {
    SDL_RendererInfo info;
    software = r && SDL_GetRendererInfo(r, &info) == 0 && std::strcmp(info.name, "software") == 0;
    if (r) SDL_GetRendererOutputSize(r, &targetW, &targetH);
}

bool RenderSupport::CopyQuad(const backend::Quad& q) {
    // A quad that is only scaled, turned and flipped is one copy: the software renderer blits it
    // (turned: through one rotated surface) far faster than it fills two triangles.
    if (q.skewed) return false;
    SDL_Texture* kept = sized ? sized->For(q) : nullptr;
    SDL_Texture* sdl = kept ? kept : q.data->sdl();
    const SDL_Rect* src = kept ? nullptr : &q.src;
    SDL_SetTextureAlphaMod(sdl, q.alpha);
    SDL_SetTextureBlendMode(sdl, q.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (!q.turned)
        SDL_RenderCopyF(renderer, sdl, src, &q.dst);
    else
        SDL_RenderCopyExF(renderer, sdl, src, &q.dst, q.degrees, &q.centre, q.flip);
    SDL_SetTextureAlphaMod(sdl, 255);
    ++calls;
    return true;
}

void RenderSupport::DrawTexture(const Texture& texture, const Matrix& m, double alpha) {
    TextureData* data = texture.data();
    if (!data || !data->sdl()) return;
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx == 0 || sy == 0) return;  // nothing to draw
    backend::Quad q{};
    q.data = data;
    q.serial = data->serial();
    q.region = texture.region();
    q.width = texture.width();
    q.height = texture.height();
    q.m = m;
    q.alpha = static_cast<Uint8>(alpha >= 1 ? 255 : alpha * 255.0 + 0.5);
    // Fully opaque pictures at full opacity cover what is behind them: no blending.
    q.blend = q.alpha < 255 || !data->opaque();
    if (software || record) Shape(q, targetW, targetH);
    if (record)
        record->Add(q);
    else
        Draw(q);
}

void RenderSupport::Replay(const backend::DrawList& list, const SDL_Rect* clip) {
    for (const backend::Quad& q : list.quads())
        if (!clip || SDL_HasIntersection(&q.bounds, clip)) Draw(q);
}

void RenderSupport::Draw(const backend::Quad& q) {
    if (software) {
        Flush();
        if (CopyQuad(q)) return;
    }
    SDL_Texture* sdl = q.data->sdl();
    if (sdl != current || q.blend != currentBlend) {
        Flush();
        current = sdl;
        currentBlend = q.blend;
    }
    const Rect& r = q.region;
    const double tw = q.data->width(), th = q.data->height();
    const float u0 = static_cast<float>(r.x / tw), v0 = static_cast<float>(r.y / th);
    const float u1 = static_cast<float>((r.x + r.width) / tw),
                v1 = static_cast<float>((r.y + r.height) / th);
    const SDL_Color c{255, 255, 255, q.alpha};
    const Matrix& m = q.m;
    const Point p0 = m.Apply(0, 0), p1 = m.Apply(q.width, 0), p2 = m.Apply(q.width, q.height),
                p3 = m.Apply(0, q.height);
    const int base = static_cast<int>(vertices.size());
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
