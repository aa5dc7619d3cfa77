#pragma once
// A display object with ordered children that it owns.
#include <memory>
#include <vector>

#include "DisplayObject.h"

namespace engine {

class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Adds on top and hands back the child, still there when this returns even if a listener of
    // its notice let it go. A container disposed or being disposed takes no children, nor is an
    // object that is disposed or being disposed put in one: such a child is disposed and let go
    // of. A child that is this container or holds it is refused with one line on stderr: it stays
    // with the caller and nothing changes.
    template <class T, class D>
    T& AddChild(std::unique_ptr<T, D>&& child) {
        return AddChildAt(std::move(child), numChildren());
    }
    template <class T, class D>
    T& AddChildAt(std::unique_ptr<T, D>&& child, int index) {
        T& ref = *child;
        if (WouldLoop(ref)) return ref;
        AddChildAtImpl(std::unique_ptr<DisplayObject>(child.release()), index);
        return ref;
    }

    // Takes a child out without disposal and hands its ownership back; nullptr when not a child.
    // Dropping the owner inside a dispatch destroys the child only once the dispatch is over.
    [[nodiscard]] Owned<DisplayObject> RemoveChild(DisplayObject& child);
    [[nodiscard]] Owned<DisplayObject> RemoveChildAt(int index);
    // Takes a child out and disposes it with its subtree; not a child: nothing.
    void RemoveChildAndDispose(DisplayObject& child);
    void RemoveAndDisposeChildren();

    int numChildren() const { return static_cast<int>(children.size()); }
    DisplayObject* GetChildAt(int index) const;
    int GetChildIndex(const DisplayObject& child) const;
    void SetChildIndex(DisplayObject& child, int index);
    void SwapChildren(DisplayObject& a, DisplayObject& b);
    void SwapChildrenAt(int i, int j);
    // True for this object and any descendant.
    bool Contains(const DisplayObject& object) const;

    DisplayObject* HitTest(Point local, bool forTouch) override;
    Rect LocalBounds() const override;
    void Render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) override;

  protected:
    void OnDispose() override;

  private:
    template <class T>
    friend class Held;
    // True, after one line on stderr, when child is this container or one of its ancestors:
    // putting it here would make a loop of parents.
    bool WouldLoop(const DisplayObject& child) const;
    void AddChildAtImpl(std::unique_ptr<DisplayObject> child, int index);
    // ADDED_TO_STAGE to root, just put on the stage, and its subtree.
    static void NoticeAdded(DisplayObject& root);
    // REMOVED_FROM_STAGE to root, a child of this container about to leave the stage, and its
    // subtree, newcomers that listeners put in it meanwhile included; false when a listener took
    // root out or put it somewhere anew meanwhile.
    bool NoticeRemoved(DisplayObject& root);
    // Weak handles of the children, for a walk that runs listeners.
    std::vector<std::shared_ptr<DisplayObject*>> ChildHandles(bool lastFirst) const;
    std::vector<std::unique_ptr<DisplayObject>> children;
};

}  // namespace engine
