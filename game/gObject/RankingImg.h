#pragma once
// The grade badge S, A, B or C that the mission page puts on a won mission.
#include <string_view>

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
    std::string_view grade() const { return shown; }

  private:
    void Show(std::string_view region);

    engine::Held<engine::Image> img;
    std::string_view shown;
};
