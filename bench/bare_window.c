// The floor of a window on this machine: SDL's video start, a 960 x 640 window, one small
// picture turned and presented each frame. With the GL renderer the game's GPU path asks for
// (the default), or with --software SDL's software renderer into the window's framebuffer and
// no GL at all, as the game's software path draws. Timed by presentclock like the game and the
// peer, it shows what any SDL window costs here before a game draws anything; it ends after
// 600 frames if the clock has not ended it first.
//   bare_window [--software]
#include <SDL.h>
#include <stdio.h>
#include <string.h>

static void Usage(FILE* to) {
    fputs(
        "usage: bare_window [--software]\n"
        "  A 960 x 640 window (needs a display) with one small picture turned and presented\n"
        "  each frame, 600 frames: on SDL's GL renderer, or with --software on its software\n"
        "  renderer into the window's framebuffer (no GL). Timed from outside by\n"
        "  presentclock.so (LD_PRELOAD), it is the floor of an SDL window on this machine.\n",
        to);
}

int main(int argc, char** argv) {
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        Usage(stdout);
        return 0;
    }
    const int software = argc == 2 && strcmp(argv[1], "--software") == 0;
    if (argc > 1 && !software) {
        Usage(stderr);
        return 2;
    }
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
               : NULL;
    if (!renderer) return 1;
    static Uint32 pixels[64 * 64];
    for (int i = 0; i < 64 * 64; ++i) pixels[i] = 0xFF000000u | (Uint32)(i * 2654435761u >> 8);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    if (!picture || SDL_UpdateTexture(picture, NULL, pixels, 64 * 4) != 0) return 1;
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    for (int frame = 0; frame < 600; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) frame = 600;
        SDL_SetRenderDrawColor(renderer, 16, 24, 48, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect to = {448, 288, 64, 64};
        SDL_RenderCopyEx(renderer, picture, NULL, &to, frame * 3.0, NULL, SDL_FLIP_NONE);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
