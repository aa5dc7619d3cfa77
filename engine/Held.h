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
    Held(Held&& o) noexcept : raw(o.raw), weak(std::move(o.weak)), owned(std::move(o.owned)) {
        o.raw = nullptr;
    }
    Held& operator=(Held&& o) noexcept {
        if (this != &o) {
            Reset();
            raw = o.raw;
            weak = std::move(o.weak);
            owned = std::move(o.owned);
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
    bool InTree() const { return get() && !owned; }

    // Moves the object into parent on top (or at index); already in a container: moved. A
    // listener of its removal notice that puts it somewhere else has the last word: it stays
    // there. The object handed back is still there when this returns; if a notice's listener
    // disposed it meanwhile, it says so (IsDisposed) and is in no container.
    T& AddTo(DisplayObjectContainer& parent) { return AddToAt(parent, -1); }
    T& AddToAt(DisplayObjectContainer& parent, int index) {
        T& obj = **this;
        KeepAliveScope keep;
        if (!owned) Detach();
        if (!owned) return obj;
        int at = index < 0 ? parent.numChildren() : index;
        parent.AddChildAt(std::move(owned), at);
        return obj;
    }
    // Takes the object out of its container without disposal; this holder owns it again.
    void Detach() {
        T* obj = get();
        if (!obj || owned || !obj->parent()) return;
        Owned<DisplayObject> back = obj->parent()->RemoveChild(*obj);
        owned.reset(static_cast<T*>(back.release()));
    }
    // Disposes the object now, in the tree or not (a container hands it to the deferred
    // destruction); it is freed once the dispatch in progress is over.
    void Reset() {
        if (T* obj = get()) obj->Dispose();
        if (owned) DeferDelete(std::move(owned));
        weak.reset();
        raw = nullptr;
    }
    void Reset(std::unique_ptr<T> object) {
        Reset();
        raw = object.get();
        weak = raw ? raw->WeakHandle() : nullptr;
        owned = std::move(object);
    }

  private:
    T* raw = nullptr;
    std::shared_ptr<DisplayObject*> weak;
    std::unique_ptr<T> owned;
};

}  // namespace engine
