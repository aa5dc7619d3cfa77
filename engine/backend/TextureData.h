#pragma once
// One GPU texture and its pixel size. A texture made from a picture's header alone (when the app
// does not draw) has its size and no pixels until it is first drawn.
#include <SDL.h>

#include <cstdint>
#include <string>

namespace engine {

class TextureData {
  public:
    TextureData(SDL_Texture* texture, int width, int height, bool opaque);
    // Only the size, read from the header of the picture at path; decoded when first drawn.
    TextureData(std::string path, int width, int height);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    // Decodes and uploads a texture made from a header alone; nullptr without a renderer.
    SDL_Texture* sdl() const;
    int width() const { return w; }
    int height() const { return h; }
    // Every pixel fully opaque: drawn without blending at full opacity.
    bool opaque() const { return isOpaque; }
    // Every pixel this one colour (ARGB): drawn as a fill on the software renderer.
    bool solid() const { return isSolid; }
    uint32_t colour() const { return solidColour; }
    void SetSolid(uint32_t argb) {
        isSolid = true;
        solidColour = argb;
    }
    bool decoded() const { return pending.empty(); }
    // Unique to this texture in the process: a texture made later at the same address has
    // another.
    uint64_t serial() const { return number; }

    static int live;
    // Pixel bytes of the textures alive that hold pixels (4 a pixel).
    static long long bytes;
    // Textures made since the start, decoded or from a header (never decreases).
    static int made;
    // Bumped when a renderer goes away: its textures went with it.
    static int generation;

  private:
    mutable SDL_Texture* texture;
    mutable std::string pending;  // the picture still to decode
    int w, h;
    mutable bool isOpaque;
    bool isSolid = false;
    uint32_t solidColour = 0;
    mutable int madeIn;
    static inline uint64_t serials = 0;
    const uint64_t number = ++serials;
};

}  // namespace engine
