#pragma once
// The root of the displayed tree, as large as the screen.
#include <cstdint>

#include "DisplayObjectContainer.h"

namespace engine {

class Stage : public DisplayObjectContainer {
  public:
    Stage(int width, int height) : stageWidth(width), stageHeight(height) {}
    int stageWidthPx() const { return stageWidth; }
    int stageHeightPx() const { return stageHeight; }
    void SetSize(int w, int h) {
        if (w == stageWidth && h == stageHeight) return;
        stageWidth = w;
        stageHeight = h;
        MarkChanged();
    }
    uint32_t color() const { return _color; }
    void SetColor(uint32_t rgb) {
        if (rgb == _color) return;
        _color = rgb;
        MarkChanged();
    }
    // Whether anything shown changed since the last TakeChanged: a frame without a change
    // draws nothing.
    void MarkChanged() const { changed = true; }
    bool TakeChanged() {
        const bool c = changed;
        changed = false;
        return c;
    }
    // The stage itself when nothing touchable lies under the point.
    DisplayObject* HitTest(Point local, bool forTouch) override;

  private:
    int stageWidth, stageHeight;
    uint32_t _color = 0;
    mutable bool changed = true;
};

}  // namespace engine
