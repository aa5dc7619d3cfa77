#pragma once
// Internal to the engine: one frame's drawing as a list of quads in drawing order. Kept from one
// frame to the next on the software renderer, it tells which parts of the stage can have
// changed, so that only those are drawn again.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "../Geometry.h"

namespace engine {

class Texture;
class TextureData;

namespace backend {

struct Quad {
    // What is drawn: compared from one frame to the next.
    const TextureData* data;  // valid only while its own frame is drawn
    uint64_t serial;
    Rect region;
    double width, height;  // the picture's size before the transform
    Matrix m;
    Uint8 alpha;
    bool blend;
    // The textures of the animation it shows a frame of, or nullptr; like data, valid only while
    // its own frame is drawn.
    const std::vector<Texture>* frames;
    // How the software renderer draws it, worked out once.
    bool skewed;  // two triangles instead of one copy
    SDL_Rect src;
    SDL_FRect dst;
    double degrees;
    SDL_FPoint centre;
    SDL_RendererFlip flip;
    SDL_Rect bounds;  // the target's pixels it may touch, within the target
    // Drawn with a clip, it gives within the clip the pixels it gives drawn whole: a copy at
    // its own size, a turned one (turned whole, then copied), one scaled past the target's edge
    // (scaled whole, then copied). A scaled copy inside the target and triangles take their
    // sampling from the clipped rectangle instead.
    bool clipsExactly;
    bool turned;  // costly: turned whole again for every clip it is drawn in

    bool SameAs(const Quad& o) const;
    // Works out how the software renderer draws it into a targetW x targetH target.
    void Shape(int targetW, int targetH);
    // The same quad drawing another texture (another frame of its animation), shaped.
    Quad Showing(const Texture& t, int targetW, int targetH) const;
};

class DrawList {
  public:
    void Clear() { _quads.clear(); }
    void Add(const Quad& q) { _quads.push_back(q); }
    const std::vector<Quad>& quads() const { return _quads; }

    // Rectangles of a w x h target, apart from one another, outside which `now` draws the
    // pixels `before` drew; each quad that must be drawn whole lies within one of them. False
    // when so much changed that drawing everything costs less.
    static bool Damage(const DrawList& before, const DrawList& now, int w, int h,
                       std::vector<SDL_Rect>& areas);

  private:
    std::vector<Quad> _quads;
};

}  // namespace backend
}  // namespace engine
