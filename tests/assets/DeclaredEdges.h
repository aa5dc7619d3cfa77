#pragma once
// Every picture and atlas region the generator made, read back from the build's assets/, with
// the edges its drawing is declared cut by on purpose and how the game stretches it: read from
// the generator's own registry, which the asset tests link, so the declaration stays in one
// place, where the piece is drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "AssetNames.h"
#include "GeneratedFiles.h"
#include "Registry.h"
#include "engine/TextureAtlas.h"

namespace generated {

// What a registered piece declares about its edges.
struct Declared {
    assetgen::Cut cut;
    assetgen::Stretch stretch;
};

// The declarations of each registered piece, keyed "stem/region" for an atlas's regions and by
// name for a single picture.
inline const std::map<std::string, Declared>& Declarations() {
    static const std::map<std::string, Declared> all = [] {
        std::map<std::string, Declared> out;
        for (const assetgen::AtlasSpec& atlas : assetgen::Atlases())
            for (const assetgen::RegionSpec& r : atlas.regions())
                out[atlas.stem + "/" + r.name] = {r.cut, r.stretch};
        for (const assetgen::PictureSpec& p : assetgen::Pictures())
            out[p.name] = {p.cut, p.stretch};
        return out;
    }();
    return all;
}

// One generated piece: where it lies on the sheet or picture it was read from.
struct Piece {
    std::string key;  // as in Declarations
    const SDL_Surface* surface;
    int x, y, w, h;
    bool round = false;  // its descriptor says it is drawn round

    int Alpha(int px, int py) const {
        return static_cast<const uint8_t*>(
            surface->pixels)[(y + py) * surface->pitch + (x + px) * 4 + 3];
    }
};

struct AtlasFiles {
    std::string stem, atlas, descriptor;
};

inline void PrintTo(const AtlasFiles& a, std::ostream* os) {
    *os << a.stem;
}

inline std::vector<AtlasFiles> AllAtlases() {
    std::vector<AtlasFiles> out;
    for (const AssetNames::Atlas& a : AssetNames::atlases)
        out.push_back({std::string(a.stem), std::string(a.atlas), std::string(a.descriptor)});
    return out;
}

inline std::vector<std::string_view> AllPictures() {
    const auto all = AssetNames::detail::Join(AssetNames::pictures::all, AssetNames::desktop::all);
    return {all.begin(), all.end()};
}

// Test names for suites over every atlas and every picture.
inline std::string AtlasTestName(const testing::TestParamInfo<AtlasFiles>& info) {
    return info.param.stem;
}
inline std::string PictureTestName(const testing::TestParamInfo<std::string_view>& info) {
    return std::string(info.param);
}

// Calls check with each region of the atlas, failing the test where the files are not whole.
inline void ForEachRegion(const AtlasFiles& a, const std::function<void(const Piece&)>& check) {
    const std::optional<std::string> xml = ReadText(a.descriptor + ".xml");
    ASSERT_TRUE(xml) << a.descriptor << " is missing";
    const std::optional<std::vector<engine::AtlasRegion>> regions =
        engine::TextureAtlas::ParseDescriptor(*xml);
    ASSERT_TRUE(regions) << a.descriptor << " does not parse";
    const Surface sheet = LoadPng(a.atlas + ".png");
    ASSERT_TRUE(sheet) << IMG_GetError();
    for (const engine::AtlasRegion& r : *regions) {
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= sheet->w && r.y + r.height <= sheet->h)
            << r.name << " lies outside its sheet";
        check({a.stem + "/" + r.name, sheet.get(), r.x, r.y, r.width, r.height, r.round});
    }
}

// Calls check with the whole of the picture.
inline void WithPicture(std::string_view name, const std::function<void(const Piece&)>& check) {
    const Surface png = LoadPng(std::string(name) + ".png");
    ASSERT_TRUE(png) << name << ": " << IMG_GetError();
    check({std::string(name), png.get(), 0, 0, png->w, png->h});
}

// The declarations of a piece; fails the test, and gives none, where nothing is registered
// under its key.
inline Declared DeclaredOf(const Piece& piece) {
    const auto found = Declarations().find(piece.key);
    EXPECT_NE(found, Declarations().end()) << piece.key << " is not registered";
    return found == Declarations().end() ? Declared{} : found->second;
}
inline assetgen::Cut CutOf(const Piece& piece) {
    return DeclaredOf(piece).cut;
}

}  // namespace generated
