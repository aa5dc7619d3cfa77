#pragma once
// A picture of an atlas for people: the sheet on a checkerboard, each region outlined and
// labelled with its name.
#include <string>
#include <vector>

#include "Output.h"
#include "draw/Render.h"

namespace assetgen {

SurfacePtr ContactSheet(cairo_surface_t* sheet, const std::vector<DescriptorRegion>& regions);

// Single pictures side by side, each scaled into a cell and labelled with its name and size.
struct NamedPicture {
    std::string name;
    cairo_surface_t* surface;
};
SurfacePtr PictureSheet(const std::vector<NamedPicture>& pictures, int columns, int cellWidth);

}  // namespace assetgen
