#pragma once
// One GPU texture and its pixel size.
#include <SDL.h>

namespace engine {

class TextureData {
  public:
    TextureData(SDL_Texture* texture, int width, int height);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    SDL_Texture* sdl() const { return texture; }
    int width() const { return w; }
    int height() const { return h; }

    static int live;
    // Bumped when a renderer goes away: its textures went with it.
    static int generation;

  private:
    SDL_Texture* texture;
    int w, h;
    int madeIn;
};

}  // namespace engine
