#pragma once
// Base of the retained display tree: transform, opacity, visibility, touch flag, bounds.
#include <memory>
#include <string>

#include "Event.h"
#include "Geometry.h"

namespace engine {

class DisplayObjectContainer;
class Stage;
class RenderSupport;

class DisplayObject : public EventDispatcher {
  public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return _x; }
    double y() const { return _y; }
    void SetX(double v) { SetPosition(v, _y); }
    void SetY(double v) { SetPosition(_x, v); }
    void SetPosition(double px, double py) {
        if (px == _x && py == _y) return;
        _x = px;
        _y = py;
        Changed();
    }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void SetScaleX(double v) { SetScale(v, _scaleY); }
    void SetScaleY(double v) { SetScale(_scaleX, v); }
    void SetScale(double sx, double sy) {
        if (sx == _scaleX && sy == _scaleY) return;
        _scaleX = sx;
        _scaleY = sy;
        Changed();
    }
    // Radians, kept within -pi .. pi.
    double rotation() const { return _rotation; }
    void SetRotation(double radians);
    // Opacity as a 64-bit real, kept within 0 .. 1.
    double alpha() const { return _alpha; }
    void SetAlpha(double v);
    bool visible() const { return _visible; }
    void SetVisible(bool v);
    bool touchable() const { return _touchable; }
    void SetTouchable(bool v) { _touchable = v; }
    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    // Extent in the parent's space, transform included; for a container, of all its children,
    // hidden ones included.
    double width() const;
    double height() const;
    // Scales the object to the given extent; a size at or below 0 becomes 0 and stays 0 under
    // further shrinking.
    void SetWidth(double v);
    void SetHeight(double v);

    // Bounds in the space of targetSpace (nullptr: the stage's, that is, screen space).
    Rect GetBounds(const DisplayObject* targetSpace) const;
    Matrix TransformationMatrix() const;
    Matrix GetTransformationMatrix(const DisplayObject* targetSpace) const;
    Point LocalToGlobal(Point p) const;
    Point GlobalToLocal(Point p) const;

    DisplayObjectContainer* parent() const { return _parent; }
    // The stage when this object is in the displayed tree, else nullptr.
    Stage* stage() const;
    bool IsDisposed() const { return disposed; }

    // Disposal is idempotent: a child is first taken out of its container (which hands it to
    // the deferred destruction), then listeners go, the subtree is disposed, and the object is
    // marked so that weak references to it read as empty. An object being disposed goes into no
    // container and takes no children, whatever its removal notice's listeners do; it is not
    // freed before Dispose returns.
    void Dispose();

    // Topmost object under a point in local coordinates (touch rules: visible and touchable).
    virtual DisplayObject* HitTest(Point local, bool forTouch);
    // Bounds of the object's own content in its local space.
    virtual Rect LocalBounds() const { return {}; }
    virtual void Render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha);

    // Weak handle: reads nullptr once the object is disposed or destroyed.
    std::shared_ptr<DisplayObject*> WeakHandle() const;

  protected:
    EventDispatcher* BubbleParent() const override;
    // What a kind of object lets go of when it is disposed (children, the clock).
    virtual void OnDispose() {}
    // Something this object draws changed: if it is shown on the stage, the next frame redraws.
    void Changed() const;
    // The same for a change of this object's own visibility or opacity.
    void ShownChanged() const;

  private:
    friend class DisplayObjectContainer;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true, _touchable = true;
    bool disposed = false;
    bool disposing = false;  // Dispose is on the stack: a listener it runs cannot re-enter it
    // Its ADDED_TO_STAGE notice was sent and no REMOVED_FROM_STAGE since: each removal from the
    // stage notices it once, however the notices' listeners nest further removals.
    bool noticedOnStage = false;
    // Counts the times it was put in a container: a removal whose notice's listener put it
    // somewhere anew, even back where it was, leaves it there.
    unsigned placements = 0;
    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    mutable std::shared_ptr<DisplayObject*> weak;
};

}  // namespace engine
