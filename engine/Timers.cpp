#include "Timers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "DisplayObject.h"
#include "Event.h"

namespace engine {
namespace {

struct Pending {
    double due;
    std::function<void()> fn;
};

struct State {
    double now = 0;
    TimerId next = 1;
    // Ordered by (due time, creation), so equal due times fire in the order they were set.
    std::map<std::pair<double, TimerId>, std::function<void()>> queue;
    std::map<TimerId, double> dueOf;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

TimerId Timers::After(double ms, std::function<void()> fn) {
    State& s = S();
    TimerId id = s.next++;
    double due = s.now + (ms > 0 ? ms : 0);
    s.queue.emplace(std::make_pair(due, id), std::move(fn));
    s.dueOf[id] = due;
    return id;
}

void Timers::Cancel(TimerId id) {
    State& s = S();
    auto it = s.dueOf.find(id);
    if (it == s.dueOf.end()) return;
    s.queue.erase({it->second, id});
    s.dueOf.erase(it);
}

void Timers::Advance(double ms) {
    DispatchScope scope;
    State& s = S();
    const double target = s.now + ms;
    // Only timers set before this pass fire in it: one set by a callback, even with no delay,
    // waits for the next pass instead of firing again and again in this one.
    const TimerId setBefore = s.next;
    for (;;) {
        auto it = s.queue.begin();
        // A small tolerance keeps 15 frames of 1000/30 ms from falling short of 500 ms.
        while (it != s.queue.end() && it->first.first <= target + 1e-9 &&
               it->first.second >= setBefore)
            ++it;
        if (it == s.queue.end() || it->first.first > target + 1e-9) break;
        const TimerId id = it->first.second;
        s.now = std::max(s.now, it->first.first);
        std::function<void()> fn = std::move(it->second);
        s.queue.erase(it);
        s.dueOf.erase(id);
        fn();
    }
    s.now = target;
}

double Timers::Now() {
    return S().now;
}
int Timers::Pending() {
    return static_cast<int>(S().queue.size());
}

Timer::Timer(const DisplayObject& owner) : owner(owner.WeakHandle()) {
}

void Timer::Start(double ms, std::function<void()> fn) {
    Cancel();
    if (owner && !*owner) return;
    id = Timers::After(ms, [this, fn = std::move(fn)] {
        id = 0;
        // Its owner was disposed earlier in this pass, and is freed only once the pass is over.
        if (owner && !*owner) return;
        fn();
    });
}

void Timer::Cancel() {
    Timers::Cancel(id);
    id = 0;
}

void Timers::Reset() {
    State& s = S();
    s.queue.clear();
    s.dueOf.clear();
    s.now = 0;
}

}  // namespace engine
