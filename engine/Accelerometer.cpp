/*
 * Keeps one shared latest reading and a roster of listeners, and on each Advance hands that
 * reading, however old, to the listeners whose own interval has built up.
 */
#include "Accelerometer.h"

#include "Event.h"
#include "Roster.h"

namespace engine {
namespace {

struct Entry {
    const void* owner;
    double interval;
    double sinceLast;
    AccelerometerListener fn;
};

struct State {
    Roster<Entry> listeners;
    double x = 0, y = 0, z = 0;
    bool supported = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool Accelerometer::IsSupported() {
    return S().supported;
}

void Accelerometer::AddListener(const void* owner, double intervalMs, AccelerometerListener fn) {
    RemoveListener(owner);
    // A zero or negative interval becomes 1 ms, and the count starts at 0, so the first delivery
    // waits a full interval.
    S().listeners.Add({owner, intervalMs > 0 ? intervalMs : 1, 0, std::move(fn)});
}

void Accelerometer::RemoveListener(const void* owner) {
    S().listeners.RemoveIf([&](const Entry& e) { return e.owner == owner; });
}

int Accelerometer::ListenerCount() {
    return S().listeners.Count();
}

void Accelerometer::SetReading(double x, double y, double z) {
    S().x = x;
    S().y = y;
    S().z = z;
}

void Accelerometer::GetReading(double& x, double& y, double& z) {
    x = S().x;
    y = S().y;
    z = S().z;
}

void Accelerometer::Advance(double ms) {
    State& s = S();
    DispatchScope scope;
    s.listeners.Pass([&](Entry& e) {
        e.sinceLast += ms;
        // The tiny allowance keeps rounding in the summed steps from putting a delivery off by a
        // frame.
        if (e.sinceLast + 1e-9 < e.interval) return;
        e.sinceLast -= e.interval;
        // The remainder carries over (interval 40, steps of 33: 66 delivers and leaves 26), but a
        // backlog beyond one interval is dropped (interval 10: 33 leaves 23, so 0).
        if (e.sinceLast > e.interval) e.sinceLast = 0;
        e.fn(s.x, s.y, s.z);
    });
}

void Accelerometer::Reset() {
    // The supported flag survives a reset.
    S().listeners.Clear();
    S().x = S().y = S().z = 0;
}

namespace backend {
void SetAccelerometerSupported(bool v) {
    S().supported = v;
}
}  // namespace backend

}  // namespace engine
