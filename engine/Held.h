#pragma once
// The one owner of a display object whether or not it is in the tree at the moment: it can be
// put into a container, taken out without disposal, and is disposed when the holder lets go.
#include <memory>
#include <utility>

#include "DisplayObjectContainer.h"

namespace engine {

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
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool InTree() const { return get() && !owned; }

    // Moves the object into parent on top (or at index); already in a container: moved.
    T& AddTo(DisplayObjectContainer& parent) { return AddToAt(parent, -1); }
    T& AddToAt(DisplayObjectContainer& parent, int index) {
        T* obj = get();
        if (!owned) Detach();
        int at = index < 0 ? parent.numChildren() : index;
        parent.AddChildAt(std::move(owned), at);
        return *obj;
    }
    // Takes the object out of its container without disposal; this holder owns it again.
    void Detach() {
        T* obj = get();
        if (!obj || owned || !obj->parent()) return;
        std::unique_ptr<DisplayObject> back = obj->parent()->RemoveChild(*obj);
        owned.reset(static_cast<T*>(back.release()));
    }
    // Disposes the object now (freed between events), in the tree or not.
    void Reset() {
        T* obj = get();
        if (obj) {
            if (owned) {
                owned->Dispose();
                DeferDelete(std::move(owned));
            } else if (obj->parent()) {
                obj->parent()->RemoveChildAndDispose(*obj);
            }
        } else if (owned) {
            DeferDelete(std::move(owned));
        }
        owned.reset();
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
