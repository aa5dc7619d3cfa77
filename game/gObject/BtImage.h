#pragma once
// One atlas picture centred on the object's origin, so that turning the object turns the picture
// about its centre. Scaled by myScaleY on both axes: a circle stays round on any screen.
#include <string_view>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"

class BtImage : public engine::DisplayObjectContainer {
  public:
    BtImage(std::string_view atlasName, std::string_view regionName);
    BtImage(const BtImage&) = delete;
    BtImage& operator=(const BtImage&) = delete;

    // The atlas stays cached: its owner releases it.
    void CleanUp();

  private:
    engine::Held<engine::Image> img;
};
