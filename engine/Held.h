#pragma once
// The one owner of a display object whether or not it is in the tree at the moment: it can be
// put into a container, taken out without disposal, and is disposed when the holder lets go.
#include <memory>
#include <utility>

#include "DisplayObjectContainer.h"

namespace engine {

namespace detail {
// Stops the program with a message: the object behind a holder was used after it went.
[[noreturn]] void HeldIsEmpty();
}  // namespace detail

template <class T>
class Held {
  public:
    Held() = default;
    explicit Held(std::unique_ptr<T> object) { Reset(std::move(object)); }
    template <class... A>
    static Held Make(A&&... args) {
        return Held(std::make_unique<T>(std::forward<A>(args)...));
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Held(Held&& o) noexcept : raw(o.raw), weak(std::move(o.weak)), slot(std::move(o.slot)) {
        o.raw = nullptr;
    }
    Held& operator=(Held&& o) noexcept {
        if (this != &o) {
            Reset();
            raw = o.raw;
            weak = std::move(o.weak);
            slot = std::move(o.slot);
            o.raw = nullptr;
        }
        return *this;
    }
    ~Held() { Reset(); }

    // nullptr once the object was disposed (by this holder or by a container it was in).
    T* get() const { return (weak && *weak) ? raw : nullptr; }
    // The object itself; using a holder whose object is gone stops the program.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* obj = get();
        if (!obj) detail::HeldIsEmpty();
        return *obj;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool InTree() const { return get() && !slot->owned; }

    // Moves the object into parent on top (or at index); already in a container: moved. A
    // listener of its removal notice that puts it somewhere else has the last word: it stays
    // there. The object handed back is still there when this returns; if a notice's listener
    // disposed it meanwhile, it says so (IsDisposed) and is in no container. A parent that is
    // the object or lies inside it is refused (one line on stderr), and nothing changes.
    T& AddTo(DisplayObjectContainer& parent) { return AddToAt(parent, -1); }
    T& AddToAt(DisplayObjectContainer& parent, int index) {
        T& obj = **this;
        KeepAliveScope keep;
        if (parent.WouldLoop(obj)) return obj;
        const std::shared_ptr<Slot> s = slot;  // a listener may move this holder meanwhile
        if (!s->owned) Detach();
        if (!s->owned) return obj;
        int at = index < 0 ? parent.numChildren() : index;
        parent.AddChildAt(std::move(s->owned), at);
        return obj;
    }
    // Takes the object out of its container without disposal; the holder owns it again, this one
    // or the one a listener of the notice moved it to.
    void Detach() {
        T* obj = get();
        if (!obj || slot->owned || !obj->parent()) return;
        const std::shared_ptr<Slot> s = slot;
        Owned<DisplayObject> back = obj->parent()->RemoveChild(*obj);
        if (back) s->owned.reset(static_cast<T*>(back.release()));
    }
    // Disposes the object now, in the tree or not (a container hands it to the deferred
    // destruction); it is freed once the dispatch in progress is over.
    void Reset() {
        // A listener may move, refill or destroy this holder meanwhile: once it ran, only the
        // slot is touched. This holder reads empty anyway: its object is disposed.
        const std::shared_ptr<Slot> s = slot;
        if (T* obj = get()) obj->Dispose();
        if (s) s->Release();
    }
    void Reset(std::unique_ptr<T> object) {
        Reset();
        raw = object.get();
        weak = raw ? raw->WeakHandle() : nullptr;
        slot = raw ? std::make_shared<Slot>(std::move(object)) : nullptr;
    }

  private:
    // Where a holder keeps its object while the object is out of the tree, shared with a call of
    // the holder's own in progress: a listener that moves the holder meanwhile moves what the
    // call takes back too. One no holder has any more disposes what it kept before letting go.
    struct Slot {
        explicit Slot(std::unique_ptr<T> object) : owned(std::move(object)) {}
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot() { Release(); }
        void Release() {
            if (!owned) return;
            owned->Dispose();
            DeferDelete(std::move(owned));
        }
        std::unique_ptr<T> owned;
    };
    T* raw = nullptr;
    std::shared_ptr<DisplayObject*> weak;
    std::shared_ptr<Slot> slot;
};

}  // namespace engine
