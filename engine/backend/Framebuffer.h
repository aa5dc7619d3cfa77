#pragma once
// Internal to the engine: the software path's window. The stage, drawn at its own size into a
// surface of its own, is shown in the window's framebuffer: copied where the window is the
// stage's size, otherwise scaled in one bilinear pass; centred, with bars of the stage's colour.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "../App.h"

namespace engine::backend {

class Framebuffer {
  public:
    explicit Framebuffer(SDL_Window* window) : window(window) {}
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Shows the stage picture: the whole window, or, when `areas` is given and the window is
    // as it was at the last call, only what those stage rectangles cover.
    bool Present(SDL_Surface* stage, const Viewport& v, uint32_t barRgb,
                 const std::vector<SDL_Rect>* areas);
    // The window's whole picture as Present shows it, into target (ARGB8888, the window's size).
    static bool Compose(SDL_Surface* stage, SDL_Surface* target, const Viewport& v,
                        uint32_t barRgb);

  private:
    // Fetches the window's framebuffer again after a resize; false when there is none.
    bool Attach(bool& changed);
    // The part of the window that shows the stage rectangle r (all of v when scaled).
    static SDL_Rect WindowArea(const SDL_Rect& r, const Viewport& v, const SDL_Surface* stage);
    static bool Copy(SDL_Surface* stage, SDL_Surface* target, const Viewport& v,
                     const SDL_Rect* area);

    SDL_Window* window;
    SDL_Surface* surface = nullptr;  // the window's own, owned by SDL
    void* pixels = nullptr;          // surface's pixels when view was made
    // ARGB8888 over the window's pixels when their layout is that (X11's 24-bit visuals), or a
    // picture of the window's size converted into them after composing.
    SDL_Surface* view = nullptr;
    bool direct = false;
    std::vector<SDL_Rect> shown;  // window rectangles to send this time
};

}  // namespace engine::backend
