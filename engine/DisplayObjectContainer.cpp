#include "DisplayObjectContainer.h"

#include <algorithm>
#include <cassert>

#include "Stage.h"

namespace engine {

void BroadcastStageEvent(DisplayObject& root, std::string_view type) {
    DispatchScope scope;
    // Collect first: a listener may change the subtree.
    std::vector<std::shared_ptr<DisplayObject*>> targets;
    std::vector<DisplayObject*> stack{&root};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        targets.push_back(o->WeakHandle());
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = c->numChildren() - 1; i >= 0; --i) stack.push_back(c->GetChildAt(i));
    }
    for (auto& t : targets) {
        if (!*t) continue;
        Event e(type);
        (*t)->DispatchEvent(e);
    }
}

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children) c->_parent = nullptr;
}

void DisplayObjectContainer::AddChildAtImpl(std::unique_ptr<DisplayObject> child, int index) {
    assert(child && !child->parent());
    index = std::clamp(index, 0, numChildren());
    DisplayObject* raw = child.get();
    raw->_parent = this;
    children.insert(children.begin() + index, std::move(child));
    raw->Changed();
    if (stage()) BroadcastStageEvent(*raw, Event::ADDED_TO_STAGE);
}

Owned<DisplayObject> DisplayObjectContainer::RemoveChild(DisplayObject& child) {
    int i = GetChildIndex(child);
    if (i < 0) return nullptr;
    return RemoveChildAt(i);
}

Owned<DisplayObject> DisplayObjectContainer::RemoveChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DispatchScope scope;  // what the notice's listeners let go of outlives this call
    DisplayObject* raw = children[index].get();
    // A listener of the notice may remove it again (disposing it, moving it): that removal
    // sends no second notice; nor does one out of a container whose own notice reached it.
    bool noticed = raw->leaving;
    for (const DisplayObject* o = this; o && !noticed; o = o->parent()) noticed = o->leaving;
    if (!noticed && stage()) {
        raw->leaving = true;
        BroadcastStageEvent(*raw, Event::REMOVED_FROM_STAGE);
        raw->leaving = false;
    }
    // The listener may have moved it; find it again.
    auto it = std::find_if(children.begin(), children.end(),
                           [&](const std::unique_ptr<DisplayObject>& c) { return c.get() == raw; });
    if (it == children.end()) return nullptr;
    raw->Changed();
    Owned<DisplayObject> out(it->release());
    children.erase(it);
    out->_parent = nullptr;
    return out;
}

// One removal path: out of the tree (with its stage notice), disposed, destroyed once the
// dispatch in progress is over.
void DisplayObjectContainer::RemoveChildAndDispose(DisplayObject& child) {
    Owned<DisplayObject> out = RemoveChild(child);
    if (out) out->Dispose();
}

void DisplayObjectContainer::RemoveAndDisposeChildren() {
    while (!children.empty()) RemoveChildAndDispose(*children.back());
}

DisplayObject* DisplayObjectContainer::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children[index].get();
}

int DisplayObjectContainer::GetChildIndex(const DisplayObject& child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children[i].get() == &child) return i;
    return -1;
}

void DisplayObjectContainer::SetChildIndex(DisplayObject& child, int index) {
    int from = GetChildIndex(child);
    if (from < 0) return;
    std::unique_ptr<DisplayObject> c = std::move(children[from]);
    children.erase(children.begin() + from);
    index = std::clamp(index, 0, numChildren());
    children.insert(children.begin() + index, std::move(c));
    if (index != from) Changed();
}

void DisplayObjectContainer::SwapChildren(DisplayObject& a, DisplayObject& b) {
    SwapChildrenAt(GetChildIndex(a), GetChildIndex(b));
}

void DisplayObjectContainer::SwapChildrenAt(int i, int j) {
    if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren() || i == j) return;
    std::swap(children[i], children[j]);
    Changed();
}

bool DisplayObjectContainer::Contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::OnDispose() {
    // The children stay with this container: it is disposed already, so none of them leaves.
    for (auto& c : children) c->Dispose();
}

DisplayObject* DisplayObjectContainer::HitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children[i].get();
        Matrix inv;
        if (!c->TransformationMatrix().Invert(inv)) continue;
        if (DisplayObject* hit = c->HitTest(inv.Apply(local.x, local.y), forTouch)) return hit;
    }
    return nullptr;
}

Rect DisplayObjectContainer::LocalBounds() const {
    if (children.empty()) return {};
    bool first = true;
    Rect out;
    for (auto& c : children) {
        Rect b = c->TransformationMatrix().TransformRect(c->LocalBounds());
        out = first ? b : out.Union(b);
        first = false;
    }
    return out;
}

void DisplayObjectContainer::Render(RenderSupport& support, const Matrix& parentMatrix,
                                    double parentAlpha) {
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0) return;
    Matrix m = parentMatrix * TransformationMatrix();
    for (auto& c : children) c->Render(support, m, a);
}

DisplayObject* Stage::HitTest(Point local, bool forTouch) {
    DisplayObject* hit = DisplayObjectContainer::HitTest(local, forTouch);
    return hit ? hit : this;
}

}  // namespace engine
