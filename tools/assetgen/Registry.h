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

enum class Edge { Top, Bottom, Left, Right };
inline constexpr Edge kEdges[] = {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right};

constexpr const char* NameOf(Edge edge) {
    switch (edge) {
        case Edge::Top:
            return "top";
        case Edge::Bottom:
            return "bottom";
        case Edge::Left:
            return "left";
        case Edge::Right:
            return "right";
    }
    return "?";
}

// How a drawing meets an edge of its picture that it runs into on purpose.
enum class Bleed {
    // It stands on a screen's edge, or is drawn to its size: its ink runs into the edge, while
    // what is soft fades out before it as at any edge.
    Ink,
    // It fills the screen, or a strip of it: opaque all along the edge.
    Opaque,
    // It joins a neighbour, or itself stretched: whatever runs on, soft or not.
    Joined,
};

// The edges of its picture that a drawing is cut by on purpose, and why, declared where it is
// registered. On every other edge the generator keeps the drawing inside its picture
// (draw/Edges.h).
struct Cut {
    bool top = false, bottom = false, left = false, right = false;
    Bleed bleed = Bleed::Ink;
    const char* why = "";

    constexpr bool On(Edge edge) const {
        switch (edge) {
            case Edge::Top:
                return top;
            case Edge::Bottom:
                return bottom;
            case Edge::Left:
                return left;
            case Edge::Right:
                return right;
        }
        return false;
    }
    constexpr bool Any() const { return top || bottom || left || right; }
    constexpr bool SameEdges(const Cut& o) const {
        return top == o.top && bottom == o.bottom && left == o.left && right == o.right &&
               bleed == o.bleed;
    }
};
// How many times wider and taller than its picture the game shows a drawing, where it stretches
// it: a faint column on an edge across the stretch is shown that many columns wide.
struct Stretch {
    double x = 1, y = 1;

    // The stretch across an edge: sideways for the left and right edges.
    constexpr double Across(Edge edge) const {
        return edge == Edge::Left || edge == Edge::Right ? x : y;
    }
};

// Cut on all four edges.
constexpr Cut AllEdges(Bleed bleed, const char* why) {
    return {.top = true, .bottom = true, .left = true, .right = true, .bleed = bleed, .why = why};
}

struct RegionSpec {
    std::string name;  // e.g. "obs_1_001"
    int width = 0;
    int height = 0;
    DrawFn draw = nullptr;
    Cut cut = {};
    // The run the region is a frame of, or a resting picture of, or "" for one on its own: the
    // regions of a run are kept inside their pictures all in one way, so that it does not jitter.
    std::string run = {};
    Stretch stretch = {};
    // Drawn round, filling the circle of its box, and touched as such: the game's touches land
    // on it only inside that circle (its descriptor says hit="round").
    bool round = false;
};

// The region, declared drawn round.
inline RegionSpec Round(RegionSpec spec) {
    spec.round = true;
    return spec;
}

struct AtlasSpec {
    std::string stem;  // "item" -> itemAtlasTexture.png + itemAtlasXml.xml
    std::function<std::vector<RegionSpec>()> regions;
};

struct PictureSpec {
    std::string name;  // "logo" -> logo.png
    int width = 0;
    int height = 0;
    DrawFn draw = nullptr;
    Cut cut = {};
    Stretch stretch = {};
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
#define ASSETGEN_REGISTER(fn) static const bool assetgenRegistered_##fn = (fn(), true)
