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

}  // namespace

namespace backend {

// How the software renderer draws the quad: one copy, turned about its first corner (a mirrored
// quad is the flipped picture above it), unless it is skewed.
void Quad::Shape(int targetW, int targetH) {
    Quad& q = *this;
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

Quad Quad::Showing(const Texture& t, int targetW, int targetH) const {
    Quad q = *this;
    q.data = t.data();
    q.serial = q.data ? q.data->serial() : 0;
    q.region = t.region();
    q.width = t.width();
    q.height = t.height();
    q.Shape(targetW, targetH);
    return q;
}

}  // namespace backend

namespace {

// Four pixels' bytes, and their bytes widened; eight of each where the processor has AVX2.
using Bytes = uint8_t __attribute__((vector_size(16)));
using Wide = uint16_t __attribute__((vector_size(32)));
using Bytes8 = uint8_t __attribute__((vector_size(32)));
using Wide8 = uint16_t __attribute__((vector_size(64)));

// One colour laid over ARGB8888 pixels as SDL's scaled copy of a one-colour picture lays it: the
// colour's alpha (times alphaMod) weighs its channels, the rest of each pixel stays in
// proportion, every product cut down to a whole level (x / 255), as SDL's blitters cut it.
struct Tint {
    Tint(uint32_t argb, unsigned alphaMod) {
        unsigned a = argb >> 24;
        if (alphaMod < 255) a = a * alphaMod / 255;
        unsigned red = (argb >> 16) & 0xFF, green = (argb >> 8) & 0xFF, blue = argb & 0xFF;
        if (a < 255) {
            red = red * a / 255;
            green = green * a / 255;
            blue = blue * a / 255;
        }
        add = (a << 24) | (red << 16) | (green << 8) | blue;
        keep = 255 - a;
        for (size_t k = 0; k < sizeof adds8; k += 4)
            std::memcpy(reinterpret_cast<uint8_t*>(&adds8) + k, &add, 4);
        std::memcpy(&adds, &adds8, sizeof adds);
    }
    // n / 255 is (n + 1 + (n >> 8)) >> 8 for every n below 65535.
    Bytes Over(Bytes d) const {
        const Wide n = __builtin_convertvector(d, Wide) * uint16_t(keep);
        return __builtin_convertvector((n + 1 + (n >> 8)) >> 8, Bytes) + adds;
    }
    uint32_t Over(uint32_t d) const {  // two channels a lane
        uint32_t rb = (d & 0xFF00FFu) * keep, ag = ((d >> 8) & 0xFF00FFu) * keep;
        rb = ((rb + 0x10001u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
        ag = ((ag + 0x10001u + ((ag >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
        return (rb | (ag << 8)) + add;
    }
    uint32_t add, keep;
    Bytes adds;
    Bytes8 adds8;
};

// n pixels from p under the tint.
void TintRow(uint32_t* p, int n, const Tint& tint) {
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        Bytes d;
        std::memcpy(&d, p + x, sizeof d);
        d = tint.Over(d);
        std::memcpy(p + x, &d, sizeof d);
    }
    for (; x < n; ++x) p[x] = tint.Over(p[x]);
}

// The same, eight pixels at a time: the same sums, so the same levels. The stage is laid over
// whole in a dimmed or tinted frame, and AVX2 takes a third off that.
__attribute__((target("avx2"))) void TintRowWide(uint32_t* p, int n, const Tint& tint) {
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        Bytes8 d;
        std::memcpy(&d, p + x, sizeof d);
        const Wide8 m = __builtin_convertvector(d, Wide8) * uint16_t(tint.keep);
        d = __builtin_convertvector((m + 1 + (m >> 8)) >> 8, Bytes8) + tint.adds8;
        std::memcpy(p + x, &d, sizeof d);
    }
    TintRow(p + x, n - x, tint);
}

uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
}

void TintRows(SDL_Surface* target, const SDL_Rect& to, const Tint& tint) {
    static const bool wide = __builtin_cpu_supports("avx2");
    for (int y = to.y; y < to.y + to.h; ++y) {
        uint32_t* row = Row(target, y) + to.x;
        if (wide)
            TintRowWide(row, to.w, tint);
        else
            TintRow(row, to.w, tint);
    }
}

}  // namespace

RenderSupport::RenderSupport(SDL_Renderer* r, backend::DrawList* list,
                             backend::SizedPictures* pictures, SDL_Surface* target)
    : renderer(r), record(list), sized(pictures), target(target) {
    SDL_RendererInfo info;
    software = r && SDL_GetRendererInfo(r, &info) == 0 && std::strcmp(info.name, "software") == 0;
    if (r) SDL_GetRendererOutputSize(r, &targetW, &targetH);
}

bool RenderSupport::FillQuad(const backend::Quad& q) {
    if (!q.data->solid() || !target || q.turned || q.skewed ||
        target->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target))
        return false;
    // SDL's rounding of the copy's rectangle; one past the target's edge SDL scales apart first.
    SDL_Rect to{int(q.dst.x), int(q.dst.y), int(q.dst.w), int(q.dst.h)};
    if (to.x < 0 || to.y < 0 || to.x + to.w > target->w || to.y + to.h > target->h) return false;
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&to, &clip, &to)) return true;
    }
    if (to.w <= 0 || to.h <= 0) return true;
    SDL_RenderFlush(renderer);  // what was drawn before lies under it
    if (!q.blend) {
        SDL_FillRect(target, &to, q.data->colour());
    } else {
        const Tint tint(q.data->colour(), q.alpha);
        TintRows(target, to, tint);
    }
    ++calls;
    return true;
}

bool RenderSupport::CopyQuad(const backend::Quad& q) {
    // A quad that is only scaled, turned and flipped is one copy: the software renderer blits it
    // (turned: through one rotated surface) far faster than it fills two triangles.
    if (q.skewed) return false;
    // One colour over the stage's own surface: filled in place, as SDL would blend it.
    if (FillQuad(q)) return true;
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

void RenderSupport::DrawTexture(const Texture& texture, const Matrix& m, double alpha,
                                const std::vector<Texture>* frames) {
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
    q.frames = frames;
    if (software || record) q.Shape(targetW, targetH);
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
    // On the GPU one colour at full opacity is plain coloured triangles, no texture to sample.
    const bool plain = !software && q.data->solid() && q.alpha == 255;
    SDL_Texture* sdl = plain ? nullptr : q.data->sdl();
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
    const uint32_t colour = q.data->colour();
    const SDL_Color c = plain ? SDL_Color{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour),
                                          Uint8(colour >> 24)}
                              : SDL_Color{255, 255, 255, q.alpha};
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
    const SDL_BlendMode mode = currentBlend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (current)
        SDL_SetTextureBlendMode(current, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, current, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++calls;
    vertices.clear();
    indices.clear();
}

}  // namespace engine
