// The item atlas: Nimbets and every obstacle shared by all planets.
#include "Registry.h"
#include "obstacles/item/ItemArt.h"

namespace {

std::vector<assetgen::RegionSpec> ItemRegions() {
    std::vector<assetgen::RegionSpec> out;
    assetgen::item::AddNimbets(out);
    assetgen::item::AddHouseholdA(out);
    assetgen::item::AddHouseholdB(out);
    assetgen::item::AddSpecialAndUniverse(out);
    return out;
}

void RegisterItemAtlas() {
    assetgen::RegisterAtlas({"item", ItemRegions});
}

}  // namespace

ASSETGEN_REGISTER(RegisterItemAtlas);
