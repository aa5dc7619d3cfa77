#pragma once
// A picture of an atlas for people: the sheet on a checkerboard, each region outlined and
// labelled with its name.
#include <vector>

#include "Output.h"
#include "Surface.h"

namespace assetgen {

SurfacePtr ContactSheet(cairo_surface_t* sheet, const std::vector<DescriptorRegion>& regions);

}  // namespace assetgen
