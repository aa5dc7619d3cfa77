/*
 * Exercises the display tree without drawing: event bubbling, disposal, sizes, ownership through
 * Held, hit testing and stage notices. Each test builds a small tree of containers and boxes, acts
 * on it and reads back the tree's state. Disposal has two steps: an object leaves the tree at
 * once, then waits in a deferred queue shared by the tests until it is flushed, so tests that
 * dispose of objects flush before they end.
 */
#include <gtest/gtest.h>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/TouchEvent.h"

using namespace engine;

namespace {

// A picture of a given size without any texture behind it.
class Box : public DisplayObject {
  public:
    Box(double w, double h) : w(w), h(h) {}
    Rect LocalBounds() const override { return {0, 0, w, h}; }
    double w, h;
};

}  // namespace

TEST(DisplayTree, BubblingReachesAncestorsBeforeDispatchReturns) {
    DisplayObjectContainer root;
    auto& mid = root.AddChild(std::make_unique<DisplayObjectContainer>());
    auto& leaf = mid.AddChild(std::make_unique<Box>(1, 1));
    std::vector<std::string> order;
    root.AddEventListener("nav", &root, [&](Event& e) {
        order.push_back("root");
        EXPECT_EQ(e.target(), &leaf);
    });
    mid.AddEventListener("nav", &mid, [&](Event&) { order.push_back("mid"); });
    leaf.DispatchEventWith("nav", true);
    // Nearest ancestor first. Both names are already there because dispatch runs the listeners
    // before it returns.
    EXPECT_EQ(order, (std::vector<std::string>{"mid", "root"}));
    order.clear();
    leaf.DispatchEventWith("nav", false);
    EXPECT_TRUE(order.empty());
}

TEST(DisplayTree, RemovalWithDisposalDisposesTheSubtree) {
    DisplayObjectContainer root;
    auto& mid = root.AddChild(std::make_unique<DisplayObjectContainer>());
    auto& leaf = mid.AddChild(std::make_unique<Box>(1, 1));
    auto leafHandle = leaf.WeakHandle();
    int calls = 0;
    leaf.AddEventListener("x", &leaf, [&](Event&) { ++calls; });
    root.RemoveChildAndDispose(mid);
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_EQ(*leafHandle, nullptr);
    // The container and its leaf wait as one entry, since the leaf is still owned by its parent.
    // The exact count needs the queue to have been empty at the start.
    EXPECT_EQ(DeferredCount(), 1);
    FlushDeferred();
    EXPECT_EQ(DeferredCount(), 0);
    // Removing something that is not a child does nothing.
    Box stranger(1, 1);
    root.RemoveChildAndDispose(stranger);
    EXPECT_FALSE(stranger.IsDisposed());
    EXPECT_EQ(calls, 0);
}

TEST(DisplayTree, WidthCountsHiddenChildrenAndTransforms) {
    DisplayObjectContainer root;
    auto& c = root.AddChild(std::make_unique<DisplayObjectContainer>());
    auto& a = c.AddChild(std::make_unique<Box>(10, 10));
    auto& b = c.AddChild(std::make_unique<Box>(10, 10));
    b.SetX(-40);
    b.SetVisible(false);
    a.SetX(5);
    // Box a spans 5 to 15 and the hidden b spans -40 to -30, so together they reach from -40 to
    // 15, which is 55.
    EXPECT_DOUBLE_EQ(c.width(), 55);
    c.SetScaleX(2);
    EXPECT_DOUBLE_EQ(c.width(), 110);
    // The width includes the object's own scale: 110 at scale 2 becomes 55 at scale 1.
    c.SetWidth(55);
    EXPECT_DOUBLE_EQ(c.scaleX(), 1);
}

TEST(DisplayTree, SizeThatReachesZeroStaysZero) {
    Box b(10, 20);
    b.SetWidth(4);
    EXPECT_DOUBLE_EQ(b.width(), 4);
    // A negative width is held at 0. The next call starts from a width of 0, where working out the
    // scale from the current width would divide by zero.
    b.SetWidth(4 - 5);
    EXPECT_DOUBLE_EQ(b.width(), 0);
    b.SetWidth(b.width() - 1);
    EXPECT_DOUBLE_EQ(b.width(), 0);
}

TEST(DisplayTree, ListenerRemovingItselfMidDispatch) {
    DisplayObjectContainer o;
    int first = 0, second = 0;
    o.AddEventListener("e", &first, [&](Event&) {
        ++first;
        // A listener is found again by its event type and owner pointer. Removing it in
        // mid-dispatch must not make the loop skip the one after it, so second still runs both
        // times.
        o.RemoveEventListener("e", &first);
    });
    o.AddEventListener("e", &second, [&](Event&) { ++second; });
    o.DispatchEventWith("e");
    o.DispatchEventWith("e");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(DisplayTree, ObjectDisposedInsideItsOwnHandlerIsFreedAfterwards) {
    DisplayObjectContainer root;
    Held<Box> held = Held<Box>::Make(5, 5);
    Box& box = held.AddTo(root);
    bool ranToEnd = false;
    box.AddEventListener("e", &box, [&](Event&) {
        // Disposes of the box while its own listener is running; the box and this closure must
        // both last until the handler returns.
        held.Reset();
        // Still safe to touch: freed only when the caller flushes.
        ranToEnd = box.IsDisposed();
    });
    box.DispatchEventWith("e");
    EXPECT_TRUE(ranToEnd);
    EXPECT_FALSE(held);
    EXPECT_EQ(root.numChildren(), 0);
    FlushDeferred();
}

TEST(DisplayTree, HeldObjectMovesInAndOutOfTheTree) {
    DisplayObjectContainer root;
    Held<Box> held = Held<Box>::Make(5, 5);
    held.AddTo(root);
    EXPECT_TRUE(held.InTree());
    // Takes the box out of the tree but keeps it alive in the holder, so it can be added again.
    held.Detach();
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_TRUE(held);
    held.AddTo(root);
    root.RemoveAndDisposeChildren();
    EXPECT_FALSE(held);  // disposed by the container: the holder lets it go
    FlushDeferred();
}

TEST(DisplayTree, TouchGoesToTopmostTouchableAndCountsForAncestors) {
    Stage stage(960, 640);
    auto& screen = stage.AddChild(std::make_unique<DisplayObjectContainer>());
    auto& under = screen.AddChild(std::make_unique<Box>(100, 100));
    auto& over = screen.AddChild(std::make_unique<Box>(100, 100));
    over.SetX(50);
    // The boxes span 0 to 100 and 50 to 150, so x 60 lies in both and the later child wins. With
    // over untouchable and under hidden, the hit falls through to the stage itself.
    EXPECT_EQ(stage.HitTest({60, 10}, true), &over);
    over.SetTouchable(false);
    EXPECT_EQ(stage.HitTest({60, 10}, true), &under);
    under.SetVisible(false);
    EXPECT_EQ(stage.HitTest({60, 10}, true), &stage);
    over.SetTouchable(true);
    screen.SetRotation(0.5);
    // Under a rotated parent the point is taken from the box's own coordinates to the stage's, so
    // HitTest has to undo the same transforms to find the box.
    Point p = over.LocalToGlobal({10, 10});
    DisplayObject* hit = stage.HitTest(p, true);
    ASSERT_EQ(hit, &over);
    Touch t;
    t.target = hit;
    EXPECT_TRUE(t.IsOn(screen));
    EXPECT_FALSE(t.IsOn(under));
}

TEST(DisplayTree, AddedToStageReachesTheSubtree) {
    Stage stage(960, 640);
    auto c = std::make_unique<DisplayObjectContainer>();
    auto& leaf = c->AddChild(std::make_unique<Box>(1, 1));
    int added = 0;
    leaf.AddEventListener(Event::ADDED_TO_STAGE, &leaf, [&](Event&) { ++added; });
    // The leaf is attached only through its parent, yet it must hear the notice exactly once. The
    // reference to it stays good because only ownership of the container moves.
    stage.AddChild(std::move(c));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(leaf.stage(), &stage);
}
