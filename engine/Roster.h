#pragma once
// A list of entries walked while the code each entry runs may add and take back entries: a
// pass reaches those present when it began and still present at their turn; one added during
// the pass waits for the next, one taken back does not run. Every list the engine walks while
// listeners run is one of these.
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class E>
class Roster {
  public:
    E& Add(E entry) {
        list.push_back(std::make_shared<Slot>(Slot{std::move(entry)}));
        return list.back()->entry;
    }
    // Takes back every entry for which pred holds; true when there was one.
    template <class P>
    bool RemoveIf(P&& pred) {
        bool any = false;
        for (auto& s : list) {
            if (pred(s->entry)) {
                s->alive = false;
                any = true;
            }
        }
        if (any) std::erase_if(list, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
        return any;
    }
    void Clear() {
        for (auto& s : list) s->alive = false;
        list.clear();
    }
    int Count() const { return static_cast<int>(list.size()); }
    template <class P>
    bool Any(P&& pred) const {
        for (auto& s : list)
            if (pred(s->entry)) return true;
        return false;
    }
    template <class P>
    int CountIf(P&& pred) const {
        int n = 0;
        for (auto& s : list) n += pred(s->entry) ? 1 : 0;
        return n;
    }
    // Calls fn with each entry of the pass; an entry stays whole while its own code runs, even
    // when that code takes it back.
    template <class F>
    void Pass(F&& fn) {
        if (list.empty()) return;
        const std::vector<std::shared_ptr<Slot>> snapshot = list;
        for (const auto& s : snapshot)
            if (s->alive) fn(s->entry);
    }

  private:
    struct Slot {
        E entry;
        bool alive = true;
    };
    std::vector<std::shared_ptr<Slot>> list;
};

}  // namespace engine
