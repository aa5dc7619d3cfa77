#pragma once
// Internal to the engine: on the software renderer, pictures drawn turned, or scaled past the
// target's edge, kept from one frame to the next at the size they are drawn. For each such
// drawing SDL would first make the same picture again in a fresh surface (the region cut out of
// its atlas, or scaled whole); made once here, by the same SDL calls, it gives the same pixels.
// The frames of an animation are made together and kept as long as it shows.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::backend {

struct Quad;
class DrawList;

class SizedPictures {
  public:
    explicit SizedPictures(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SizedPictures();
    SizedPictures(const SizedPictures&) = delete;
    SizedPictures& operator=(const SizedPictures&) = delete;

    // The quad's region as SDL makes it before turning it, or before copying it scaled past
    // the target's edge; nullptr when the quad needs none (SDL then draws it as it is). The
    // first time one of an animation's frames needs one, every frame's is made.
    SDL_Texture* For(const Quad& q);
    // After a frame whose quads are `shown`: what the stage has not shown lately (for an
    // animation: any of its frames) goes, and the oldest beyond the budget.
    void EndFrame(const DrawList& shown);

    // Pictures made since the start, by every instance (never decreases).
    static inline int64_t made = 0;

  private:
    struct Entry {
        uint64_t serial;
        SDL_Rect src;
        int w, h;
        bool turned;
        SDL_Texture* texture;
        int64_t used;
        long bytes;
    };
    // Whether the quad is drawn from a kept picture, and at what size.
    bool Needs(const Quad& q, int& w, int& h) const;
    Entry* Find(const Quad& q, int w, int h);
    SDL_Texture* Make(const Quad& q, int w, int h);

    SDL_Renderer* renderer;
    std::vector<Entry> entries;
    int64_t frame = 0;
    long bytes = 0;
};

}  // namespace engine::backend
