#include "Accelerometer.h"

#include <algorithm>
#include <vector>

#include "Event.h"

namespace engine {
namespace {

struct Entry {
    const void* owner;
    double interval;
    double sinceLast;
    AccelerometerListener fn;
};

struct State {
    std::vector<Entry> listeners;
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
    S().listeners.push_back({owner, intervalMs > 0 ? intervalMs : 1, 0, std::move(fn)});
}

void Accelerometer::RemoveListener(const void* owner) {
    std::erase_if(S().listeners, [&](const Entry& e) { return e.owner == owner; });
}

int Accelerometer::ListenerCount() {
    return static_cast<int>(S().listeners.size());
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
    // Copy: a listener may remove itself or others.
    std::vector<const void*> owners;
    for (auto& e : s.listeners) owners.push_back(e.owner);
    for (const void* owner : owners) {
        auto it = std::find_if(s.listeners.begin(), s.listeners.end(),
                               [&](const Entry& e) { return e.owner == owner; });
        if (it == s.listeners.end()) continue;
        it->sinceLast += ms;
        if (it->sinceLast + 1e-9 < it->interval) continue;
        it->sinceLast -= it->interval;
        if (it->sinceLast > it->interval) it->sinceLast = 0;
        AccelerometerListener fn = it->fn;
        fn(s.x, s.y, s.z);
    }
}

void Accelerometer::Reset() {
    S().listeners.clear();
    S().x = S().y = S().z = 0;
}

namespace backend {
void SetAccelerometerSupported(bool v) {
    S().supported = v;
}
}  // namespace backend

}  // namespace engine
