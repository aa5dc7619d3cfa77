#pragma once
// The grade badge S, A, B or C that the mission page puts on a won mission.
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"

class RankingImg : public engine::DisplayObjectContainer {
  public:
    // Shows S.
    RankingImg();
    RankingImg(const RankingImg&) = delete;
    RankingImg& operator=(const RankingImg&) = delete;

    void RannkS();
    void RannkA();
    void RannkB();
    void RannkC();
    void CleanUp();

    // The region shown, "mission_grade_s" to "mission_grade_c".
    const char* grade() const { return shown; }

  private:
    void Show(const char* region);

    engine::Held<engine::Image> img;
    const char* shown = "";
};
