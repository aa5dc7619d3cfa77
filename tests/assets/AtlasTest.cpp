// The generated interface, weapon and ship atlases and the single pictures, read back from the
// build's assets/ as the game reads them: every name the game asks for is there, frame runs
// count from 001 without gaps, regions stay inside their sheet and apart, and pictures have the
// sizes their screens rely on.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AssetNames.h"
#include "GeneratedFiles.h"
#include "engine/TextureAtlas.h"

namespace {

namespace N = AssetNames;
using generated::kAssets;
using generated::LoadPng;
using generated::ReadText;
using generated::Surface;

struct AtlasCase {
    std::string label;
    std::string_view stem, atlas, descriptor;
    std::vector<std::string_view> regions, prefixes;
};

template <class R, class P>
AtlasCase Case(std::string_view stem, std::string_view atlas, std::string_view descriptor,
               const R& regions, const P& prefixes) {
    return {std::string(stem),
            stem,
            atlas,
            descriptor,
            {regions.begin(), regions.end()},
            {prefixes.begin(), prefixes.end()}};
}

std::vector<AtlasCase> AllAtlases() {
    std::vector<AtlasCase> cases{
        Case(N::gameInterface::stem, N::gameInterface::atlas, N::gameInterface::descriptor,
             N::gameInterface::regions, N::gameInterface::prefixes),
        Case(N::homeInterface::stem, N::homeInterface::atlas, N::homeInterface::descriptor,
             N::homeInterface::regions, N::homeInterface::prefixes),
        Case(N::commonInterface::stem, N::commonInterface::atlas, N::commonInterface::descriptor,
             N::commonInterface::regions, N::commonInterface::prefixes),
        Case(N::shopInterface::stem, N::shopInterface::atlas, N::shopInterface::descriptor,
             N::shopInterface::regions, N::shopInterface::prefixes),
        Case(N::missionInterface::stem, N::missionInterface::atlas, N::missionInterface::descriptor,
             N::missionInterface::regions, N::missionInterface::prefixes),
        Case(N::bullet::stem, N::bullet::atlas, N::bullet::descriptor, N::bullet::regions,
             N::bullet::prefixes),
        Case(N::bomb::stem, N::bomb::atlas, N::bomb::descriptor, N::bomb::regions,
             N::bomb::prefixes),
        Case(N::shield::stem, N::shield::atlas, N::shield::descriptor, N::shield::regions,
             N::shield::prefixes),
        Case(N::laser::stem, N::laser::atlas, N::laser::descriptor, N::laser::regions,
             N::laser::prefixes),
        Case(N::shipHit::stem, N::shipHit::atlas, N::shipHit::descriptor, N::shipHit::regions,
             N::shipHit::prefixes),
    };
    for (const N::Ship& ship : N::ships)
        cases.push_back(Case(ship.stem, ship.atlas, ship.descriptor,
                             std::array<std::string_view, 0>{}, std::array{ship.prefix}));
    return cases;
}

// One atlas as the game sees it: its regions by name and its sheet's size.
struct LoadedAtlas {
    std::map<std::string, engine::AtlasRegion> regions;
    int width = 0, height = 0;
};

std::optional<LoadedAtlas> Load(const AtlasCase& c) {
    std::optional<std::string> xml = ReadText(std::string(c.descriptor) + ".xml");
    Surface png = LoadPng(std::string(c.atlas) + ".png");
    if (!xml || !png) return std::nullopt;
    std::optional<std::vector<engine::AtlasRegion>> parsed =
        engine::TextureAtlas::ParseDescriptor(*xml);
    if (!parsed) return std::nullopt;
    LoadedAtlas atlas;
    atlas.width = png->w;
    atlas.height = png->h;
    for (engine::AtlasRegion& r : *parsed) atlas.regions[r.name] = r;
    return atlas;
}

// The names of a frame run, in name order.
std::vector<std::string> FramesOf(const LoadedAtlas& atlas, std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [name, region] : atlas.regions)
        if (name.starts_with(prefix)) names.push_back(name);
    return names;
}

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const AtlasCase& c, std::ostream* os) {
    *os << c.label;
}

class GeneratedAtlas : public testing::TestWithParam<AtlasCase> {};

TEST_P(GeneratedAtlas, DescriptorIsNamedAfterItsAtlas) {
    const AtlasCase& c = GetParam();
    EXPECT_EQ(c.atlas, std::string(c.stem) + "AtlasTexture");
    EXPECT_EQ(c.descriptor, std::string(c.stem) + "AtlasXml");
}

TEST_P(GeneratedAtlas, HoldsEveryRequestedRegion) {
    std::optional<LoadedAtlas> atlas = Load(GetParam());
    ASSERT_TRUE(atlas) << "missing or unreadable sheet or descriptor";
    for (std::string_view name : GetParam().regions)
        EXPECT_TRUE(atlas->regions.count(std::string(name))) << name;
}

TEST_P(GeneratedAtlas, FrameRunsCountFromOneWithoutGaps) {
    std::optional<LoadedAtlas> atlas = Load(GetParam());
    ASSERT_TRUE(atlas);
    for (std::string_view prefix : GetParam().prefixes) {
        const std::vector<std::string> run = FramesOf(*atlas, prefix);
        ASSERT_FALSE(run.empty()) << prefix;
        for (size_t i = 0; i < run.size(); ++i) {
            char expected[16];
            std::snprintf(expected, sizeof expected, "%03d", int(i + 1));
            EXPECT_EQ(run[i], std::string(prefix) + expected) << prefix;
        }
        // A clip's frames must share one size, or the picture jumps as it plays.
        const engine::AtlasRegion& first = atlas->regions.at(run.front());
        for (const std::string& name : run) {
            EXPECT_EQ(atlas->regions.at(name).width, first.width) << name;
            EXPECT_EQ(atlas->regions.at(name).height, first.height) << name;
        }
    }
}

TEST_P(GeneratedAtlas, RegionsLieInsideTheSheetAndApart) {
    std::optional<LoadedAtlas> atlas = Load(GetParam());
    ASSERT_TRUE(atlas);
    std::vector<engine::AtlasRegion> all;
    for (const auto& [name, r] : atlas->regions) {
        EXPECT_LE(r.x + r.width, atlas->width) << name;
        EXPECT_LE(r.y + r.height, atlas->height) << name;
        all.push_back(r);
    }
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const engine::AtlasRegion &a = all[i], &b = all[j];
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, GeneratedAtlas, testing::ValuesIn(AllAtlases()),
                         [](const testing::TestParamInfo<AtlasCase>& info) {
                             return info.param.label;
                         });

// ---------------------------------------------------------------- what the screens rely on

std::optional<engine::AtlasRegion> RegionOf(std::string_view stem, std::string_view name) {
    for (const AtlasCase& c : AllAtlases()) {
        if (c.stem != stem) continue;
        std::optional<LoadedAtlas> atlas = Load(c);
        if (!atlas || !atlas->regions.count(std::string(name))) return std::nullopt;
        return atlas->regions.at(std::string(name));
    }
    return std::nullopt;
}

TEST(InterfaceArt, HullFillFitsInsideItsFrame) {
    // The fill is drawn 3 px in from the frame's left and 5 px down, at most frame width - 6.
    auto frame = RegionOf(N::gameInterface::stem, N::gameInterface::env_icon_hpbar);
    auto fill = RegionOf(N::gameInterface::stem, N::gameInterface::env_icon_hp);
    ASSERT_TRUE(frame && fill);
    EXPECT_EQ(fill->width, frame->width - 6);
    EXPECT_EQ(fill->height, frame->height - 10);
}

TEST(InterfaceArt, PauseButtonStaysOnScreen) {
    // Shown at 0.8 of its size with its left edge at x 895.
    auto button = RegionOf(N::gameInterface::stem, N::gameInterface::mission_btn_menue);
    ASSERT_TRUE(button);
    EXPECT_LE(895 + 0.8 * button->width, 960);
}

TEST(InterfaceArt, TurningPicturesAreSquare) {
    const std::pair<std::string_view, std::string_view> turning[] = {
        {N::commonInterface::stem, N::commonInterface::inter_com_ani_circle_001},
        {N::shopInterface::stem, N::shopInterface::shop_ship_circle}};
    for (auto [stem, name] : turning) {
        auto r = RegionOf(stem, name);
        ASSERT_TRUE(r) << name;
        EXPECT_EQ(r->width, r->height) << name;
    }
}

TEST(InterfaceArt, SpeechBubbleHoldsItsLabel) {
    // The label box is 160 x 80 at (40, 20) inside the bubble.
    auto bubble = RegionOf(N::commonInterface::stem, N::commonInterface::inter_com_ani_boy_nice);
    ASSERT_TRUE(bubble);
    EXPECT_GE(bubble->width, 200);
    EXPECT_GE(bubble->height, 100);
}

TEST(InterfaceArt, ShipFramesCoverTheirCollisionBoxes) {
    // The ship's frames are centred on its position, so each frame must reach past the
    // collision box on every side: width >= 2 x the box's farther horizontal reach.
    struct Box {
        std::string_view prefix;
        int x, y, w, h;
    };
    const Box boxes[] = {{"ship_lv1_s1_", -40, -31, 90, 60},  {"ship_lv1_s2_", -47, -26, 100, 50},
                         {"ship_lv1_s3_", -46, -23, 100, 45}, {"ship_lv1_m1_", -57, -30, 116, 59},
                         {"ship_lv1_m2_", -45, -30, 114, 60}, {"ship_lv1_m3_", -57, -27, 105, 55},
                         {"ship_lv1_b1_", -68, -40, 167, 79}, {"ship_lv1_b2_", -60, -60, 140, 120},
                         {"ship_lv1_b3_", -76, -30, 170, 60}};
    for (const Box& box : boxes) {
        const N::Ship* ship = nullptr;
        for (const N::Ship& s : N::ships)
            if (s.prefix == box.prefix) ship = &s;
        ASSERT_TRUE(ship) << box.prefix;
        auto frame = RegionOf(ship->stem, std::string(ship->prefix) + "001");
        ASSERT_TRUE(frame) << box.prefix;
        EXPECT_GE(frame->width, 2 * std::max(-box.x, box.x + box.w) - 2) << box.prefix;
        EXPECT_GE(frame->height, 2 * std::max(-box.y, box.y + box.h) - 2) << box.prefix;
    }
}

TEST(InterfaceArt, LaserTailIsCentredOnTheBeam) {
    // The tail's top edge is placed 6 above the shot's line.
    auto tail = RegionOf(N::laser::stem, N::laser::wp_atk_laser_tail);
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->height, 12);
}

// ---------------------------------------------------------------- single pictures

struct PictureCase {
    std::string label;
    std::string_view name;
    int minWidth, minHeight;
};

std::vector<PictureCase> AllPictures() {
    namespace P = N::pictures;
    // Screen-sized pictures cover the 960 x 640 design canvas; the others hold what their
    // screens put into them.
    std::map<std::string_view, std::pair<int, int>> sizes;
    for (std::string_view full : {P::logo, P::mainMenuBG, P::goodEnding, P::gameMenuBG,
                                  P::menuScreenBG, P::badEnding, P::allPlanetCG, P::allStageCG})
        sizes[full] = {960, 640};
    for (std::string_view page : P::tutorialPages) sizes[page] = {960, 640};
    for (std::string_view page : N::desktop::all) sizes[page] = {960, 640};
    sizes[N::desktop::windowIcon] = {64, 64};
    for (size_t u = 0; u < 4; ++u) {
        sizes[P::firstStrips[u]] = {960, 1};
        sizes[P::secondStrips[u]] = {960, 1};
    }
    // Dialog boxes hold a 413 x 106 label at (204, 44) when on top and at (63, 40) below.
    sizes[P::maleBox] = sizes[P::femaleBox] = {617, 150};
    sizes[P::goodEndBubble] = {316, 134};  // its 316 x 134 label
    sizes[P::bigBubble] = {429, 276};      // its 406 x 260 label at (23, 16)
    std::vector<PictureCase> cases;
    for (std::string_view name : N::detail::Join(P::all, N::desktop::all)) {
        auto it = sizes.find(name);
        const auto [w, h] = it == sizes.end() ? std::pair{1, 1} : it->second;
        cases.push_back({std::string(name), name, w, h});
    }
    return cases;
}

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.label;
}

class GeneratedPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(GeneratedPicture, ExistsWithAtLeastItsDesignSize) {
    const PictureCase& c = GetParam();
    Surface png = LoadPng(std::string(c.name) + ".png");
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_GE(png->w, c.minWidth);
    EXPECT_GE(png->h, c.minHeight);
}

INSTANTIATE_TEST_SUITE_P(Assets, GeneratedPicture, testing::ValuesIn(AllPictures()),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             return info.param.label;
                         });

// Median over the rows of the colour difference between column a of one picture and column b
// of another; the median lets a single star on the edge pass, while a mismatched sky does not.
double ColumnDifference(const SDL_Surface* p, int a, const SDL_Surface* q, int b) {
    std::vector<int> rows;
    for (int y = 0; y < std::min(p->h, q->h); ++y) {
        const uint8_t* pa = static_cast<const uint8_t*>(p->pixels) + y * p->pitch + a * 4;
        const uint8_t* qb = static_cast<const uint8_t*>(q->pixels) + y * q->pitch + b * 4;
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(int(pa[c]) - int(qb[c]));
        rows.push_back(d);
    }
    std::nth_element(rows.begin(), rows.begin() + rows.size() / 2, rows.end());
    return rows[rows.size() / 2];
}

TEST(Pictures, UniverseStripsJoinWithoutASeam) {
    namespace P = N::pictures;
    // The strip runs First, Second, First and jumps back by two widths, so the First's right
    // edge meets the Second's left edge and the Second's right edge the First's left edge.
    // A seam shows as a jump between those columns much larger than between any two
    // neighbouring columns inside one picture.
    for (size_t u = 0; u < 4; ++u) {
        SCOPED_TRACE(P::firstStrips[u]);
        Surface first = LoadPng(std::string(P::firstStrips[u]) + ".png");
        Surface second = LoadPng(std::string(P::secondStrips[u]) + ".png");
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->w, 960);
        EXPECT_EQ(second->w, 960);
        EXPECT_EQ(first->h, second->h);
        double inside = 0;
        for (int x : {120, 480, 840}) {
            inside = std::max(inside, ColumnDifference(first.get(), x, first.get(), x + 1));
            inside = std::max(inside, ColumnDifference(second.get(), x, second.get(), x + 1));
        }
        EXPECT_LE(ColumnDifference(first.get(), 959, second.get(), 0), 2 * inside + 2);
        EXPECT_LE(ColumnDifference(second.get(), 959, first.get(), 0), 2 * inside + 2);
    }
}

TEST(Generator, DrawsTheSameBytesOnEveryRun) {
    // A second run of the generator, on fewer threads, must reproduce the build's files
    // exactly: no clock, no unseeded randomness, no dependence on which thread drew what.
    const std::string out = QF_BUILD_DIR "/rerun-assets";
    std::string only;
    std::vector<std::string> files;
    for (const AtlasCase& c : AllAtlases()) {
        only += std::string(c.stem) + ",";
        files.push_back(std::string(c.atlas) + ".png");
        files.push_back(std::string(c.descriptor) + ".xml");
    }
    for (std::string_view picture : N::detail::Join(N::pictures::all, N::desktop::all)) {
        only += std::string(picture) + ",";
        files.push_back(std::string(picture) + ".png");
    }
    // The suppressions keep a sanitizer build's leak checker off the font library's caches.
    const std::string command =
        std::string("LSAN_OPTIONS=suppressions=" QF_BUILD_DIR "/assetgen-lsan.supp ") +
        QF_BUILD_DIR "/assetgen --jobs 3 --out " + out + " --only " + only + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const std::string& file : files) {
        std::ifstream a(kAssets + file, std::ios::binary), b(out + "/" + file, std::ios::binary);
        ASSERT_TRUE(a && b) << file;
        std::stringstream sa, sb;
        sa << a.rdbuf();
        sb << b.rdbuf();
        EXPECT_TRUE(sa.str() == sb.str()) << file << " differs between runs";
    }
}

TEST(Pictures, FontsAreBundledWithTheirLicences) {
    for (const char* file : {"fonts/LiberationSans-Regular.ttf", "fonts/LiberationSans-Bold.ttf",
                             "fonts/RobotoCondensed-Bold.ttf", "fonts/LiberationSans-COPYRIGHT.txt",
                             "fonts/RobotoCondensed-COPYRIGHT.txt"}) {
        std::optional<std::string> bytes = ReadText(file);
        ASSERT_TRUE(bytes) << file;
        EXPECT_GT(bytes->size(), 100u) << file;
    }
}

}  // namespace
