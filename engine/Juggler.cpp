/*
 * Steps registered animations in the order added, through pointers it does not own. Removal during
 * a pass only nulls the entry, so indexes stay valid until the pass ends and sweeps.
 */
#include "Juggler.h"

#include <algorithm>

#include "Event.h"

namespace engine {

Animatable::~Animatable() {
    Juggler::Shared().Remove(*this);
}

Juggler& Juggler::Shared() {
    static Juggler juggler;
    return juggler;
}

void Juggler::Add(Animatable& object) {
    if (!Contains(object)) objects.push_back(&object);
}

void Juggler::Remove(Animatable& object) {
    for (auto& o : objects)
        if (o == &object) o = nullptr;
    Sweep();
}

bool Juggler::Contains(const Animatable& object) const {
    return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

int Juggler::Count() const {
    return static_cast<int>(
        std::count_if(objects.begin(), objects.end(), [](Animatable* a) { return a != nullptr; }));
}

void Juggler::AdvanceTime(double seconds) {
    if (advancing) return;
    DispatchScope scope;
    advancing = true;
    const size_t n = objects.size();
    // Goes by index because an Add inside a call may reallocate the vector; with n = 3, a fourth
    // entry waits for the next pass.
    for (size_t i = 0; i < n; ++i)
        if (Animatable* a = objects[i]) a->AdvanceTime(seconds);
    advancing = false;
    Sweep();
}

void Juggler::Clear() {
    for (auto& o : objects) o = nullptr;
    Sweep();
}

void Juggler::Sweep() {
    if (!advancing) std::erase(objects, nullptr);
}

}  // namespace engine
