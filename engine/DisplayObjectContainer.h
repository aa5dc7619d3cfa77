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

    // Adds on top and hands back the child.
    template <class T>
    T& AddChild(std::unique_ptr<T> child) {
        T& ref = *child;
        AddChildAtImpl(std::move(child), numChildren());
        return ref;
    }
    template <class T>
    T& AddChildAt(std::unique_ptr<T> child, int index) {
        T& ref = *child;
        AddChildAtImpl(std::move(child), index);
        return ref;
    }

    // Takes a child out without disposal and hands its ownership back; nullptr when not a child.
    [[nodiscard]] std::unique_ptr<DisplayObject> RemoveChild(DisplayObject& child);
    [[nodiscard]] std::unique_ptr<DisplayObject> RemoveChildAt(int index);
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

    void Dispose() override;
    DisplayObject* HitTest(Point local, bool forTouch) override;
    Rect LocalBounds() const override;
    void Render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) override;

  private:
    void AddChildAtImpl(std::unique_ptr<DisplayObject> child, int index);
    std::vector<std::unique_ptr<DisplayObject>> children;
};

// Sends ADDED_TO_STAGE or REMOVED_FROM_STAGE to an object and its whole subtree.
void BroadcastStageEvent(DisplayObject& root, std::string_view type);

}  // namespace engine
