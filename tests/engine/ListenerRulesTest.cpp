// The engine's rules hold whatever a listener does while the engine walks a list: the children
// of a container being disposed, a removal notice, a timer pass, the accelerometer's pass, the
// per-frame event; and whatever it does to a holder, to a button's parts or to the shape of the
// tree. Each case is a listener a screen could write. Under the sanitizers a read of freed memory
// fails too; the live-object count below sees the same without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HeadlessApp.h"
#include "engine/Accelerometer.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/Timers.h"
#include "engine/TouchEvent.h"

using namespace engine;

namespace {

// Objects not yet destroyed, to see that what a call hands back is still there.
std::set<const void*>& Live() {
    // The set is built by the first call, so it exists before the first Piece enters itself. It
    // holds addresses alone and is shared by the whole run: a piece leaked by one case would still
    // be counted in the cases that follow it in the same process.
    static std::set<const void*> live;
    return live;
}

// Compares the address without reading through it, so it may be asked about an object that is
// already destroyed. An address given out again to a newer Piece would read as live, which is why
// the cases ask right after the call they test.
bool IsLive(const void* o) {
    return Live().count(o) > 0;
}

// Pieces destroyed without being disposed: a holder never lets its object go that way.
int freedUndisposed = 0;

// A container that runs a hook as it is disposed, as a game object that says it is going.
class Piece : public DisplayObjectContainer {
  public:
    // Counting starts at construction and ends in the destructor, so a piece that is disposed but
    // still waiting to be freed counts as live.
    Piece() { Live().insert(this); }
    ~Piece() override {
        Live().erase(this);
        // The counter is global and is not set back between cases. A case that checks it must take
        // its value at the start and compare with that, as the moved-holder cases do with
        // undisposedBefore.
        if (!IsDisposed()) ++freedUndisposed;
    }
    // A fixed 10 by 10 box gives an empty piece an area that can be hit. In a container placed at
    // (100, 100), a piece at its origin covers the stage point (105, 105).
    Rect LocalBounds() const override { return {0, 0, 10, 10}; }
    // Names DisplayObject's version outright, so whatever the container class does for its
    // children is passed over and the piece is tested as one object with the box above.
    DisplayObject* HitTest(Point local, bool forTouch) override {
        return DisplayObject::HitTest(local, forTouch);
    }
    std::function<void(Piece&)> onDispose;

  protected:
    // The hook runs before DisplayObjectContainer's own OnDispose. That order lets a listener
    // called from the hook act on a tree that this piece's container part has not yet begun to
    // clear.
    void OnDispose() override {
        // The hook is empty for most pieces, and calling an empty std::function throws, hence the
        // test.
        if (onDispose) onDispose(*this);
        DisplayObjectContainer::OnDispose();
    }
};

// A piece with a timer of its own.
class Clocked : public Piece {
  public:
    // The timer is given the piece that owns it, which is what ties its firing to the piece's
    // life. Being a member, it is destroyed before the Piece part beneath it.
    Clocked() : timer(*this) {}
    Timer timer;
};

// No disposed object stands in the displayed tree, and every child knows its container.
void ExpectSoundTree(const DisplayObjectContainer& c) {
    // Goes down the tree depth first, one call for each container. Call it only when no walk or
    // disposal is under way, since it reads the children by index and expects the count to hold
    // still.
    for (int i = 0; i < c.numChildren(); ++i) {
        DisplayObject* child = c.GetChildAt(i);
        // A failed ASSERT returns from this call alone: the rest of this container is skipped,
        // while the calls above go on with their next child.
        ASSERT_NE(child, nullptr);
        EXPECT_FALSE(child->IsDisposed()) << "a disposed object left in a container";
        EXPECT_EQ(child->parent(), &c);
        if (auto* sub = dynamic_cast<DisplayObjectContainer*>(child)) ExpectSoundTree(*sub);
    }
}

// Runs fn inside a frame of the headless app (from its timer pass).
void InAFrame(const std::function<void()>& fn) {
    // A delay of 0 makes fn due at once, and the Step that follows runs it in its timer pass. As
    // fn has run by the time Step returns, it may capture the caller's locals by reference.
    Timers::After(0, fn);
    App::Step();
}

// A rule that takes a Where is checked both ways, because an object let go inside a frame can wait
// for the frame to free it, while outside there is no frame to wait for.
enum class Where { OutsideAFrame, InAFrame };

// An ASSERT that fails inside fn leaves fn and not the case that called Run, so the checks after
// Run still take place.
void Run(Where where, const std::function<void()>& fn) {
    if (where == Where::InAFrame)
        InAFrame(fn);
    else
        fn();
}

// The result goes into a test name. It must be made of letters and digits, and differ between the
// two values, or two cases would end up with the same name.
const char* Name(Where w) {
    return w == Where::InAFrame ? "InAFrame" : "OutsideAFrame";
}

// The cases are built while the tests are being registered, so a builder only picks names and
// captures enum values. Everything that needs the stage is inside run, which is called in the test
// body. The outer lambdas capture by copy because the loops that made them are over by then.
struct RuleCase {
    std::string name;
    std::function<void()> run;
};

// Googletest finds this overload through the argument's namespace and uses it to print the
// parameter, so a failure shows the case's name and not a dump of bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

// The template argument is the parameter type, so GetParam hands the test a RuleCase.
class ListenerRule : public HeadlessApp<RuleCase> {};

// The shared end of every case, reached even when an ASSERT made run return early. The order
// matters: the tree is checked while what the case left on the stage is still there, then that is
// disposed, then the deferred objects are freed, and only then must Live be empty. The holders
// local to run are gone before the first check.
TEST_P(ListenerRule, Holds) {
    GetParam().run();
    ExpectSoundTree(App::GetStage());
    App::GetStage().RemoveAndDisposeChildren();
    FlushDeferred();
    EXPECT_EQ(DeferredCount(), 0);
    EXPECT_TRUE(Live().empty()) << "every piece is freed in the end";
}

// ---- a container's walk over its children while it is disposed

// stage > parent > four pieces; the second one, as it is disposed, sends an event whose
// listener on the parent changes the parent's children.
enum class Change {
    // Next and previous are seen from the second piece, raw[1], which is the one sending the
    // event: they are raw[2] and raw[0].
    RemovesTheNext,
    RemovesThePrevious,
    MovesTheNextElsewhere,
    // Enters the disposal of the same children again from inside the first walk, with the piece
    // that sent the event among them.
    DisposesAll,
    AddsOne
};

// Five changes in two settings give ten cases, with names such as
// DisposeWalkInAFrameListenerThatAddsAChild.
std::vector<RuleCase> WalkCases() {
    const std::pair<Change, const char*> changes[] = {
        {Change::RemovesTheNext, "RemovesTheNextSibling"},
        {Change::RemovesThePrevious, "RemovesThePreviousSibling"},
        {Change::MovesTheNextElsewhere, "MovesTheNextSiblingElsewhere"},
        {Change::DisposesAll, "DisposesEverySibling"},
        {Change::AddsOne, "AddsAChild"}};
    std::vector<RuleCase> out;
    for (Where where : {Where::InAFrame, Where::OutsideAFrame}) {
        for (auto [change, name] : changes) {
            out.push_back(
                {std::string("DisposeWalk") + Name(where) + "ListenerThat" + name, [=] {
                     Stage& stage = App::GetStage();
                     auto& other = stage.AddChild(std::make_unique<DisplayObjectContainer>());
                     Held<Piece> parent = Held<Piece>::Make();
                     parent.AddTo(stage);
                     // A weak handle is a shared cell that outlives its piece and reads null once
                     // the piece is disposed. The checks go through these cells first. The plain
                     // pointers in raw are kept to name the pieces to the listener, and may be
                     // read through only where the cell shows that the piece still exists.
                     std::vector<std::shared_ptr<DisplayObject*>> kids;
                     std::vector<Piece*> raw;
                     for (int i = 0; i < 4; ++i) {
                         raw.push_back(&parent->AddChild(std::make_unique<Piece>()));
                         kids.push_back(raw.back()->WeakHandle());
                     }
                     Piece& second = *raw[1];
                     // The true makes the event bubble. The piece sends it, yet the listener sits
                     // on the parent, so without bubbling no change would be made and the walk
                     // would not be tested.
                     second.onDispose = [](Piece& self) { self.DispatchEventWith("going", true); };
                     Piece& p = *parent;
                     std::shared_ptr<DisplayObject*> added;
                     // The listener refers to locals of this lambda and stays registered until the
                     // parent goes. They outlive its use because the parent is reset inside Run,
                     // before the lambda returns.
                     p.AddEventListener("going", &p, [&, change](Event&) {
                         switch (change) {
                             // The owner handed back by RemoveChild is dropped on the spot, so no
                             // container and no holder has the piece any more. It is still
                             // expected to be undisposed when the checks below read it.
                             case Change::RemovesTheNext:
                                 (void)p.RemoveChild(*raw[2]);
                                 break;
                             case Change::RemovesThePrevious:
                                 (void)p.RemoveChild(*raw[0]);
                                 break;
                             // The piece finds a new owner in the middle of the walk. The walk
                             // must then leave it alone: it is expected undisposed, with other as
                             // its parent.
                             case Change::MovesTheNextElsewhere:
                                 other.AddChild(p.RemoveChild(*raw[2]));
                                 break;
                             case Change::DisposesAll:
                                 p.RemoveAndDisposeChildren();
                                 break;
                             // AddChild returns an object even when the container refuses the
                             // child, so a handle can be taken from the result. It is expected to
                             // read null afterwards.
                             case Change::AddsOne:
                                 added = p.AddChild(std::make_unique<Piece>()).WeakHandle();
                                 break;
                         }
                     });
                     // Disposed shows before the frame frees what it let go of.
                     Run(where, [&] {
                         // Starts the walk. The parent's children are disposed in turn, the second
                         // one sends its event, and the listener changes the list before the walk
                         // has reached its end.
                         parent.Reset();
                         for (int i = 0; i < 4; ++i) {
                             // The one taken out lives on elsewhere, or until the frame frees it.
                             const bool out = i == 2 && (change == Change::MovesTheNextElsewhere ||
                                                         change == Change::RemovesTheNext);
                             // With RemovesTheNext, piece 2 alone keeps a handle that is not null,
                             // and pieces 0, 1 and 3 read null. With RemovesThePrevious all four
                             // read null, including piece 0, although the listener took that one
                             // out as well.
                             EXPECT_EQ(*kids[i] != nullptr, out) << "piece " << i;
                             if (out) {
                                 EXPECT_EQ(raw[i]->parent(),
                                           change == Change::RemovesTheNext ? nullptr : &other);
                             }
                         }
                         if (change == Change::AddsOne) {
                             // The pointer stays empty if the listener did not run, and reading
                             // through it on the next line would crash, so the case stops here
                             // with a failure instead.
                             ASSERT_TRUE(added);
                             EXPECT_EQ(*added, nullptr)
                                 << "a container that is going takes no children";
                         }
                     });
                     EXPECT_EQ(other.numChildren(),
                               change == Change::MovesTheNextElsewhere ? 1 : 0);
                 }});
        }
    }
    return out;
}

// ---- a removal notice whose listener disposes the object's parent

enum class Start { AddToElsewhere, ResetTheHolder, Dispose };

// The tree is stage > (to, parent > box), with one holder for the parent and one for the box. Each
// start takes the box off the stage, and the box's notice then disposes the parent it is leaving,
// so the starting call resumes with its object already gone. Three starts in two settings give six
// cases.
std::vector<RuleCase> NoticeCases() {
    const std::pair<Start, const char*> starts[] = {{Start::AddToElsewhere, "AddToElsewhere"},
                                                    {Start::ResetTheHolder, "ResetTheHolder"},
                                                    {Start::Dispose, "Dispose"}};
    std::vector<RuleCase> out;
    for (Where where : {Where::OutsideAFrame, Where::InAFrame}) {
        for (auto [start, name] : starts) {
            out.push_back(
                {std::string("NoticeThatDisposesTheParent") + Name(where) + "From" + name, [=] {
                     Stage& stage = App::GetStage();
                     auto& to = stage.AddChild(std::make_unique<DisplayObjectContainer>());
                     Held<Piece> parent = Held<Piece>::Make();
                     parent.AddTo(stage);
                     Held<Piece> held = Held<Piece>::Make();
                     Piece& box = held.AddTo(*parent);
                     auto handle = box.WeakHandle();
                     int boxNotices = 0, parentNotices = 0;
                     // Resets the parent's holder while the box's own removal is still in
                     // progress. That disposes the box a second way, and a count of 2 here would
                     // mean that the two ways each sent the notice.
                     box.AddEventListener(Event::REMOVED_FROM_STAGE, &box, [&](Event&) {
                         ++boxNotices;
                         parent.Reset();
                     });
                     parent->AddEventListener(Event::REMOVED_FROM_STAGE, &box,
                                              [&](Event&) { ++parentNotices; });
                     // Stays null for the two starts that hand nothing back, and so decides
                     // whether the last two checks are made.
                     const Piece* handedBack = nullptr;
                     bool liveAtReturn = false, goneAtReturn = false;
                     Run(where, [&] {
                         switch (start) {
                             case Start::AddToElsewhere: {
                                 Piece& back = held.AddTo(to);
                                 handedBack = &back;
                                 // Asked inside the frame, straight after the call. By the time
                                 // Run returns the frame may have freed the object, and the answer
                                 // would tell nothing about the moment of return.
                                 liveAtReturn = IsLive(&back);
                                 // The order of the two operands is needed: IsDisposed reads the
                                 // object, so it may be called only once the object is known to be
                                 // live.
                                 goneAtReturn = liveAtReturn && back.IsDisposed();
                                 break;
                             }
                             case Start::ResetTheHolder:
                                 held.Reset();
                                 break;
                             case Start::Dispose:
                                 box.Dispose();
                                 break;
                         }
                     });
                     EXPECT_EQ(boxNotices, 1) << "the notice reaches the object once";
                     EXPECT_EQ(parentNotices, 1);
                     EXPECT_EQ(*handle, nullptr);
                     // The box was disposed through its parent and not by a call that ended
                     // normally on its own holder, yet the holder must notice and read as empty.
                     EXPECT_FALSE(held);
                     EXPECT_EQ(to.numChildren(), 0) << "a disposed object is put into no container";
                     if (handedBack) {
                         EXPECT_TRUE(liveAtReturn) << "AddTo handed back a freed object";
                         EXPECT_TRUE(goneAtReturn) << "and it says it is gone";
                     }
                 }});
        }
    }
    return out;
}

// ---- Dispose whose removal notice moves the object to another parent

enum class Move { RemoveAndAdd, HolderAddTo };

// The box starts in from, and its removal notice tries to settle it in elsewhere while Dispose is
// still running. Disposal must win whether the listener goes through the containers or through the
// holder. Two moves in two settings give four cases.
std::vector<RuleCase> MovedWhileDisposedCases() {
    const std::pair<Move, const char*> moves[] = {{Move::RemoveAndAdd, "RemoveChildAndAddChild"},
                                                  {Move::HolderAddTo, "TheHoldersAddTo"}};
    std::vector<RuleCase> out;
    for (Where where : {Where::OutsideAFrame, Where::InAFrame}) {
        for (auto [move, name] : moves) {
            out.push_back(
                {std::string("DisposeWhoseNoticeMovesItBy") + name + Name(where), [=] {
                     Stage& stage = App::GetStage();
                     auto& from = stage.AddChild(std::make_unique<DisplayObjectContainer>());
                     auto& elsewhere = stage.AddChild(std::make_unique<DisplayObjectContainer>());
                     // Moves the container away from the origin so that the hit test can tell the
                     // two parents apart. A box left in elsewhere would cover (100, 100) to (110,
                     // 110), and the point (105, 105) would find it.
                     elsewhere.SetPosition(100, 100);
                     Held<Piece> held = Held<Piece>::Make();
                     Piece& box = held.AddTo(from);
                     auto handle = box.WeakHandle();
                     box.AddEventListener(Event::REMOVED_FROM_STAGE, &box, [&, move](Event&) {
                         if (move == Move::RemoveAndAdd)
                             elsewhere.AddChild(from.RemoveChild(box));
                         else
                             held.AddTo(elsewhere);
                     });
                     Run(where, [&] {
                         box.Dispose();
                         // Asked inside Run, right after Dispose, so a box that stayed in the tree
                         // until the end of the frame would be caught as well.
                         EXPECT_NE(stage.HitTest({105, 105}, true), &box);
                     });
                     EXPECT_EQ(*handle, nullptr);
                     EXPECT_EQ(elsewhere.numChildren(), 0) << "disposed, yet in the tree";
                     EXPECT_EQ(from.numChildren(), 0);
                 }});
        }
    }
    return out;
}

// A removal whose notice's listener puts the object back where it was: the listener has the
// last word, and the notices stay paired, so the next removal is noticed too.
std::vector<RuleCase> PutBackCases() {
    // The first AddTo(to) is overruled by the listener, and the second goes through. Between them
    // the test shows that being put back did not upset the record of whether the box is on the
    // stage.
    std::vector<RuleCase> out;
    for (Where where : {Where::OutsideAFrame, Where::InAFrame}) {
        out.push_back(
            {std::string("RemovalWhoseNoticePutsItBack") + Name(where), [=] {
                 Stage& stage = App::GetStage();
                 auto& from = stage.AddChild(std::make_unique<DisplayObjectContainer>());
                 auto& to = stage.AddChild(std::make_unique<DisplayObjectContainer>());
                 Held<Piece> held = Held<Piece>::Make();
                 Piece& box = held.AddTo(from);
                 // The counters start after the box is on the stage, so its first arrival is not
                 // counted. The first move gives removed 1, then added 1 as the box goes back into
                 // from. The second gives removed 2 and added 2, the last for its arrival in to.
                 int added = 0, removed = 0;
                 box.AddEventListener(Event::ADDED_TO_STAGE, &box, [&](Event&) { ++added; });
                 box.AddEventListener(Event::REMOVED_FROM_STAGE, &box, [&](Event&) {
                     // The count is raised before the box is moved, so a notice sent from inside
                     // this line would find it above 0 and not start the move again. It also makes
                     // the second removal pass without being overruled.
                     if (removed++ == 0) from.AddChild(from.RemoveChild(box));
                 });
                 Run(where, [&] { held.AddTo(to); });
                 EXPECT_EQ(box.parent(), &from);
                 EXPECT_EQ(to.numChildren(), 0);
                 EXPECT_EQ(removed, 1);
                 EXPECT_EQ(added, 1);
                 Run(where, [&] { held.AddTo(to); });
                 EXPECT_EQ(box.parent(), &to);
                 EXPECT_EQ(removed, 2) << "the stay it was put back for is noticed when it ends";
                 EXPECT_EQ(added, 2);
             }});
    }
    return out;
}

// ---- what AddChild and AddTo hand back, outside a frame, when their own notice disposed it

enum class Add {
    // The first two go through AddChild on the stage and the last two through a holder's AddTo. In
    // the last one the piece is already on the stage, so it is the removal from its old place that
    // disposes it.
    AddChildNoticeDisposes,
    AddChildNoticeDrops,
    AddToNoticeResets,
    MoveNoticeDisposes
};

// These four cases run outside a frame and have no Where. The reference returned must still point
// at an existing object at that moment, although the notice sent during the call disposed it or
// dropped its owner.
std::vector<RuleCase> HandedBackCases() {
    const std::pair<Add, const char*> adds[] = {
        {Add::AddChildNoticeDisposes, "AddChildWhoseAddedNoticeDisposesIt"},
        {Add::AddChildNoticeDrops, "AddChildWhoseAddedNoticeTakesItOutAndDropsIt"},
        {Add::AddToNoticeResets, "AddToWhoseAddedNoticeResetsTheHolder"},
        {Add::MoveNoticeDisposes, "AddToWhoseRemovedNoticeDisposesIt"}};
    std::vector<RuleCase> out;
    for (auto [add, name] : adds) {
        out.push_back({std::string("HandsBackALiveObject") + name, [=] {
                           Stage& stage = App::GetStage();
                           auto& from = stage.AddChild(std::make_unique<DisplayObjectContainer>());
                           Piece* handedBack = nullptr;
                           auto piece = std::make_unique<Piece>();
                           Piece& p = *piece;
                           Held<Piece> held;
                           std::string_view notice = Event::ADDED_TO_STAGE;
                           // The two holder cases hand the piece over here, which leaves piece
                           // null. That is what later selects AddTo in place of AddChild. The
                           // AddChild cases leave held empty.
                           if (add == Add::AddToNoticeResets) {
                               held.Reset(std::move(piece));
                           } else if (add == Add::MoveNoticeDisposes) {
                               held.Reset(std::move(piece));
                               // Done before the listener is registered. The piece is then on the
                               // stage already, and the AddTo under test has to take it out of
                               // from first, which sends the removal notice.
                               held.AddTo(from);
                               notice = Event::REMOVED_FROM_STAGE;
                           }
                           p.AddEventListener(notice, &p, [&, add](Event&) {
                               switch (add) {
                                   case Add::AddChildNoticeDisposes:
                                   case Add::MoveNoticeDisposes:
                                       p.Dispose();
                                       break;
                                   // Takes the piece out and drops its owner without calling
                                   // Dispose. The piece has no parent then but need not be
                                   // disposed, which is why the later check lets this case
                                   // through.
                                   case Add::AddChildNoticeDrops:
                                       (void)stage.RemoveChild(p);
                                       break;
                                   case Add::AddToNoticeResets:
                                       held.Reset();
                                       break;
                               }
                           });
                           if (piece)
                               handedBack = &stage.AddChild(std::move(piece));
                           else
                               handedBack = &held.AddTo(stage);
                           // An ASSERT and not an EXPECT, because the next lines read through the
                           // pointer.
                           ASSERT_TRUE(IsLive(handedBack)) << "handed back a freed object";
                           EXPECT_EQ(handedBack->parent(), nullptr);
                           EXPECT_TRUE(handedBack->IsDisposed() || add == Add::AddChildNoticeDrops);
                           // The one child left is from. The piece must not have stayed on the
                           // stage.
                           EXPECT_EQ(stage.numChildren(), 1);
                           EXPECT_EQ(from.numChildren(), 0);
                       }});
    }
    return out;
}

// ---- a timer of an object disposed earlier in the same pass

enum class Earlier { ByATimer, ByTheAccelerometer, ItsNoticeStartsIt };

// The victim's timer must stay silent whether the victim goes in the timer pass itself, or in the
// accelerometer's pass, or starts the timer while it is already leaving.
std::vector<RuleCase> TimerCases() {
    const std::pair<Earlier, const char*> earlier[] = {
        {Earlier::ByATimer, "DisposedByAnEarlierTimer"},
        {Earlier::ByTheAccelerometer, "DisposedEarlierInTheFrame"},
        {Earlier::ItsNoticeStartsIt, "StartedByItsOwnRemovalNotice"}};
    std::vector<RuleCase> out;
    for (auto [when, name] : earlier) {
        out.push_back({std::string("TimerOfAnObject") + name + "DoesNotFire", [=] {
                           Stage& stage = App::GetStage();
                           Held<Clocked> first = Held<Clocked>::Make();
                           Held<Clocked> second = Held<Clocked>::Make();
                           first.AddTo(stage);
                           Clocked& victim = second.AddTo(stage);
                           int fired = 0;
                           // The victim's delay of 20 is longer than the 10 of the first piece's
                           // timer, so in the first case the disposal comes before the victim's
                           // turn.
                           victim.timer.Start(20, [&] { ++fired; });
                           switch (when) {
                               case Earlier::ByATimer:
                                   first->timer.Start(10, [&] { second.Reset(); });
                                   break;
                               // The listener stays registered and may run again in the second
                               // frame, so Reset is then called on a holder that is already empty.
                               case Earlier::ByTheAccelerometer:
                                   Accelerometer::AddListener(
                                       &stage, 1, [&](double, double, double) { second.Reset(); });
                                   break;
                               case Earlier::ItsNoticeStartsIt:
                                   // Takes away the timer started above. Anything counted in fired
                                   // can then come only from the timer that the removal notice
                                   // starts.
                                   victim.timer.Cancel();
                                   victim.AddEventListener(
                                       Event::REMOVED_FROM_STAGE, &victim,
                                       [&](Event&) { victim.timer.Start(10, [&] { ++fired; }); });
                                   Accelerometer::AddListener(
                                       &stage, 1, [&](double, double, double) { second.Reset(); });
                                   break;
                           }
                           App::Step();
                           App::Step();
                           EXPECT_EQ(fired, 0);
                           // Shows that the disposal did take place. Without this check, fired
                           // could be 0 merely because the frames ran nothing.
                           EXPECT_FALSE(second);
                           // A timer that did not fire but was left waiting would be counted here.
                           // After the two frames neither the victim's timer nor the first piece's
                           // may remain.
                           EXPECT_EQ(Timers::Pending(), 0);
                       }});
    }
    return out;
}

// ---- the accelerometer's pass

enum class Relist { TakenBackAndAddedAgain, Replaced };

// Two listeners are registered, and the first changes the second's registration before the second
// has had its turn. Neither the old callback nor the new one may run in that pass.
std::vector<RuleCase> AccelerometerCases() {
    const std::pair<Relist, const char*> relists[] = {
        {Relist::TakenBackAndAddedAgain, "TakenBackAndAddedAgain"}, {Relist::Replaced, "Replaced"}};
    std::vector<RuleCase> out;
    for (auto [relist, name] : relists) {
        out.push_back({std::string("AccelerometerListener") + name + "InAPassWaitsForTheNext", [=] {
                           // The values are not used: the addresses alone serve as the keys that
                           // name a listener's owner to AddListener and RemoveListener.
                           int owners[2];
                           int before = 0, after = 0;
                           bool done = false;
                           Accelerometer::AddListener(&owners[0], 1, [&](double, double, double) {
                               // The first listener runs in each pass, but must make its change
                               // once. If it registered the second again in the next pass, the new
                               // callback would be held back again and after would stay at 0.
                               if (done) return;
                               done = true;
                               // Replaced leaves out the removal: adding again under the same
                               // owner has to put the new callback in place of the old one by
                               // itself.
                               if (relist == Relist::TakenBackAndAddedAgain)
                                   Accelerometer::RemoveListener(&owners[1]);
                               Accelerometer::AddListener(&owners[1], 1,
                                                          [&](double, double, double) { ++after; });
                           });
                           Accelerometer::AddListener(&owners[1], 1,
                                                      [&](double, double, double) { ++before; });
                           // The counts after this frame are before 0 and after 0. The next frame
                           // brings after to 1, while before stays at 0 for good.
                           App::Step();
                           EXPECT_EQ(before, 0) << "taken back before its turn";
                           EXPECT_EQ(after, 0) << "added during the pass";
                           App::Step();
                           EXPECT_EQ(before, 0);
                           EXPECT_EQ(after, 1);
                       }});
    }
    return out;
}

// ---- stage notices stay paired whatever a listener adds while a subtree leaves

// Counts an object's stage notices.
struct Notices {
    int added = 0, removed = 0;
    // The callbacks write through this, so a Notices must stay where it is for as long as the
    // watched object can send notices. The cases declare it ahead of their holders, which makes it
    // outlive them. Watch an object before it is added, or its first arrival is missed.
    void Watch(DisplayObject& o) {
        o.AddEventListener(Event::ADDED_TO_STAGE, this, [this](Event&) { ++added; });
        o.AddEventListener(Event::REMOVED_FROM_STAGE, this, [this](Event&) { ++removed; });
    }
};

// RemoveChild and TheHoldersDetach take the subtree off the stage and keep it, so it can be put
// back. The other two dispose it. The checks split along that line.
enum class Leave { RemoveChild, Dispose, TheHoldersDetach, TheHoldersReset };
// The three places stand at different points of the leaving: the root that the call was made on,
// the child that is being told at that moment, and a child whose own notice is still to come.
enum class Into { TheLeavingRoot, TheListener, ASiblingNotYetReached };

// stage > root > (listener, sibling): the listener's removal notice puts a newcomer into the
// leaving subtree. It is told it left as well, unless the container it went to was being
// disposed and refused it; put back on the stage with the subtree, it is told it arrived again.
std::vector<RuleCase> AddedWhileLeavingCases() {
    const std::pair<Leave, const char*> leaves[] = {{Leave::RemoveChild, "RemoveChild"},
                                                    {Leave::Dispose, "Dispose"},
                                                    {Leave::TheHoldersDetach, "TheHoldersDetach"},
                                                    {Leave::TheHoldersReset, "TheHoldersReset"}};
    const std::pair<Into, const char*> intos[] = {
        {Into::TheLeavingRoot, "TheLeavingRoot"},
        {Into::TheListener, "TheListener"},
        {Into::ASiblingNotYetReached, "ASiblingNotYetReached"}};
    std::vector<RuleCase> out;
    for (Where where : {Where::OutsideAFrame, Where::InAFrame}) {
        for (auto [leave, leaveName] : leaves) {
            for (auto [into, intoName] : intos) {
                out.push_back(
                    {std::string("AddedInto") + intoName + "WhileItLeavesBy" + leaveName +
                         Name(where),
                     [=] {
                         Stage& stage = App::GetStage();
                         Notices newcomer;
                         // Serves as the record that the newcomer was added, as well as the way to
                         // see whether it is still there.
                         std::shared_ptr<DisplayObject*> handle;
                         Held<Piece> root = Held<Piece>::Make();
                         root.AddTo(stage);
                         Piece& listener = root->AddChild(std::make_unique<Piece>());
                         Piece& sibling = root->AddChild(std::make_unique<Piece>());
                         DisplayObjectContainer& target = into == Into::TheLeavingRoot ? *root
                                                          : into == Into::TheListener  ? listener
                                                                                       : sibling;
                         listener.AddEventListener(
                             Event::REMOVED_FROM_STAGE, &listener, [&](Event&) {
                                 // The listener hears a removal notice again if the subtree is put
                                 // back and leaves once more. The handle set the first time keeps
                                 // it from adding a second newcomer.
                                 if (handle) return;
                                 auto n = std::make_unique<Piece>();
                                 // Watched before AddChild, so an arrival notice sent during that
                                 // call is counted.
                                 newcomer.Watch(*n);
                                 handle = target.AddChild(std::move(n)).WeakHandle();
                             });
                         // Declared outside Run because in the RemoveChild case it is the owner
                         // that keeps the subtree until it is put back. It stays empty for the
                         // other ways to leave, and that later selects the holder's AddTo.
                         Owned<DisplayObject> removed;
                         Run(where, [&] {
                             switch (leave) {
                                 case Leave::RemoveChild:
                                     removed = stage.RemoveChild(*root);
                                     break;
                                 case Leave::Dispose:
                                     root->Dispose();
                                     break;
                                 case Leave::TheHoldersDetach:
                                     root.Detach();
                                     break;
                                 case Leave::TheHoldersReset:
                                     root.Reset();
                                     break;
                             }
                         });
                         ASSERT_TRUE(handle);
                         // Holds for a refused newcomer too, with 0 and 0. The checks below pin
                         // the numbers themselves, so a newcomer that was told nothing cannot pass
                         // unnoticed.
                         EXPECT_EQ(newcomer.removed, newcomer.added) << "told it left as well";
                         const bool disposal =
                             leave == Leave::Dispose || leave == Leave::TheHoldersReset;
                         if (disposal) {
                             EXPECT_EQ(*handle, nullptr) << "disposed with the subtree";
                             // The root is already being disposed and refuses the newcomer, which
                             // gives 0. The listener and the sibling are not yet being disposed
                             // when the notice is sent, so they take it: it arrives and leaves, 1
                             // and 1, before it is disposed along with them.
                             EXPECT_EQ(newcomer.added, into == Into::TheLeavingRoot ? 0 : 1)
                                 << "a container being disposed takes no children";
                             return;
                         }
                         ASSERT_NE(*handle, nullptr);
                         EXPECT_EQ((*handle)->parent(), &target) << "it went where it was asked";
                         EXPECT_EQ(newcomer.added, 1);
                         Run(where, [&] {
                             if (removed)
                                 stage.AddChild(std::move(removed));
                             else
                                 root.AddTo(stage);
                         });
                         // The newcomer arrived and left once during the leaving, 1 and 1. Putting
                         // the subtree back adds an arrival and no departure, so the counts are
                         // now 2 and 1.
                         EXPECT_EQ(newcomer.added, 2) << "put back, it is told it arrived";
                         EXPECT_EQ(newcomer.removed, 1);
                     }});
            }
        }
    }
    return out;
}

// stage > grand > parent > child: as the grand goes, the child's removal notice puts its parent
// back into the grand. Every stay on the stage ends with its notice, and all of it is disposed.
enum class PutBack { RemoveChildAndAddChild, TheHoldersAddTo };
// RemoveChildAndDispose is called on the stage and the other two on the grand or its holder. The
// end must be the same: everything below the grand is disposed as well.
enum class GrandGoes { Dispose, ResetTheHolder, RemoveChildAndDispose };

// Two ways to put the parent back, three ways for the grand to go and two settings give twelve
// cases.
std::vector<RuleCase> ParentPutBackCases() {
    const std::pair<PutBack, const char*> putBacks[] = {
        {PutBack::RemoveChildAndAddChild, "RemoveChildAndAddChild"},
        {PutBack::TheHoldersAddTo, "TheHoldersAddTo"}};
    const std::pair<GrandGoes, const char*> goes[] = {
        {GrandGoes::Dispose, "Dispose"},
        {GrandGoes::ResetTheHolder, "ResetTheHolder"},
        {GrandGoes::RemoveChildAndDispose, "RemoveChildAndDispose"}};
    std::vector<RuleCase> out;
    for (Where where : {Where::OutsideAFrame, Where::InAFrame}) {
        for (auto [putBack, putBackName] : putBacks) {
            for (auto [go, goName] : goes) {
                out.push_back({std::string("ParentPutBackBy") + putBackName +
                                   "WhileTheGrandGoesBy" + goName + Name(where),
                               [=] {
                                   Stage& stage = App::GetStage();
                                   Notices parentNotices, childNotices;
                                   bool done = false;
                                   Held<Piece> grand = Held<Piece>::Make();
                                   Held<Piece> parent = Held<Piece>::Make();
                                   auto c = std::make_unique<Piece>();
                                   // Taken before the child is moved into the parent, because c is
                                   // null after that.
                                   Piece& child = *c;
                                   parentNotices.Watch(*parent);
                                   childNotices.Watch(child);
                                   parent->AddChild(std::move(c));
                                   parent.AddTo(*grand);
                                   // The grand goes onto the stage last, when the tree below it is
                                   // complete. The parent and the child therefore arrive together,
                                   // and each starts with one arrival on its count.
                                   grand.AddTo(stage);
                                   auto parentHandle = parent->WeakHandle();
                                   auto childHandle = child.WeakHandle();
                                   child.AddEventListener(
                                       Event::REMOVED_FROM_STAGE, &child, [&](Event&) {
                                           // The flag is set before the parent is moved. Moving it
                                           // can send the child another removal notice from inside
                                           // this call, and that one must return at once instead
                                           // of moving the parent again.
                                           if (std::exchange(done, true)) return;
                                           if (putBack == PutBack::TheHoldersAddTo)
                                               parent.AddTo(*grand);
                                           else
                                               grand->AddChild(grand->RemoveChild(*parent));
                                       });
                                   Run(where, [&] {
                                       switch (go) {
                                           case GrandGoes::Dispose:
                                               grand->Dispose();
                                               break;
                                           case GrandGoes::ResetTheHolder:
                                               grand.Reset();
                                               break;
                                           case GrandGoes::RemoveChildAndDispose:
                                               stage.RemoveChildAndDispose(*grand);
                                               break;
                                       }
                                   });
                                   EXPECT_TRUE(done);
                                   // Equality is the rule and not a fixed number: 1 and 1, or 2
                                   // and 2 if being put back counted as another stay. The check
                                   // that the child arrived at least once keeps 0 and 0 from
                                   // passing.
                                   EXPECT_EQ(parentNotices.removed, parentNotices.added);
                                   EXPECT_EQ(childNotices.removed, childNotices.added);
                                   EXPECT_GE(childNotices.added, 1);
                                   EXPECT_EQ(*parentHandle, nullptr) << "disposed with the grand";
                                   EXPECT_EQ(*childHandle, nullptr);
                                   // The parent was disposed by way of the grand and not through
                                   // its own holder, which must still read as empty.
                                   EXPECT_FALSE(parent);
                               }});
            }
        }
    }
    return out;
}

// ---- a holder moved inside its own call's notice keeps its object

enum class HolderCall { Detach, AddTo, Reset };
// Moved leaves the old holder standing and empty, so it can be checked. MovedAndTheOldOneDestroyed
// ends the old holder's life while its own call is still running.
enum class Then { Moved, MovedAndTheOldOneDestroyed, Refilled };

// stage > (other, o): o's removal notice, sent by the holder's own call, moves the holder into
// h2 (and may destroy the old one), or fills it with a new object.
std::vector<RuleCase> MovedHolderCases() {
    // A chosen list and not each call with each outcome. The six entries in two settings make
    // twelve cases.
    const std::tuple<HolderCall, Then, const char*> cases[] = {
        {HolderCall::Detach, Then::Moved, "MovedInItsDetachNotice"},
        {HolderCall::Detach, Then::MovedAndTheOldOneDestroyed,
         "MovedAndDestroyedInItsDetachNotice"},
        {HolderCall::AddTo, Then::MovedAndTheOldOneDestroyed, "MovedAndDestroyedInItsAddToNotice"},
        {HolderCall::Reset, Then::MovedAndTheOldOneDestroyed, "MovedAndDestroyedInItsResetNotice"},
        {HolderCall::Reset, Then::Refilled, "RefilledInItsResetNotice"}};
    std::vector<RuleCase> out;
    for (Where where : {Where::OutsideAFrame, Where::InAFrame}) {
        for (auto [call, then, name] : cases) {
            out.push_back({std::string("Holder") + name + Name(where), [=] {
                               Stage& stage = App::GetStage();
                               auto& other =
                                   stage.AddChild(std::make_unique<DisplayObjectContainer>());
                               const int undisposedBefore = freedUndisposed;
                               bool done = false;
                               Piece* refill = nullptr;
                               // The holder is on the heap so that the listener can destroy it in
                               // the middle of its own Detach, AddTo or Reset. After the notice,
                               // such a call must not rely on the holder it was made on.
                               auto h = std::make_unique<Held<Piece>>(Held<Piece>::Make());
                               Held<Piece> h2;
                               Piece& o = h->AddTo(stage);
                               auto handle = o.WeakHandle();
                               o.AddEventListener(Event::REMOVED_FROM_STAGE, &o, [&, then](Event&) {
                                   // The object leaves the stage again when the case resets the
                                   // new holder at the end. The flag makes that later notice do
                                   // nothing.
                                   if (std::exchange(done, true)) return;
                                   if (then == Then::Refilled) {
                                       auto fresh = std::make_unique<Piece>();
                                       // The plain pointer is taken before the move, since fresh
                                       // is null afterwards. It is used later to check which
                                       // object the holder ended up with.
                                       refill = fresh.get();
                                       h->Reset(std::move(fresh));
                                       return;
                                   }
                                   h2 = std::move(*h);
                                   // This is the unique_ptr's reset, which destroys the holder
                                   // object itself. Held's Reset, spelled with a capital, disposes
                                   // what the holder has and leaves the holder in place.
                                   if (then == Then::MovedAndTheOldOneDestroyed) h.reset();
                               });
                               // Names the holder that should have the object at the end. Binding
                               // to *h before the call is possible only for Refilled, as that
                               // outcome does not destroy h.
                               Held<Piece>& holder = then == Then::Refilled ? *h : h2;
                               Run(where, [&] {
                                   switch (call) {
                                       case HolderCall::Detach:
                                           h->Detach();
                                           break;
                                       case HolderCall::AddTo:
                                           h->AddTo(other);
                                           break;
                                       case HolderCall::Reset:
                                           h->Reset();
                                           break;
                                   }
                               });
                               ASSERT_TRUE(done);
                               // h is null when the listener destroyed it, and with Refilled the
                               // old holder rightly has an object. The check is therefore left for
                               // the plain Moved outcome.
                               if (h && then != Then::Refilled) {
                                   EXPECT_FALSE(*h) << "the old holder is empty";
                               }
                               switch (call) {
                                   // The move must not undo the detaching: the new holder has the
                                   // object, and the object has no parent. It is then added to
                                   // other, so that the checks after the switch fit all calls that
                                   // get there.
                                   case HolderCall::Detach:
                                       ASSERT_EQ(holder.get(), &o) << "the new holder has it";
                                       EXPECT_EQ(o.parent(), nullptr);
                                       EXPECT_FALSE(holder.InTree()) << "it is in no tree";
                                       EXPECT_EQ(&holder.AddTo(other), &o);
                                       break;
                                   // The call went on to its end although its holder was moved
                                   // away and destroyed in between: the checks below find the
                                   // object in other and the new holder aware of it.
                                   case HolderCall::AddTo:
                                       ASSERT_EQ(holder.get(), &o);
                                       break;
                                   case HolderCall::Reset:
                                       EXPECT_EQ(*handle, nullptr) << "disposed";
                                       // Nothing is left to hold in this outcome, so the case ends
                                       // here. The deferred objects are flushed first, because the
                                       // counter is raised in the destructor.
                                       if (then != Then::Refilled) {
                                           EXPECT_FALSE(holder) << "what it had is disposed";
                                           FlushDeferred();
                                           EXPECT_EQ(freedUndisposed, undisposedBefore);
                                           return;
                                       }
                                       // The Reset that was running disposes the object it was
                                       // called for and not the one the listener put in meanwhile.
                                       // The new object was not added anywhere, so it is in no
                                       // tree until the next lines add it.
                                       ASSERT_EQ(holder.get(), refill)
                                           << "the listener's object has the last word";
                                       EXPECT_FALSE(holder.InTree());
                                       holder.AddTo(other);
                                       break;
                               }
                               EXPECT_EQ(holder->parent(), &other);
                               EXPECT_TRUE(holder.InTree());
                               holder.Reset();
                               // Frees what was just disposed, so that its destructor has run
                               // before the counter is compared. A holder that lost track of its
                               // object would show up as a higher count.
                               FlushDeferred();
                               EXPECT_EQ(freedUndisposed, undisposedBefore)
                                   << "freed without Dispose";
                           }});
        }
    }
    return out;
}

// ---- the per-frame event reaches only objects on the stage at their turn

enum class OffStage { TheHoldersDetach, ItsParentDetached, RemoveChildKept };

// Two objects listen to the frame event, and the first takes the second off the stage before its
// turn. The second is kept alive in all three ways, so it is its absence from the stage, and not
// its disposal, that must silence it.
std::vector<RuleCase> EnterFrameCases() {
    const std::pair<OffStage, const char*> ways[] = {
        {OffStage::TheHoldersDetach, "ByItsHoldersDetach"},
        {OffStage::ItsParentDetached, "WithItsParent"},
        {OffStage::RemoveChildKept, "ByRemoveChildAndKept"}};
    std::vector<RuleCase> out;
    for (auto [way, name] : ways) {
        out.push_back(
            {std::string("EnterFrameMissesAnObjectTakenOffTheStageEarlierInThePass") + name, [=] {
                 Stage& stage = App::GetStage();
                 // The first piece is added to the stage ahead of the box, and its listener is
                 // registered ahead of the second's. Both orders give it the earlier turn, which
                 // the case depends on.
                 Held<Piece> first = Held<Piece>::Make();
                 first.AddTo(stage);
                 Held<Piece> box = Held<Piece>::Make();
                 box.AddTo(stage);
                 Held<Piece> second = Held<Piece>::Make();
                 second.AddTo(*box);
                 int firstFrames = 0, secondFrames = 0;
                 Owned<DisplayObject> kept;
                 first->AddEventListener(Event::ENTER_FRAME, &stage, [&](Event&) {
                     // Acts in the first frame and just counts in later ones. Otherwise the second
                     // piece would be taken off again in the frame that is to show it has come
                     // back.
                     if (firstFrames++) return;
                     switch (way) {
                         case OffStage::TheHoldersDetach:
                             second.Detach();
                             break;
                         case OffStage::ItsParentDetached:
                             box.Detach();
                             break;
                         case OffStage::RemoveChildKept:
                             // The owner is stored in kept. If it were dropped, the piece could
                             // not be put back after the frame.
                             kept = box->RemoveChild(*second);
                             break;
                     }
                 });
                 second->AddEventListener(Event::ENTER_FRAME, &stage,
                                          [&](Event&) { ++secondFrames; });
                 App::Step();
                 EXPECT_EQ(firstFrames, 1);
                 EXPECT_EQ(secondFrames, 0) << "it was off the stage at its turn";
                 // Who has the piece decides how it returns: kept owns it after RemoveChild, the
                 // box's holder brings it back along with the box, and otherwise the second's own
                 // holder adds it to the box.
                 if (kept)
                     box->AddChild(std::move(kept));
                 else if (way == OffStage::ItsParentDetached)
                     box.AddTo(stage);
                 else
                     second.AddTo(*box);
                 App::Step();
                 EXPECT_EQ(secondFrames, 1) << "back on the stage, it has its frames";
             }});
    }
    return out;
}

// ---- a button whose parts are taken from it

enum class PartsGo {
    // The contents are the button's first child. Emptied leaves that container inside the button
    // without children, while MovedElsewhere keeps it whole and alive under another parent.
    RemoveAndDisposeChildren,
    ContentsTakenOutAndDropped,
    ContentsEmptied,
    ContentsMovedElsewhere
};

// The button is held down when its parts go; then the touch ends and every operation runs.
std::vector<RuleCase> ButtonPartsCases() {
    const std::pair<PartsGo, const char*> ways[] = {
        {PartsGo::RemoveAndDisposeChildren, "RemoveAndDisposeChildren"},
        {PartsGo::ContentsTakenOutAndDropped, "ContentsTakenOutAndDropped"},
        {PartsGo::ContentsEmptied, "ContentsEmptied"},
        {PartsGo::ContentsMovedElsewhere, "ContentsMovedElsewhere"}};
    std::vector<RuleCase> out;
    for (auto [way, name] : ways) {
        out.push_back({std::string("ButtonOperationsAfterItsPartsGoBy") + name, [=] {
                           Stage& stage = App::GetStage();
                           auto& elsewhere =
                               stage.AddChild(std::make_unique<DisplayObjectContainer>());
                           Held<Button> held =
                               Held<Button>::Make(Texture::FromColor(40, 20, 0xff00ff00), "GO",
                                                  Texture::FromColor(40, 20, 0xff0000ff));
                           Button& button = held.AddTo(stage);
                           button.SetPosition(100, 100);
                           // The button stands at (100, 100) with textures 40 by 20, so the touch
                           // at (110, 110) falls at (10, 10) inside it. The Step after it handles
                           // the touch, and the button is expected to be down.
                           App::InjectTouch(110, 110, TouchPhase::Began);
                           App::Step();
                           ASSERT_TRUE(button.isDown());
                           // Use this reference with care: after the flush below it is valid only
                           // for the ways that keep the container. That is why the last checks
                           // read it in the ContentsMovedElsewhere case alone.
                           auto& contents =
                               static_cast<DisplayObjectContainer&>(*button.GetChildAt(0));
                           switch (way) {
                               case PartsGo::RemoveAndDisposeChildren:
                                   button.RemoveAndDisposeChildren();
                                   break;
                               case PartsGo::ContentsTakenOutAndDropped:
                                   (void)button.RemoveChildAt(0);
                                   break;
                               case PartsGo::ContentsEmptied:
                                   contents.RemoveAndDisposeChildren();
                                   break;
                               case PartsGo::ContentsMovedElsewhere:
                                   elsewhere.AddChild(button.RemoveChildAt(0));
                                   break;
                           }
                           // Frees the dropped parts before the touch ends. Any use of them by the
                           // button from here on reads freed memory, instead of passing because
                           // the objects happened to be still there.
                           FlushDeferred();
                           // The button was pressed with its old parts and is released without
                           // them. It must leave its down state all the same.
                           App::InjectTouch(110, 110, TouchPhase::Ended);
                           App::Step();
                           EXPECT_FALSE(button.isDown());
                           button.SetEnabled(false);
                           // Set while the button is disabled, so the new value concerns a button
                           // whose look must be updated at once, with its old contents gone.
                           button.SetAlphaWhenDisabled(0.25);
                           button.SetEnabled(true);
                           button.SetUpState(Texture::FromColor(40, 20, 0xffffffff));
                           button.SetDownState(Texture::FromColor(40, 20, 0xff000000));
                           button.SetText("AGAIN");
                           EXPECT_EQ(button.text(), "AGAIN");
                           // The label must be inside the button again after the operations, even
                           // where the old one was freed with its container.
                           EXPECT_TRUE(button.Contains(button.label()));
                           if (way == PartsGo::ContentsMovedElsewhere) {
                               // The alpha for a disabled button is 0.25 by now. Contents that
                               // were still treated as the button's would take that value, so 1.0
                               // shows that it has let go of them. They also keep the two children
                               // they left with.
                               button.SetEnabled(false);
                               EXPECT_EQ(contents.alpha(), 1.0) << "no longer the button's";
                               EXPECT_EQ(contents.numChildren(), 2);
                           }
                       }});
    }
    return out;
}

// ---- a container put into itself or its own descendant

enum class Loop {
    // The three AddChild kinds use a tree that is off the stage and owned by a unique_ptr. The
    // holder kinds use a tree that stands on the stage.
    AddChildIntoItself,
    AddChildIntoItsChild,
    AddChildAtIntoItsGrandchild,
    TheHoldersAddToItself,
    TheHoldersAddToADescendant,
    TheHoldersAddToAtADescendant,
    TheHoldersAddToWhoseNoticePutsTheParentInsideIt
};

// The tree's shape, as nested names.
std::string Shape(const DisplayObject& o) {
    // Writes a container as its name with its children in brackets, each followed by a space. A
    // container mid with the child inner gives "mid(inner() )". Two trees with the same text have
    // the same names in the same order and nesting.
    std::string s = o.name();
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        s += "(";
        for (int i = 0; i < c->numChildren(); ++i) s += Shape(*c->GetChildAt(i)) + " ";
        s += ")";
    }
    return s;
}

std::unique_ptr<Piece> Named(const char* name) {
    auto p = std::make_unique<Piece>();
    p->SetName(name);
    return p;
}

// Refused with one line that names the mistake; the tree as it was, nothing stopped.
std::vector<RuleCase> LoopCases() {
    // Seven cases, all outside a frame. In six of them the request is wrong from the start. In the
    // last it is sound when made and becomes a loop through what its own notice does.
    const std::pair<Loop, const char*> loops[] = {
        {Loop::AddChildIntoItself, "AddChildIntoItself"},
        {Loop::AddChildIntoItsChild, "AddChildIntoItsChild"},
        {Loop::AddChildAtIntoItsGrandchild, "AddChildAtIntoItsGrandchild"},
        {Loop::TheHoldersAddToItself, "TheHoldersAddToItself"},
        {Loop::TheHoldersAddToADescendant, "TheHoldersAddToADescendant"},
        {Loop::TheHoldersAddToAtADescendant, "TheHoldersAddToAtADescendant"},
        {Loop::TheHoldersAddToWhoseNoticePutsTheParentInsideIt,
         "TheHoldersAddToWhoseNoticePutsTheParentInsideIt"}};
    std::vector<RuleCase> out;
    for (auto [loop, name] : loops) {
        out.push_back({std::string("ContainerPutIntoItsOwnTreeIsRefusedBy") + name, [=] {
                           Stage& stage = App::GetStage();
                           stage.SetName("stage");
                           auto& other = stage.AddChild(Named("other"));
                           // stage > (other, outer > mid > inner) and, off the stage, top > below.
                           Held<Piece> outer(Named("outer"));
                           Piece& mid = outer->AddChild(Named("mid"));
                           Piece& inner = mid.AddChild(Named("inner"));
                           outer.AddTo(stage);
                           std::unique_ptr<Piece> top = Named("top");
                           // The reference stays usable after std::move(top) is passed on, because
                           // a refused child is not taken over and top goes on owning it.
                           Piece& topRef = *top;
                           Piece& below = top->AddChild(Named("below"));
                           Piece& bottom = below.AddChild(Named("bottom"));
                           if (loop == Loop::TheHoldersAddToWhoseNoticePutsTheParentInsideIt)
                               outer->AddEventListener(Event::REMOVED_FROM_STAGE, &stage,
                                                       [&](Event&) {
                                                           // Runs while outer is leaving the stage on its way
                                                           // into other. Moving other into inner makes other a
                                                           // descendant of outer, so the loop can be found only
                                                           // by looking after the notice. Once other has left
                                                           // the stage, a further notice changes nothing.
                                                           if (other.parent() != &stage) return;
                                                           inner.AddChild(stage.RemoveChild(other));
                                                       });
                           // Both trees are recorded, as the refused call concerns one or the
                           // other depending on the case.
                           const std::string before = Shape(stage) + " " + Shape(topRef);
                           // The capture starts just before the call and ends right after it, so
                           // the lines counted below come from that call and not from building the
                           // trees.
                           testing::internal::CaptureStderr();
                           switch (loop) {
                               case Loop::AddChildIntoItself:
                                   topRef.AddChild(std::move(top));
                                   break;
                               case Loop::AddChildIntoItsChild:
                                   below.AddChild(std::move(top));
                                   break;
                               case Loop::AddChildAtIntoItsGrandchild:
                                   bottom.AddChildAt(std::move(top), 0);
                                   break;
                               case Loop::TheHoldersAddToItself:
                                   outer.AddTo(*outer);
                                   break;
                               case Loop::TheHoldersAddToADescendant:
                                   outer.AddTo(inner);
                                   break;
                               case Loop::TheHoldersAddToAtADescendant:
                                   outer.AddToAt(mid, 0);
                                   break;
                               case Loop::TheHoldersAddToWhoseNoticePutsTheParentInsideIt:
                                   outer.AddTo(other);
                                   break;
                           }
                           const std::string said = testing::internal::GetCapturedStderr();
                           // One newline means one line was written. None would mean that the
                           // mistake was passed over in silence, and more would mean that one
                           // refusal was reported several times.
                           EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
                           EXPECT_NE(said.find("cannot go into"), std::string::npos) << said;
                           if (loop == Loop::TheHoldersAddToWhoseNoticePutsTheParentInsideIt) {
                               // Its own listener moved the parent; the holder keeps the object.
                               EXPECT_EQ(other.parent(), &inner);
                               // The holder's AddTo had already taken the object off the stage
                               // when the loop came to light, so the object ends up held but in no
                               // tree.
                               EXPECT_EQ(outer->parent(), nullptr);
                               EXPECT_FALSE(outer.InTree());
                               // Leaves before the comparison of shapes: here the listener itself
                               // changed the tree, so it cannot match what was recorded.
                               return;
                           }
                           EXPECT_EQ(Shape(stage) + " " + Shape(topRef), before);
                           EXPECT_TRUE(outer.InTree());
                           // Matters for the AddChild kinds, where top was passed as an rvalue. If
                           // the call had taken the piece and then dropped it, the comparison of
                           // shapes above would already have read a freed object through topRef.
                           EXPECT_NE(top, nullptr) << "a refused child stays with the caller";
                       }});
    }
    return out;
}

std::vector<RuleCase> AllCases() {
    // A new group of cases has to be added to this list, as its builder is called from nowhere
    // else and its cases would not run.
    std::vector<RuleCase> all;
    for (auto group :
         {WalkCases, NoticeCases, MovedWhileDisposedCases, PutBackCases, HandedBackCases,
          TimerCases, AccelerometerCases, AddedWhileLeavingCases, ParentPutBackCases,
          MovedHolderCases, EnterFrameCases, ButtonPartsCases, LoopCases})
        for (RuleCase& c : group()) all.push_back(std::move(c));
    return all;
}

// The case's own name becomes the last part of the test's name. Googletest requires these to be
// unique over all groups, which is why the builders put the setting and each choice into the name.
INSTANTIATE_TEST_SUITE_P(Cases, ListenerRule, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
