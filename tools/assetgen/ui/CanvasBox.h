#pragma once
// A box on the 960 x 640 design canvas, as the pictures' layout headers give their places.

namespace assetgen::ui {

struct Box {
    double x, y, w, h;
    constexpr double Right() const { return x + w; }
    constexpr double Bottom() const { return y + h; }
};

}  // namespace assetgen::ui
