#pragma once
// One-shot timers on a virtual clock that the frame loop advances by 1000/30 ms per frame.
#include <cstdint>
#include <functional>

namespace engine {

using TimerId = uint64_t;

class Timers {
  public:
    static TimerId After(double ms, std::function<void()> fn);
    // A timer that has fired, was cancelled or never existed: nothing.
    static void Cancel(TimerId id);
    // Moves the clock on and fires the due timers in the order they fall due.
    static void Advance(double ms);
    static double Now();
    static int Pending();
    static void Reset();
};

}  // namespace engine
