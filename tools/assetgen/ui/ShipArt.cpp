// The nine ship atlases: one looping run each, the engines flickering and the beacons blinking.
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Ships.h"

namespace assetgen::ui {
namespace {

// Six frames at 10 frames per second: a 0.6 s flicker loop.
constexpr int kShipFrames = 6;

void RegisterShipAtlases() {
    for (size_t i = 0; i < AssetNames::ships.size(); ++i) {
        const AssetNames::Ship& names = AssetNames::ships[i];
        const ShipModel& ship = ShipOf(ShipClass(i / 3), int(i % 3) + 1);
        RegisterAtlas({std::string(names.stem), [&names, &ship] {
                           std::vector<RegionSpec> regions;
                           AddRun(regions, names.prefix, kShipFrames, ship.artW, ship.artH,
                                  [&ship](cairo_t* cr, double, double, int f, int n) {
                                      cairo_translate(cr, ship.bodyX, ship.bodyY);
                                      DrawShipBody(cr, ship, Phase(f, n));
                                  });
                           return regions;
                       }});
    }
}
ASSETGEN_REGISTER(RegisterShipAtlases);

}  // namespace
}  // namespace assetgen::ui
