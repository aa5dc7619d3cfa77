// The pictures drawn round say so in their atlas's descriptor, as the generator declares them
// where it registers them, and each fills the circle the game then takes its touches in: nothing
// is drawn outside that circle, and the drawing reaches out to it, so a touch anywhere on the
// picture counts and one clear of it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "AssetNames.h"
#include "DeclaredEdges.h"
#include "draw/Edges.h"

namespace {

namespace N = AssetNames;
using generated::Piece;

// Keys ("stem/region") of the regions the generator declares round.
const std::set<std::string>& DeclaredRound() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> out;
        for (const assetgen::AtlasSpec& atlas : assetgen::Atlases())
            for (const assetgen::RegionSpec& r : atlas.regions())
                if (r.round) out.insert(atlas.stem + "/" + r.name);
        return out;
    }();
    return keys;
}

std::string Key(std::string_view stem, std::string_view region) {
    return std::string(stem) + "/" + std::string(region);
}

// The buttons the game draws as circles, and the turning rings it shows round a ship and beside
// the menu's crew.
TEST(RoundPictures, EveryRoundButtonOfTheGameIsDeclaredRound) {
    std::vector<std::string> round = {
        Key(N::gameInterface::stem, N::gameInterface::mission_btn_menue),
        Key(N::gameInterface::stem, N::gameInterface::mission_btn_return),
        Key(N::gameInterface::stem, N::gameInterface::mission_btn_continue),
        Key(N::commonInterface::stem, N::commonInterface::mission_btn_arrow),
        Key(N::commonInterface::stem, N::commonInterface::mission_btn_arrow_p),
        Key(N::commonInterface::stem, N::commonInterface::inter_com_ani_circle_001),
        Key(N::shopInterface::stem, N::shopInterface::shop_ship_circle),
    };
    for (std::string_view planet : N::missionInterface::planetButtons)
        round.push_back(Key(N::missionInterface::stem, planet));
    for (const std::string& key : round) EXPECT_TRUE(DeclaredRound().count(key)) << key;
    EXPECT_EQ(DeclaredRound().size(), round.size()) << "declared round beyond the list above";
}

TEST(RoundPictures, DescriptorsSayRoundExactlyWhereTheGeneratorDeclaresIt) {
    int round = 0;
    for (const generated::AtlasFiles& a : generated::AllAtlases())
        generated::ForEachRegion(a, [&](const Piece& piece) {
            EXPECT_EQ(piece.round, DeclaredRound().count(piece.key) == 1) << piece.key;
            round += piece.round;
        });
    EXPECT_EQ(round, int(DeclaredRound().size()));
}

// How far out a pixel's middle lies, 1 on the circle (the ellipse) its picture's box holds.
double Reach(const Piece& piece, int x, int y) {
    const double dx = 2 * (x + 0.5) / piece.w - 1, dy = 2 * (y + 0.5) / piece.h - 1;
    return std::sqrt(dx * dx + dy * dy);
}

// Paint a player sees: a faint line such as a planet's orbit is part of the picture.
constexpr int kSeen = 64;
// The farthest the drawing may stop short of the circle, in the picture's pixels.
constexpr double kShortOfTheCircle = 5;

class RoundRegions : public testing::TestWithParam<generated::AtlasFiles> {};

TEST_P(RoundRegions, DrawingFillsTheCircleAndNothingLiesOutsideIt) {
    generated::ForEachRegion(GetParam(), [](const Piece& piece) {
        if (!piece.round) return;
        double inkReach = 0, seenReach = 0;
        for (int y = 0; y < piece.h; ++y)
            for (int x = 0; x < piece.w; ++x) {
                const int a = piece.Alpha(x, y);
                if (a >= assetgen::kInk) inkReach = std::max(inkReach, Reach(piece, x, y));
                if (a >= kSeen) seenReach = std::max(seenReach, Reach(piece, x, y));
            }
        const double radius = std::min(piece.w, piece.h) / 2.0;
        EXPECT_LE(inkReach, 1) << piece.key << ": ink " << (inkReach - 1) * radius
                               << " px outside its circle";
        EXPECT_GE(seenReach, 1 - kShortOfTheCircle / radius)
            << piece.key << ": the drawing ends " << (1 - seenReach) * radius
            << " px inside its circle";
    });
}

INSTANTIATE_TEST_SUITE_P(Assets, RoundRegions, testing::ValuesIn(generated::AllAtlases()),
                         generated::AtlasTestName);

}  // namespace
