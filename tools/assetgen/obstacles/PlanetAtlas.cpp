#include "obstacles/PlanetAtlas.h"

#include <array>
#include <string>

#include "AssetNames.h"

namespace assetgen {

namespace {

void AddSpecial(std::vector<RegionSpec>& out, const AssetNames::obstacles::PlanetObstacle& names,
                const SpecialArt& art) {
    using AssetNames::obstacles::Extra;
    AddRun(out, names.run, art.frames, art.w, art.h, art.run, {}, art.stretch);
    switch (names.extra) {
        case Extra::Base:
            // The resting picture gives way to the run's frames in place: it is one of them.
            AddStill(out, AssetNames::obstacles::BaseName(names.run), art.extraW, art.extraH,
                     art.extra, {}, names.run);
            break;
        case Extra::Bullet:
            AddStill(out, AssetNames::obstacles::BulletName(names.run), art.extraW, art.extraH,
                     art.extra);
            break;
        case Extra::None:
            // No name to give it: an empty region makes the run fail and say which one.
            if (art.extra) out.push_back({std::string(names.run) + " extra picture", 0, 0, {}});
            break;
    }
}

}  // namespace

bool RegisterPlanetAtlas(int planet, SpecialArt first, SpecialArt second) {
    RegisterAtlas({"stage" + std::to_string(planet), [planet, first, second] {
                       const auto& names = AssetNames::obstacles::kPlanetObstacles.at(planet - 1);
                       std::vector<RegionSpec> out;
                       AddSpecial(out, names[0], first);
                       AddSpecial(out, names[1], second);
                       return out;
                   }});
    return true;
}

}  // namespace assetgen
