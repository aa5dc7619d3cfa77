#pragma once
// Draws textured quads through SDL_RenderGeometry, batching consecutive quads of one texture;
// on the software renderer each quad that is not skewed is one SDL_RenderCopyEx instead.
#include <SDL.h>

#include <vector>

#include "../Geometry.h"
#include "../Texture.h"

namespace engine {

class RenderSupport {
  public:
    explicit RenderSupport(SDL_Renderer* renderer);
    ~RenderSupport() { Flush(); }

    void DrawTexture(const Texture& texture, const Matrix& m, double alpha);
    void Flush();
    int drawCalls() const { return calls; }
    SDL_Renderer* sdl() const { return renderer; }

  private:
    // False when the quad is skewed (triangles then).
    bool CopyQuad(SDL_Texture* sdl, const Texture& texture, const Matrix& m, Uint8 alpha,
                  bool blend);
    SDL_Renderer* renderer;
    bool software = false;
    SDL_Texture* current = nullptr;
    bool currentBlend = true;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int calls = 0;
};

}  // namespace engine
