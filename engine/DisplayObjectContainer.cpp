#include "DisplayObjectContainer.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>

#include "Stage.h"

namespace engine {

namespace {

// The object and its subtree, parents before children, as weak handles: a listener of a notice
// may change the subtree or let any of it go.
std::vector<std::shared_ptr<DisplayObject*>> Subtree(DisplayObject& root) {
    std::vector<std::shared_ptr<DisplayObject*>> out;
    std::vector<DisplayObject*> stack{&root};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        out.push_back(o->WeakHandle());
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = c->numChildren() - 1; i >= 0; --i) stack.push_back(c->GetChildAt(i));
    }
    return out;
}

// o is root or lies within it.
bool Within(const DisplayObject& o, const DisplayObject& root) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// ADDED_TO_STAGE notices sent so far: a removal walk sees by it that a listener put a newcomer
// on the stage meanwhile.
uint64_t addedNotices = 0;

}  // namespace

void DisplayObjectContainer::NoticeAdded(DisplayObject& root) {
    DispatchScope scope;
    // Each object that is on the stage at its turn and has not been told so yet.
    for (auto& t : Subtree(root)) {
        DisplayObject* o = *t;
        if (!o || o->noticedOnStage || !o->stage()) continue;
        o->noticedOnStage = true;
        ++addedNotices;
        Event e(Event::ADDED_TO_STAGE);
        o->DispatchEvent(e);
    }
}

bool DisplayObjectContainer::NoticeRemoved(DisplayObject& root) {
    DispatchScope scope;
    const unsigned placement = root.placements;
    auto leaving = [&] { return root._parent == this && root.placements == placement; };
    // Each object still leaving with root at its turn and told of the stage: a removal that a
    // listener starts meanwhile tells those it takes, and they are not told twice. A listener
    // may put newcomers into the subtree, or put back what was told already: they were told
    // they arrived, so the walk goes again until it finds none it has not told it left.
    uint64_t walked;
    do {
        walked = addedNotices;
        for (auto& t : Subtree(root)) {
            DisplayObject* o = *t;
            if (!o || !o->noticedOnStage || !leaving() || !Within(*o, root)) continue;
            o->noticedOnStage = false;
            Event e(Event::REMOVED_FROM_STAGE);
            o->DispatchEvent(e);
        }
    } while (walked != addedNotices && leaving());
    return leaving();
}

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children) c->_parent = nullptr;
}

bool DisplayObjectContainer::WouldLoop(const DisplayObject& child) const {
    if (!Within(*this, child)) return false;
    std::fprintf(stderr, "engine: a container cannot go into %s; it stays where it was\n",
                 &child == this ? "itself" : "one of its own descendants");
    return true;
}

void DisplayObjectContainer::AddChildAtImpl(std::unique_ptr<DisplayObject> child, int index) {
    assert(child && !child->parent() && !Within(*this, *child));
    KeepAliveScope keep;  // the caller is handed the child back, whatever the notice does to it
    // A container that is going or gone takes no children, and an object that is going goes
    // nowhere: neither would ever be shown or disposed again.
    if (disposed || disposing || child->disposed || child->disposing) {
        child->Dispose();
        DeferDelete(std::move(child));
        return;
    }
    index = std::clamp(index, 0, numChildren());
    DisplayObject* raw = child.get();
    raw->_parent = this;
    ++raw->placements;
    children.insert(children.begin() + index, std::move(child));
    raw->Changed();
    if (stage()) NoticeAdded(*raw);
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
    // A listener of the notice may have removed it already, or put it somewhere anew: then the
    // listener has the last word.
    if (stage() && !NoticeRemoved(*raw)) return nullptr;
    auto it = std::find_if(children.begin(), children.end(),
                           [&](const std::unique_ptr<DisplayObject>& c) { return c.get() == raw; });
    assert(it != children.end());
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
    // The children there now, last first; what a listener adds meanwhile stays.
    for (auto& c : ChildHandles(true))
        if (*c && (*c)->_parent == this) RemoveChildAndDispose(**c);
}

std::vector<std::shared_ptr<DisplayObject*>> DisplayObjectContainer::ChildHandles(
    bool lastFirst) const {
    std::vector<std::shared_ptr<DisplayObject*>> out;
    out.reserve(children.size());
    for (auto& c : children) out.push_back(c->WeakHandle());
    if (lastFirst) std::reverse(out.begin(), out.end());
    return out;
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
    return Within(object, *this);
}

void DisplayObjectContainer::OnDispose() {
    // The children stay with this container: it is disposed already, so none of them leaves.
    // Their disposal may run listeners that change the list; each one still here at its turn
    // goes, and none can be added.
    for (auto& c : ChildHandles(false))
        if (*c && (*c)->_parent == this) (*c)->Dispose();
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
