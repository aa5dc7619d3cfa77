// Keys held on a desktop in place of tilting the device.
#include <algorithm>

#include "Accelerometer.h"
#include "App.h"
#include "backend/AppState.h"

namespace engine {

namespace backend {

void SetKeyboardReading() {
    AppState& s = TheApp();
    if (s.sensor) return;
    Accelerometer::SetReading(s.tilt.restX + s.keyX.level * s.tilt.stepX,
                              s.tilt.restY + s.keyY.level * s.tilt.stepY, s.tilt.restZ);
}

// Once a frame: each axis moves one ramp step toward the keys held (or pressed and already
// released) since the last frame, or back toward rest.
void AdvanceKeyboardTilt() {
    AppState& s = TheApp();
    const double step = 1.0 / std::max(1, s.tilt.rampFrames);
    bool moved = false;
    for (KeyAxis* a : {&s.keyX, &s.keyY}) {
        const double target = double(a->plus || a->plusTapped) - double(a->minus || a->minusTapped);
        const double before = a->level;
        if (a->level < target)
            a->level = std::min(target, a->level + step);
        else if (a->level > target)
            a->level = std::max(target, a->level - step);
        a->minusTapped = a->plusTapped = false;
        moved = moved || a->level != before;
    }
    // Keys at rest leave alone a reading that came from elsewhere (drive, a test).
    if (moved) SetKeyboardReading();
}

void SetHeld(KeyAxis& a, bool plus, bool down) {
    (plus ? a.plus : a.minus) = down;
    if (down) (plus ? a.plusTapped : a.minusTapped) = true;
}

}  // namespace backend

using namespace backend;

void App::SetKeyboardTilt(const KeyboardTilt& tilt) {
    TheApp().tilt = tilt;
    SetKeyboardReading();
}

}  // namespace engine
