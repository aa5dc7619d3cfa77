#pragma once
// Draws textured quads through SDL_RenderGeometry, batching consecutive quads of one texture;
// on the software renderer each quad that is not skewed is one SDL_RenderCopyEx instead, from a
// picture kept at its drawn size where SDL would make one for each drawing, and a picture of one
// colour over the renderer's own surface (given as target) is a fill, in place. Given a list, it
// only records the quads, for the software path to draw later, in parts.
#include <SDL.h>

#include <vector>

#include "../Geometry.h"
#include "../Texture.h"
#include "DrawList.h"
#include "SizedPictures.h"

namespace engine {

class RenderSupport {
  public:
    explicit RenderSupport(SDL_Renderer* renderer, backend::DrawList* record = nullptr,
                           backend::SizedPictures* sized = nullptr, SDL_Surface* target = nullptr);
    ~RenderSupport() { Flush(); }

    // frames: every texture of the animation it is a frame of, if it is one.
    void DrawTexture(const Texture& texture, const Matrix& m, double alpha,
                     const std::vector<Texture>* frames = nullptr);
    // Draws the recorded quads that meet clip, or all of them.
    void Replay(const backend::DrawList& list, const SDL_Rect* clip = nullptr);
    void Flush();
    int drawCalls() const { return calls; }
    SDL_Renderer* sdl() const { return renderer; }

  private:
    void Draw(const backend::Quad& q);
    // As one copy: false when the quad is skewed (triangles then).
    bool CopyQuad(const backend::Quad& q);
    // A quad of one colour filled into target, the pixels SDL's copy gives; false when it is
    // not one SDL would copy in place (turned, past the target's edge) or there is no target.
    bool FillQuad(const backend::Quad& q);

    SDL_Renderer* renderer;
    backend::DrawList* record;
    backend::SizedPictures* sized;
    SDL_Surface* target;
    bool software = false;
    int targetW = 0, targetH = 0;
    SDL_Texture* current = nullptr;
    bool currentBlend = true;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int calls = 0;
};

}  // namespace engine
