#pragma once
// Internal to the engine: the SDL objects behind the public classes.
#include <SDL.h>

#include <string>

namespace engine::backend {

// The renderer that textures are made for; nullptr before the app starts (textures then keep
// only their size, which is all that logic-only runs need).
SDL_Renderer* Renderer();
void SetRenderer(SDL_Renderer* renderer);

// Loads a PNG into a surface with straight alpha; nullptr (and one line on stderr) on failure.
SDL_Surface* LoadPng(const std::string& path);

}  // namespace engine::backend
