#pragma once
// The first screen: the logo fades in over 20 frames, holds 35, fades out over 20, then the
// splash sends "SHOW_TOP".
#include <cstdint>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"

class SplashScreen : public engine::DisplayObjectContainer {
  public:
    SplashScreen();
    ~SplashScreen() override;

    void AddScreen();
    void CleanUp();

    void onEnterFrame(engine::Event& e);

  private:
    engine::Held<engine::Image> logo;
    bool fadeIn = true;
    int32_t wait = 35;
};
