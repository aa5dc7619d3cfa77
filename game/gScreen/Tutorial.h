#pragma once
// Picture pages before the first two missions of the first planet: a long form of nine pages
// before mission 1 and a short form of two before mission 2. Forward on the last page starts
// the mission.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Button.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "gSelector/GameStateSelector.h"

class Tutorial : public engine::DisplayObjectContainer {
  public:
    // 0 the long form, 1 the short form.
    explicit Tutorial(int32_t form);
    // The pages that show the keyboard and mouse instead of tilting and touching; set on a
    // desktop build.
    static bool desktopControls;
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;
    ~Tutorial() override;

    void CleanUp();

    int32_t tNum() const { return _tNum; }
    int32_t pg() const { return _pg; }
    std::span<const std::string_view> pages() const;
    const engine::Image* page() const { return t_img.get(); }
    engine::Button* nextButton() const { return next_bt.get(); }
    engine::Button* prevButton() const { return prev_bt.get(); }

    void onTriggered(engine::Event& e);

  private:
    void ShowPage();

    int32_t _tNum;
    int32_t _pg = 0;
    GameStateSelector gs;
    double ScaleX, ScaleY;
    engine::Held<engine::Image> t_img;
    engine::Held<engine::Button> next_bt, prev_bt;
};
