#pragma once
// Places an atlas's regions on one sheet: a fixed skyline packing, so the same sizes always give
// the same sheet, trimmed to the smallest area that holds every region.
#include <optional>
#include <vector>

namespace assetgen {

struct PackSize {
    int width = 0, height = 0;
};

struct PackedSheet {
    int width = 0, height = 0;
    std::vector<PackSize> positions;  // top-left corner of each input size, in input order
};

// Every region keeps `padding` transparent pixels to its neighbours; nullopt when the regions
// do not fit on a maxSide x maxSide sheet.
std::optional<PackedSheet> PackRegions(const std::vector<PackSize>& sizes, int padding,
                                       int maxSide);

}  // namespace assetgen
