#pragma once
// Internal to the engine: the SDL objects behind the public classes.
#include <SDL.h>

#include <string>

namespace engine::backend {

// The renderer that textures are made for; nullptr before the app starts (textures then keep
// only their size, which is all that logic-only runs need).
SDL_Renderer* Renderer();
void SetRenderer(SDL_Renderer* renderer);

// When the app does not draw, pictures give textures of their header's size and are decoded
// only if something draws them after all (a screenshot).
void SetHeaderOnly(bool on);
bool HeaderOnly();

// Loads a PNG into a surface with straight alpha; nullptr (and one line on stderr) on failure.
SDL_Surface* LoadPng(const std::string& path);
// The size in a PNG's header; false (and one line on stderr) when it is missing, not a PNG, or
// larger than the renderer takes.
bool ReadPngSize(const std::string& path, int& width, int& height);
// True when no pixel of the surface lets anything behind it show.
bool IsOpaque(SDL_Surface* surface);
// A texture of the surface for the current renderer (nullptr without one), blending on; on the
// software renderer sampled at the nearest pixel.
SDL_Texture* Upload(SDL_Surface* surface);

}  // namespace engine::backend
