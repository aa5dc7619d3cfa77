// The generated item and planet atlases hold every frame run and picture the obstacles ask for,
// and their regions are sound: numbered without gaps, apart from each other, inside the texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AssetNames.h"
#include "ResTexture.h"
#include "engine/TextureAtlas.h"

namespace {

using AssetNames::obstacles::Request;

// One atlas under test and everything the obstacles ask of it. The texture name also picks the
// descriptor file and names the test.
struct AtlasCase {
    std::string atlas;  // "itemAtlasTexture", "stage1AtlasTexture", ...
    std::vector<Request> requests;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const AtlasCase& c, std::ostream* os) {
    *os << c.atlas;
}

// The item atlas comes first, then one case for each planet, numbered from 1 up to and including
// kPlanets. No file is opened here, so a missing atlas fails in its own test rather than while the
// suite is being set up.
std::vector<AtlasCase> AllCases() {
    std::vector<AtlasCase> cases{
        {std::string(ResTexture::itemSpriteName), AssetNames::obstacles::ItemAtlasRequests()}};
    for (int p = 1; p <= AssetNames::obstacles::kPlanets; ++p)
        cases.push_back({AssetNames::obstacles::PlanetAtlasName(p),
                         AssetNames::obstacles::PlanetAtlasRequests(p)});
    return cases;
}

std::string AssetPath(const std::string& file) {
    return std::string(QF_BUILD_DIR) + "/assets/" + file;
}

// Swaps the ending of the texture name for that of its descriptor: "stage1AtlasTexture" gives
// "stage1AtlasXml.xml". The ending is cut by length and not compared, so the name must end in
// "AtlasTexture".
std::string DescriptorFile(const std::string& atlas) {
    const std::string tex = "AtlasTexture";
    return atlas.substr(0, atlas.size() - tex.size()) + "AtlasXml.xml";
}

std::optional<std::string> ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk; line-ending translation would spoil the PNG
    // signature compared later.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct PngSize {
    int width = 0, height = 0;
};

// Width and height from the PNG header.
std::optional<PngSize> ReadPngSize(const std::string& path) {
    std::optional<std::string> data = ReadFile(path);
    // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width
    // and height (4 each), so the reads at 16 and 20 below stay inside the data.
    if (!data || data->size() < 24 || data->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        data->compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        // PNG stores the high byte first: 00 00 08 00 gives 2048. The cast keeps a byte of 0x80 or
        // more from turning negative where char is signed and setting all the higher bits.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>((*data)[at + i]);
        return static_cast<int>(v);
    };
    return PngSize{be32(16), be32(20)};
}

// Pads to three digits: 7 gives "007" and 12 gives "012". The index must stay below 1000, as the
// padding length is unsigned and would wrap.
std::string FrameName(const std::string& prefix, int index) {
    std::string num = std::to_string(index);
    return prefix + std::string(3 - num.size(), '0') + num;
}

struct LoadedAtlas {
    std::vector<engine::AtlasRegion> regions;  // sorted by name
    PngSize png;
};

// The atlas's regions and texture size; a failure naming the atlas when either file is absent
// or unreadable.
std::optional<LoadedAtlas> Load(const std::string& atlas) {
    const std::string xmlPath = AssetPath(DescriptorFile(atlas));
    const std::string pngPath = AssetPath(atlas + ".png");
    std::optional<std::string> xml = ReadFile(xmlPath);
    if (!xml) {
        ADD_FAILURE() << atlas << " is missing: no descriptor at " << xmlPath;
        return std::nullopt;
    }
    std::optional<PngSize> png = ReadPngSize(pngPath);
    if (!png) {
        ADD_FAILURE() << atlas << " is missing: no readable PNG at " << pngPath;
        return std::nullopt;
    }
    auto regions = engine::TextureAtlas::ParseDescriptor(*xml);
    if (!regions) {
        ADD_FAILURE() << atlas << ": descriptor " << xmlPath << " does not parse";
        return std::nullopt;
    }
    return LoadedAtlas{std::move(*regions), *png};
}

class StageAtlasTest : public testing::TestWithParam<AtlasCase> {};

TEST_P(StageAtlasTest, HoldsEveryRequestedRunAndPicture) {
    const AtlasCase& c = GetParam();
    std::optional<LoadedAtlas> atlas = Load(c.atlas);
    // Load has already recorded the failure, so the test still fails; returning only avoids
    // reading an empty optional.
    if (!atlas) return;
    const auto& regions = atlas->regions;
    for (const Request& req : c.requests) {
        if (!req.run) {
            const bool found = std::any_of(regions.begin(), regions.end(),
                                           [&](const auto& r) { return r.name == req.name; });
            EXPECT_TRUE(found) << c.atlas << " lacks the picture \"" << req.name << "\"";
            continue;
        }
        // The game takes every region that starts with the prefix, in name order, as the run:
        // each of them must be the next frame number, so nothing else is swallowed.
        std::vector<const engine::AtlasRegion*> frames;
        // A name shorter than the prefix never matches. With prefix "rock_", a stray "rock_big"
        // after "rock_001" and "rock_002" would be collected third and fail against "rock_003".
        for (const auto& r : regions)
            if (r.name.compare(0, req.name.size(), req.name) == 0) frames.push_back(&r);
        // Must stop the test here, since the size checks below compare with the first frame.
        ASSERT_FALSE(frames.empty()) << c.atlas << " lacks the run \"" << req.name << "\"";
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i]->name, FrameName(req.name, static_cast<int>(i) + 1))
                << c.atlas << ": run \"" << req.name << "\" is not numbered 001.. without gaps";
            EXPECT_EQ(frames[i]->width, frames[0]->width) << frames[i]->name << " differs in size";
            EXPECT_EQ(frames[i]->height, frames[0]->height)
                << frames[i]->name << " differs in size";
        }
        EXPECT_GE(static_cast<int>(frames.size()), req.minFrames)
            << c.atlas << ": run \"" << req.name << "\" is too short";
    }
}

TEST_P(StageAtlasTest, RegionsLieApartInsideTheTexture) {
    const AtlasCase& c = GetParam();
    std::optional<LoadedAtlas> atlas = Load(c.atlas);
    if (!atlas) return;
    const auto& rs = atlas->regions;
    for (size_t i = 0; i < rs.size(); ++i) {
        const auto& a = rs[i];
        // The far edges are exclusive: x 100 with width 28 just fits a texture 128 wide.
        EXPECT_TRUE(a.x + a.width <= atlas->png.width && a.y + a.height <= atlas->png.height)
            << c.atlas << ": " << a.name << " reaches outside the " << atlas->png.width << " x "
            << atlas->png.height << " texture";
        for (size_t j = i + 1; j < rs.size(); ++j) {
            const auto& b = rs[j];
            // A gap along one axis is enough, and touching edges count as apart: x 0 with width 32
            // clears a neighbour at x 32.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << c.atlas << ": " << a.name << " overlaps " << b.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Atlases, StageAtlasTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<AtlasCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique in the suite.
                             return info.param.atlas;
                         });

}  // namespace
