#pragma once
// Draws textured quads through SDL_RenderGeometry, batching consecutive quads of one texture.
#include <SDL.h>

#include <vector>

#include "../Geometry.h"
#include "../Texture.h"

namespace engine {

class RenderSupport {
  public:
    explicit RenderSupport(SDL_Renderer* renderer) : renderer(renderer) {}
    ~RenderSupport() { Flush(); }

    void DrawTexture(const Texture& texture, const Matrix& m, double alpha);
    void Flush();
    int drawCalls() const { return calls; }
    SDL_Renderer* sdl() const { return renderer; }

  private:
    SDL_Renderer* renderer;
    SDL_Texture* current = nullptr;
    bool currentBlend = true;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int calls = 0;
};

}  // namespace engine
