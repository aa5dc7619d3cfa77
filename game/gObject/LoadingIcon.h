#pragma once
// The loading picture, centred on the container's origin, shown while a screen waits to build.
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"

class LoadingIcon : public engine::DisplayObjectContainer {
  public:
    LoadingIcon();

    void AddIcon();
    void HideIcon();
    void CleanUp();

  private:
    engine::Held<engine::Image> icon;
};
