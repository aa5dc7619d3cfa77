/*
 * Tells whether a touch landed on an object or inside it, and finds an event's touch by object and
 * phase.
 */
#include "TouchEvent.h"

#include "DisplayObjectContainer.h"

namespace engine {

bool Touch::IsOn(const DisplayObject& object) const {
    // A recorded chain decides alone; without one, the walk follows the parents as they are now.
    if (!chain.empty()) {
        for (const DisplayObject* o : chain)
            if (o == &object) return true;
        return false;
    }
    for (const DisplayObject* o = target; o; o = o->parent())
        if (o == &object) return true;
    return false;
}

Point Touch::GetLocation(const DisplayObject& space) const {
    return space.GlobalToLocal({globalX, globalY});
}

// The pointer is into this event, so it must not outlive it.
const Touch* TouchEvent::GetTouch(const DisplayObject& object, TouchPhase phase) const {
    return (_touch.phase == phase && _touch.IsOn(object)) ? &_touch : nullptr;
}

const Touch* TouchEvent::GetTouch(const DisplayObject& object) const {
    return _touch.IsOn(object) ? &_touch : nullptr;
}

}  // namespace engine
