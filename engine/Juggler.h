#pragma once
// The shared animation clock: advances every animation added to it, once per frame.
#include <vector>

namespace engine {

class Animatable {
  public:
    virtual ~Animatable();
    virtual void AdvanceTime(double seconds) = 0;
};

class Juggler {
  public:
    static Juggler& Shared();

    // Adding twice changes nothing; removing one that is not on it does nothing.
    void Add(Animatable& object);
    void Remove(Animatable& object);
    bool Contains(const Animatable& object) const;
    int Count() const;
    void AdvanceTime(double seconds);
    void Clear();

  private:
    std::vector<Animatable*> objects;  // nullptr marks a removal during a pass
};

}  // namespace engine
