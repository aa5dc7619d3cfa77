#pragma once
// Writing the generator's files: each one whole or not at all, so an interrupted run never
// leaves a truncated asset behind.
#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct DescriptorRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

// Writes bytes to path through a temporary file and a rename; false on failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// The surface as PNG bytes (8-bit RGBA, no timestamp, so the same pixels give the same bytes).
std::string EncodePng(cairo_surface_t* surface);

// The region descriptor the engine reads, regions in the given order:
//   <atlas image="..." width=".." height=".."><region name=".." x=".." .../></atlas>
std::string DescriptorXml(const std::string& imageFile, int width, int height,
                          const std::vector<DescriptorRegion>& regions);

}  // namespace assetgen
