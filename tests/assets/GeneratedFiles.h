#pragma once
// The build's generated assets/, read back as the game reads them.
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace generated {

inline const std::string kAssets = QF_BUILD_DIR "/assets/";

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decoded as 32-bit RGBA so pixels can be compared; null when missing or unreadable.
inline Surface LoadPng(const std::string& name) {
    SDL_Surface* raw = IMG_Load((kAssets + name).c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return Surface(rgba);
}

inline std::optional<std::string> ReadText(const std::string& name) {
    std::ifstream in(kAssets + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace generated
