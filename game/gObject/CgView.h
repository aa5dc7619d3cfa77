#pragma once
// The menu gallery's full-screen reward picture, faded in over the menu.
#include <cstdint>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"

class CgView : public engine::DisplayObjectContainer {
  public:
    static constexpr double kFadeStep = 0.05;

    // Empty and transparent.
    CgView();
    CgView(const CgView&) = delete;
    CgView& operator=(const CgView&) = delete;
    ~CgView() override;

    // 0 "allPlanetCG", 1 "allStageCG"; the one picture object is made once and reused.
    void AddCg(int32_t which);
    void RemoveCg();
    void CleanUp();

    bool fading() const { return listening; }
    const engine::Image* picture() const { return cg.get(); }

    void onEnterFrame(engine::Event& e);

  private:
    void StopFade();

    engine::Held<engine::Image> cg;
    bool listening = false;
};
