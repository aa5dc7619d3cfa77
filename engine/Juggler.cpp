#include "Juggler.h"

#include <algorithm>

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
    // Marked, not erased: a pass may be running.
    for (auto& o : objects)
        if (o == &object) o = nullptr;
}

bool Juggler::Contains(const Animatable& object) const {
    return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

int Juggler::Count() const {
    return static_cast<int>(
        std::count_if(objects.begin(), objects.end(), [](Animatable* a) { return a != nullptr; }));
}

void Juggler::AdvanceTime(double seconds) {
    size_t n = objects.size();  // objects added during the pass start next frame
    for (size_t i = 0; i < n; ++i)
        if (Animatable* a = objects[i]) a->AdvanceTime(seconds);
    std::erase(objects, nullptr);
}

void Juggler::Clear() {
    for (auto& o : objects) o = nullptr;
    std::erase(objects, nullptr);
}

}  // namespace engine
