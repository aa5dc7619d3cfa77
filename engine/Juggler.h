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
    // Objects added during a pass move from the next one; removed ones, or all of them after
    // a Clear, are passed over at once.
    void AdvanceTime(double seconds);
    void Clear();

  private:
    // Removal marks (nullptr); the marks are swept when no pass runs.
    void Sweep();
    std::vector<Animatable*> objects;
    bool advancing = false;
};

}  // namespace engine
