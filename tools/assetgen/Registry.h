#pragma once
// What the generator makes. Each art or sound module registers its atlases, pictures and
// sounds from its own source file; main.cpp renders, packs and writes them all.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Draws one picture into a cairo context whose origin is the picture's top-left corner and
// whose extent is w x h pixels (the picture's size on the 960 x 640 design canvas).
using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;

struct RegionSpec {
    std::string name;  // e.g. "obs_1_001"
    int width = 0;
    int height = 0;
    DrawFn draw;
};

struct AtlasSpec {
    std::string stem;  // "item" -> itemAtlasTexture.png + itemAtlasXml.xml
    std::function<std::vector<RegionSpec>()> regions;
};

struct PictureSpec {
    std::string name;  // "logo" -> logo.png
    int width = 0;
    int height = 0;
    DrawFn draw;
};

struct SoundSpec {
    std::string name;  // "SE_Btn" -> SE_Btn.ogg
    bool music = false;
    // The finished file's bytes into bytes; false, said on stderr, on failure.
    std::function<bool(std::string& bytes)> encode;
};

void RegisterAtlas(AtlasSpec spec);
void RegisterPicture(PictureSpec spec);
void RegisterSound(SoundSpec spec);

// Sorted by name, so the output does not depend on registration order.
std::vector<AtlasSpec> Atlases();
std::vector<PictureSpec> Pictures();
std::vector<SoundSpec> Sounds();

}  // namespace assetgen

// Runs fn once at start-up; used at namespace scope in a module's source file.
#define ASSETGEN_REGISTER(fn) \
    static const bool assetgenRegistered_##fn = (fn(), true)
