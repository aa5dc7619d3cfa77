#pragma once
// One-shot timers on a virtual clock that the frame loop advances by 1000/30 ms per frame.
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class DisplayObject;

using TimerId = uint64_t;

class Timers {
  public:
    static TimerId After(double ms, std::function<void()> fn);
    // A timer that has fired, was cancelled or never existed: nothing.
    static void Cancel(TimerId id);
    // Moves the clock on and fires the due timers in the order they fall due; one set during
    // the pass fires in a later pass, however short its delay.
    static void Advance(double ms);
    static double Now();
    static int Pending();
    static void Reset();
};

// A one-shot timer that belongs to the object it calls back into: starting it again, cancelling
// it or destroying it cancels what is pending, so the callback never outlives its owner. A
// display object's timer is made with the object: once the object is disposed, nothing it
// started or starts fires.
class Timer {
  public:
    Timer() = default;
    explicit Timer(const DisplayObject& owner);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { Cancel(); }

    void Start(double ms, std::function<void()> fn);
    // Nothing pending: nothing.
    void Cancel();
    bool pending() const { return id != 0; }

  private:
    TimerId id = 0;
    std::shared_ptr<DisplayObject*> owner;  // reads nullptr once the owner is disposed
};

}  // namespace engine
