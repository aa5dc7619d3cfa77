/*
 * Holds the state and geometry shared by the nodes of the display tree. Setters store a value and,
 * if it differs, call Changed or ShownChanged, which climb the parent links and mark the Stage for
 * redraw only if no ancestor is hidden. Bounds and point conversions derive from matrices
 * multiplied up the same links, so nothing is cached. Dispose takes the object out of its
 * container, then clears its listeners and weak handle.
 */
#include "DisplayObject.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "DisplayObjectContainer.h"
#include "Stage.h"

namespace engine {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (weak) *weak = nullptr;
}

void DisplayObject::SetRotation(double radians) {
    constexpr double pi = std::numbers::pi;
    while (radians < -pi) radians += 2 * pi;
    while (radians > pi) radians -= 2 * pi;
    // Compared after wrapping, so a full extra turn counts as no change: 3*pi/2 is stored as
    // -pi/2.
    if (radians == _rotation) return;
    _rotation = radians;
    Changed();
}

void DisplayObject::SetAlpha(double v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (v == _alpha) return;
    // A fade to 0 must still redraw to erase the object, yet Changed would see the new alpha of 0
    // and stay silent.
    const bool wasShown = _alpha > 0;
    _alpha = v;
    if (_visible && (wasShown || v > 0)) ShownChanged();
}

void DisplayObject::SetVisible(bool v) {
    if (v == _visible) return;
    _visible = v;
    if (_alpha > 0) ShownChanged();
}

void DisplayObject::Changed() const {
    if (_visible && _alpha > 0) ShownChanged();
}

void DisplayObject::ShownChanged() const {
    const DisplayObject* o = this;
    // Tests only ancestors, since the object itself may just have been hidden.
    for (; o->_parent; o = o->_parent)
        if (!o->_parent->_visible || o->_parent->_alpha <= 0) return;
    if (const auto* st = dynamic_cast<const Stage*>(o)) st->MarkChanged();
}

double DisplayObject::width() const {
    return GetBounds(parent()).width;
}
double DisplayObject::height() const {
    return GetBounds(parent()).height;
}

void DisplayObject::SetWidth(double v) {
    if (v <= 0) {
        SetScaleX(0);
        return;
    }
    // At scale 0 the measured width is 0 and gives no ratio, so it is measured at scale 1.
    if (_scaleX == 0) {
        _scaleX = 1;
        Changed();
    }
    double actual = width();
    // Width 50 at scale 0.5, asked for 100, gives 100 / 50 * 0.5 = 1.
    if (actual > 0) SetScaleX(v / actual * _scaleX);
}

void DisplayObject::SetHeight(double v) {
    if (v <= 0) {
        SetScaleY(0);
        return;
    }
    if (_scaleY == 0) {
        _scaleY = 1;
        Changed();
    }
    double actual = height();
    if (actual > 0) SetScaleY(v / actual * _scaleY);
}

Matrix DisplayObject::TransformationMatrix() const {
    return Matrix::Compose(_x, _y, _scaleX, _scaleY, _rotation);
}

Matrix DisplayObject::GetTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix{};
    // This object's space up to the root.
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parent()) {
        // Stops before the target's own transform: its children's coordinates are already in its
        // space.
        if (o == targetSpace) return toRoot;
        toRoot = o->TransformationMatrix() * toRoot;
    }
    if (!targetSpace) return toRoot;
    Matrix targetToRoot;
    for (const DisplayObject* o = targetSpace; o; o = o->parent())
        targetToRoot = o->TransformationMatrix() * targetToRoot;
    Matrix inv;
    // A target flattened to scale 0 has no inverse; the result then stays in root space.
    if (!targetToRoot.Invert(inv)) return toRoot;
    return inv * toRoot;
}

Rect DisplayObject::GetBounds(const DisplayObject* targetSpace) const {
    Rect local = LocalBounds();
    Matrix m = GetTransformationMatrix(targetSpace);
    return m.TransformRect(local);
}

Point DisplayObject::LocalToGlobal(Point p) const {
    return GetTransformationMatrix(nullptr).Apply(p.x, p.y);
}

Point DisplayObject::GlobalToLocal(Point p) const {
    Matrix inv;
    if (!GetTransformationMatrix(nullptr).Invert(inv)) return {0, 0};
    return inv.Apply(p.x, p.y);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent()) o = o->parent();
    return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

void DisplayObject::Dispose() {
    if (disposed || disposing) return;
    KeepAliveScope keep;  // whatever the listeners below let go of, this object is freed later
    disposing = true;
    // A child of a live container leaves it first, with its removal notice; a listener that
    // puts it elsewhere meanwhile finds it refused, so it ends up in no container. A disposed
    // container keeps its children, disposed with it.
    if (_parent && !_parent->IsDisposed()) {
        // Dropping this owner only queues the deletion, and the open scope holds that back until
        // Dispose returns.
        Owned<DisplayObject> out = _parent->RemoveChild(*this);
    }
    assert(!_parent || _parent->IsDisposed());
    // Set before OnDispose, so children see a disposed parent and stay in it.
    disposed = true;
    OnDispose();
    RemoveEventListeners();
    if (weak) *weak = nullptr;
    disposing = false;
}

DisplayObject* DisplayObject::HitTest(Point local, bool forTouch) {
    if (forTouch && (!_visible || !_touchable)) return nullptr;
    Rect b = LocalBounds();
    return b.Contains(local.x, local.y) ? this : nullptr;
}

void DisplayObject::Render(RenderSupport&, const Matrix&, double) {
}

std::shared_ptr<DisplayObject*> DisplayObject::WeakHandle() const {
    // Created on first request and shared afterwards; one first requested after disposal starts
    // out null.
    if (!weak)
        weak =
            std::make_shared<DisplayObject*>(disposed ? nullptr : const_cast<DisplayObject*>(this));
    return weak;
}

EventDispatcher* DisplayObject::BubbleParent() const {
    return _parent;
}

}  // namespace engine
