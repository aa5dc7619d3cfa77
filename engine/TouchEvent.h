#pragma once
// Touches: a touch goes to the topmost touchable object under it and bubbles to its ancestors.
#include <vector>

#include "Event.h"
#include "Geometry.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

// Which touch, in which phase, where on the screen: safe to keep after its event.
struct TouchPoint {
    int id = 0;
    TouchPhase phase = TouchPhase::Ended;
    double globalX = 0, globalY = 0;
};

// A touch as its event delivers it, with what it landed on; valid only during that event.
struct Touch : TouchPoint {
    DisplayObject* target = nullptr;
    // The target and its ancestors as they stood when the touch was dispatched, so a handler
    // that rearranges the tree does not change what the touch landed on.
    std::vector<const DisplayObject*> chain;

    // True when the touch's target is object or lies inside it.
    bool IsOn(const DisplayObject& object) const;
    Point GetLocation(const DisplayObject& space) const;
    TouchPoint point() const { return *this; }
};

class TouchEvent : public Event {
  public:
    explicit TouchEvent(Touch touch) : Event(TOUCH, true), _touch(touch) {}
    const Touch& touch() const { return _touch; }
    // The touch when it lies on object (or inside it) and is in the phase; else nullptr.
    const Touch* GetTouch(const DisplayObject& object, TouchPhase phase) const;
    const Touch* GetTouch(const DisplayObject& object) const;

  private:
    Touch _touch;
};

}  // namespace engine
