// Objects let go of inside an event or a clock tick: detached at once, destroyed only after the
// dispatch or tick that let them go, whoever lets them go and however. Run under the
// sanitizers, a read of freed memory anywhere in these fails the test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "engine/Accelerometer.h"
#include "engine/App.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Juggler.h"
#include "engine/MovieClip.h"
#include "engine/Stage.h"
#include "engine/Timers.h"
#include "engine/TouchEvent.h"

using namespace engine;

namespace engine::backend {
void OnTouchEnd(int id, std::shared_ptr<DisplayObject*> who, std::function<void()> fn);
}

namespace {

class Box : public DisplayObject {
  public:
    Rect LocalBounds() const override { return {0, 0, 10, 10}; }
};

// ---- removal during bubbling

enum class Level { Leaf, Parent, Grand, Root };
enum class Victim { Target, TargetsParent };
enum class How { DropTheOwner, RemoveAndDispose, Dispose, ResetTheHolder };

struct RemovalCase {
    Level remover;
    Victim victim;
    How how;
};

std::string Name(const RemovalCase& c) {
    const char* level[] = {"Leaf", "Parent", "Grand", "Root"};
    const char* victim[] = {"Target", "TargetsParent"};
    const char* how[] = {"DropTheOwner", "RemoveAndDispose", "Dispose", "ResetTheHolder"};
    return std::string(level[int(c.remover)]) + "Removes" + victim[int(c.victim)] + "By" +
           how[int(c.how)];
}

std::vector<RemovalCase> AllRemovalCases() {
    std::vector<RemovalCase> out;
    for (Level l : {Level::Leaf, Level::Parent, Level::Grand, Level::Root})
        for (Victim v : {Victim::Target, Victim::TargetsParent})
            for (How h :
                 {How::DropTheOwner, How::RemoveAndDispose, How::Dispose, How::ResetTheHolder})
                out.push_back({l, v, h});
    return out;
}

class RemovalDuringBubbling : public ::testing::TestWithParam<RemovalCase> {
  protected:
    void Check(const RemovalCase& c);
};

// stage > grand > parent > leaf; a bubbling event from the leaf; one listener at each level
// counts, and the remover's listener also lets the victim go.
TEST_P(RemovalDuringBubbling, VictimOutlivesTheDispatchAndTheChainStands) {
    Check(GetParam());
    FlushDeferred();  // the holders let go of what is left when the tree goes
}

void RemovalDuringBubbling::Check(const RemovalCase& c) {
    Stage stage(960, 640);
    auto& grand = stage.AddChild(std::make_unique<DisplayObjectContainer>());
    Held<DisplayObjectContainer> parentHeld = Held<DisplayObjectContainer>::Make();
    DisplayObjectContainer& parent = parentHeld.AddTo(grand);
    Held<Box> leafHeld = Held<Box>::Make();
    Box& leaf = leafHeld.AddTo(parent);

    DisplayObject& victim = c.victim == Victim::Target ? static_cast<DisplayObject&>(leaf) : parent;
    auto victimHandle = victim.WeakHandle();
    EventDispatcher* levels[] = {&leaf, &parent, &grand, &stage};
    int calls[4] = {};
    bool stillThere = false;
    int deferredInside = 0;
    for (int l = 0; l < 4; ++l) {
        levels[l]->AddEventListener("nav", this, [&, l](Event& e) {
            ++calls[l];
            EXPECT_EQ(e.target(), &leaf);
            if (l != int(c.remover)) return;
            switch (c.how) {
                case How::DropTheOwner: {
                    Owned<DisplayObject> owner = victim.parent()->RemoveChild(victim);
                    EXPECT_NE(owner, nullptr);
                    break;
                }
                case How::RemoveAndDispose:
                    victim.parent()->RemoveChildAndDispose(victim);
                    break;
                case How::Dispose:
                    victim.Dispose();
                    break;
                case How::ResetTheHolder:
                    if (c.victim == Victim::Target)
                        leafHeld.Reset();
                    else
                        parentHeld.Reset();
                    break;
            }
            // Detached at once, not yet freed: the object can still be read.
            stillThere = victim.parent() == nullptr && victim.x() == 0;
            deferredInside = DeferredCount();
        });
    }
    leaf.DispatchEventWith("nav", true);

    EXPECT_TRUE(stillThere);
    EXPECT_EQ(deferredInside, 1);
    EXPECT_EQ(DeferredCount(), 0) << "destroyed once the dispatch is over";
    EXPECT_EQ(*victimHandle, nullptr);
    // Every level stood in the chain when the dispatch began; only a level disposed before its
    // turn misses the event.
    const bool parentSkipped =
        c.victim == Victim::TargetsParent && c.how != How::DropTheOwner && c.remover == Level::Leaf;
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], parentSkipped ? 0 : 1);
    EXPECT_EQ(calls[2], 1);
    EXPECT_EQ(calls[3], 1);
    EXPECT_EQ(grand.numChildren(), c.victim == Victim::TargetsParent ? 0 : 1);
    EXPECT_FALSE(c.victim == Victim::Target ? static_cast<bool>(leafHeld)
                                            : static_cast<bool>(parentHeld));
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovalDuringBubbling, ::testing::ValuesIn(AllRemovalCases()),
                         [](const auto& info) { return Name(info.param); });

TEST(Removal, DisposingAChildOutsideADispatchDetachesIt) {
    DisplayObjectContainer root;
    auto& child = root.AddChild(std::make_unique<DisplayObjectContainer>());
    auto& grandChild = child.AddChild(std::make_unique<Box>());
    auto handle = grandChild.WeakHandle();
    child.Dispose();
    EXPECT_EQ(root.numChildren(), 0);
    // The subtree goes with it, in one piece.
    EXPECT_EQ(*handle, nullptr);
    EXPECT_EQ(DeferredCount(), 1);
    FlushDeferred();
}

TEST(Removal, UsingAnEmptyHolderStopsWithAMessage) {
    Held<Box> held = Held<Box>::Make();
    held.Reset();
    EXPECT_DEATH(held->x(), "holder was used after its object was disposed");
    FlushDeferred();
}

// ---- the shared clock

// Something on the clock that runs a hook in its tick.
class Ticker : public Animatable {
  public:
    void AdvanceTime(double) override {
        ++ticks;
        if (hook) hook();
    }
    int ticks = 0;
    std::function<void()> hook;
};

struct ClockCase {
    std::string name;
    // What the middle one of three does in its first tick; the spare waits off the clock.
    std::function<void(Juggler&, Ticker& first, Ticker& self, Ticker& last, Ticker& spare)> act;
    std::vector<int> afterFirstPass, afterSecondPass;  // ticks of first, middle, last, spare
    int count;                                         // on the clock at the end
};

class ClockChangedInATick : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockChangedInATick, MarksAndSweeps) {
    const ClockCase& c = GetParam();
    Juggler& clock = Juggler::Shared();
    clock.Clear();
    Ticker first, middle, last, spare;
    bool acted = false;
    middle.hook = [&] {
        if (acted) return;
        acted = true;
        c.act(clock, first, middle, last, spare);
    };
    for (Ticker* t : {&first, &middle, &last}) clock.Add(*t);
    clock.AdvanceTime(1.0 / 30);
    EXPECT_EQ((std::vector<int>{first.ticks, middle.ticks, last.ticks, spare.ticks}),
              c.afterFirstPass);
    clock.AdvanceTime(1.0 / 30);
    EXPECT_EQ((std::vector<int>{first.ticks, middle.ticks, last.ticks, spare.ticks}),
              c.afterSecondPass);
    EXPECT_EQ(clock.Count(), c.count);
    clock.Clear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockChangedInATick,
    ::testing::Values(
        ClockCase{"ClearsTheClock",
                  [](Juggler& j, Ticker&, Ticker&, Ticker&, Ticker&) { j.Clear(); },
                  {1, 1, 0, 0},
                  {1, 1, 0, 0},
                  0},
        // Those put back start with the next pass, whatever place they take.
        ClockCase{"ClearsAndRefills",
                  [](Juggler& j, Ticker& first, Ticker&, Ticker& last, Ticker& spare) {
                      j.Clear();
                      for (Ticker* t : {&first, &last, &spare}) j.Add(*t);
                  },
                  {1, 1, 0, 0},
                  {2, 1, 1, 1},
                  3},
        ClockCase{"RemovesTheOneAfterIt",
                  [](Juggler& j, Ticker&, Ticker&, Ticker& last, Ticker&) { j.Remove(last); },
                  {1, 1, 0, 0},
                  {2, 2, 0, 0},
                  2},
        ClockCase{"RemovesItself",
                  [](Juggler& j, Ticker&, Ticker& self, Ticker&, Ticker&) { j.Remove(self); },
                  {1, 1, 1, 0},
                  {2, 1, 2, 0},
                  2},
        ClockCase{"AddsOneThatStartsNextPass",
                  [](Juggler& j, Ticker&, Ticker&, Ticker&, Ticker& spare) { j.Add(spare); },
                  {1, 1, 1, 0},
                  {2, 2, 2, 1},
                  4}),
    [](const auto& info) { return info.param.name; });

// A real clip whose last frame ends in its tick: its completion listener clears the clock and
// lets the clip itself go.
TEST(ClockChangedInATick, ClipThatClearsTheClockAndGoesInItsOwnTick) {
    Juggler& clock = Juggler::Shared();
    clock.Clear();
    DisplayObjectContainer root;
    Held<MovieClip> clip = Held<MovieClip>::Make(std::vector<Texture>(1), 30.0);
    clip->SetLoop(false);
    MovieClip& c = clip.AddTo(root);
    auto handle = c.WeakHandle();
    Ticker after;
    clock.Add(c);
    clock.Add(after);
    int completions = 0;
    c.AddEventListener(Event::COMPLETE, &root, [&](Event&) {
        ++completions;
        clock.Clear();
        clip.Reset();
    });
    clock.AdvanceTime(1.0 / 30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(after.ticks, 0);
    EXPECT_EQ(clock.Count(), 0);
    EXPECT_EQ(*handle, nullptr);
    EXPECT_EQ(DeferredCount(), 0) << "freed when the tick was over";
    EXPECT_EQ(root.numChildren(), 0);
}

// ---- timers and typed listeners

TEST(Timer, BelongsToItsOwner) {
    Timers::Reset();
    int fired = 0;
    {
        Timer gone;
        gone.Start(100, [&] { fired += 100; });
        EXPECT_TRUE(gone.pending());
    }
    Timer t;
    t.Start(100, [&] { ++fired; });
    t.Start(200, [&] { fired += 10; });  // a restart replaces the pending one
    Timers::Advance(150);
    EXPECT_EQ(fired, 0);
    Timers::Advance(60);
    EXPECT_EQ(fired, 10);
    EXPECT_FALSE(t.pending());
    t.Cancel();  // nothing pending: nothing
    EXPECT_EQ(Timers::Pending(), 0);
}

TEST(TypedListener, TakesItsOwnClassOnly) {
    Box box;
    std::vector<TouchPhase> phases;
    box.AddEventListener<TouchEvent>(Event::TOUCH, &box,
                                     [&](TouchEvent& e) { phases.push_back(e.touch().phase); });
    Touch t;
    t.phase = TouchPhase::Began;
    t.target = &box;
    TouchEvent touch(t);
    box.DispatchEvent(touch);
    box.DispatchEventWith(Event::TOUCH);  // the same type, another class
    EXPECT_EQ(phases, std::vector<TouchPhase>{TouchPhase::Began});
}

// ---- a removal notice whose listener disposes the object being removed

enum class Start { Dispose, RemoveAndDispose, ResetTheHolder, DisposeTheParent };
enum class Reaction { Dispose, ResetTheHolder };

struct NoticeCase {
    Start start;
    Reaction reaction;
};

std::string Name(const NoticeCase& c) {
    const char* start[] = {"Dispose", "RemoveAndDispose", "ResetTheHolder", "DisposeTheParent"};
    const char* reaction[] = {"Dispose", "ResetTheHolder"};
    return std::string(start[int(c.start)]) + "ThenTheListener" + reaction[int(c.reaction)];
}

class RemovalNoticeDisposes : public ::testing::TestWithParam<NoticeCase> {};

// The clean-up idiom: an object disposes itself when it leaves the stage. Whatever started
// the removal, the notice reaches it once and the removal ends.
TEST_P(RemovalNoticeDisposes, TheObjectOnceAndTheRemovalEnds) {
    const NoticeCase c = GetParam();
    Stage stage(960, 640);
    Held<DisplayObjectContainer> parentHeld = Held<DisplayObjectContainer>::Make();
    DisplayObjectContainer& parent = parentHeld.AddTo(stage);
    Held<Box> held = Held<Box>::Make();
    Box& box = held.AddTo(parent);
    auto handle = box.WeakHandle();
    int notices = 0;
    box.AddEventListener(Event::REMOVED_FROM_STAGE, &box, [&](Event&) {
        ++notices;
        if (c.reaction == Reaction::Dispose)
            box.Dispose();
        else
            held.Reset();
    });
    switch (c.start) {
        case Start::Dispose:
            box.Dispose();
            break;
        case Start::RemoveAndDispose:
            parent.RemoveChildAndDispose(box);
            break;
        case Start::ResetTheHolder:
            held.Reset();
            break;
        case Start::DisposeTheParent:
            parentHeld.Reset();
            break;
    }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(*handle, nullptr);
    EXPECT_FALSE(held);
    FlushDeferred();
    EXPECT_EQ(DeferredCount(), 0);
    EXPECT_EQ(stage.numChildren(), c.start == Start::DisposeTheParent ? 0 : 1);
    if (c.start != Start::DisposeTheParent) {
        EXPECT_EQ(parent.numChildren(), 0);
    }
}

std::vector<NoticeCase> AllNoticeCases() {
    std::vector<NoticeCase> out;
    for (Start s :
         {Start::Dispose, Start::RemoveAndDispose, Start::ResetTheHolder, Start::DisposeTheParent})
        for (Reaction r : {Reaction::Dispose, Reaction::ResetTheHolder}) out.push_back({s, r});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovalNoticeDisposes, ::testing::ValuesIn(AllNoticeCases()),
                         [](const auto& info) { return Name(info.param); });

// A listener of the removal notice that moves the object elsewhere: the holder that asked for
// the move leaves it where the listener put it.
TEST(Removal, ANoticeThatMovesTheObjectHasTheLastWord) {
    Stage stage(960, 640);
    auto& from = stage.AddChild(std::make_unique<DisplayObjectContainer>());
    auto& to = stage.AddChild(std::make_unique<DisplayObjectContainer>());
    auto& elsewhere = stage.AddChild(std::make_unique<DisplayObjectContainer>());
    Held<Box> held = Held<Box>::Make();
    Box& box = held.AddTo(from);
    box.AddEventListener(Event::REMOVED_FROM_STAGE, &box, [&](Event&) {
        box.RemoveEventListener(Event::REMOVED_FROM_STAGE, &box);
        Owned<DisplayObject> out = from.RemoveChild(box);
        ASSERT_NE(out, nullptr);
        elsewhere.AddChild(std::move(out));
    });
    EXPECT_EQ(&held.AddTo(to), &box);
    EXPECT_EQ(box.parent(), &elsewhere);
    EXPECT_EQ(to.numChildren(), 0);
    EXPECT_TRUE(held.InTree());
    held.Reset();
    FlushDeferred();
}

// ---- every pass of the frame loop that runs handlers

enum class Pass { Accelerometer, AccelerometerAlone, Key, Activation, Resize, TouchEnd, Timer };

struct PassCase {
    std::string name;
    Pass pass;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class HandlerLetsGoInAPass : public HeadlessApp<PassCase> {};

// The handler lets an object in the tree go, sends an event, then reads the object: it is
// freed only when the pass (or the frame) is over, never under the handler.
TEST_P(HandlerLetsGoInAPass, TheObjectOutlivesTheHandler) {
    Stage& stage = App::GetStage();
    Held<Box> held = Held<Box>::Make();
    Box& box = held.AddTo(stage);
    box.SetX(7);
    auto handle = box.WeakHandle();
    int calls = 0;
    double readBack = 0;
    int deferredInside = 0;
    auto handler = [&] {
        if (calls++) return;
        held.Reset();
        stage.DispatchEventWith("probe", true);
        readBack = box.x();
        deferredInside = DeferredCount();
    };
    const Pass pass = GetParam().pass;
    switch (pass) {
        case Pass::Accelerometer:
        case Pass::AccelerometerAlone:
            Accelerometer::AddListener(this, 1, [&](double, double, double) { handler(); });
            break;
        case Pass::Key:
            App::OnKey(this, [&](Key) { handler(); });
            ASSERT_TRUE(App::InjectKey("escape", true));
            break;
        case Pass::Activation:
            App::OnDeactivate(this, handler);
            App::InjectActivation(false);
            break;
        case Pass::Resize:
            App::OnResize(this, [&](int, int) { handler(); });
            break;
        case Pass::TouchEnd:
            backend::OnTouchEnd(5, stage.WeakHandle(), handler);
            App::InjectTouch(10, 10, TouchPhase::Ended, 5);
            break;
        case Pass::Timer:
            Timers::After(0, handler);
            break;
    }
    if (pass == Pass::AccelerometerAlone)
        Accelerometer::Advance(App::kFrameMs);
    else
        App::Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(readBack, 7);
    EXPECT_GE(deferredInside, 1) << "freed under the handler";
    EXPECT_EQ(DeferredCount(), 0) << "freed once the pass is over";
    EXPECT_EQ(*handle, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, HandlerLetsGoInAPass,
    ::testing::Values(PassCase{"Accelerometer", Pass::Accelerometer},
                      PassCase{"AccelerometerOutsideTheLoop", Pass::AccelerometerAlone},
                      PassCase{"Key", Pass::Key}, PassCase{"Activation", Pass::Activation},
                      PassCase{"Resize", Pass::Resize}, PassCase{"TouchEnd", Pass::TouchEnd},
                      PassCase{"Timer", Pass::Timer}),
    [](const auto& info) { return info.param.name; });

// A handler that takes another one back during a pass: the other does not run in it.
struct RemovalPassCase {
    std::string name;
    std::function<void(const void* owner, std::function<void()> fn)> add;
    std::function<void()> trigger;
};

void PrintTo(const RemovalPassCase& c, std::ostream* os) {
    *os << c.name;
}

class HandlerRemovedInAPass : public HeadlessApp<RemovalPassCase> {};

TEST_P(HandlerRemovedInAPass, DoesNotRun) {
    const RemovalPassCase& c = GetParam();
    int first = 0, second = 0;
    int owners[2];
    c.add(&owners[0], [&] {
        ++first;
        App::RemoveHandlers(&owners[1]);
    });
    c.add(&owners[1], [&] { ++second; });
    c.trigger();
    App::Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    App::RemoveHandlers(&owners[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, HandlerRemovedInAPass,
    ::testing::Values(
        RemovalPassCase{
            "Key",
            [](const void* o, std::function<void()> fn) { App::OnKey(o, [fn](Key) { fn(); }); },
            [] { App::InjectKey("p", true); }},
        RemovalPassCase{"Deactivate",
                        [](const void* o, std::function<void()> fn) { App::OnDeactivate(o, fn); },
                        [] { App::InjectActivation(false); }},
        RemovalPassCase{"Activate",
                        [](const void* o, std::function<void()> fn) { App::OnActivate(o, fn); },
                        [] {
                            App::InjectActivation(false);
                            App::Step();
                            App::InjectActivation(true);
                        }},
        RemovalPassCase{"Resize",
                        [](const void* o, std::function<void()> fn) {
                            App::OnResize(o, [fn](int, int) { fn(); });
                        },
                        [] {}}),
    [](const auto& info) { return info.param.name; });

// A timer set from a callback, even with no delay, fires in the next pass, never again in this.
TEST(Timer, SetFromItsOwnCallbackFiresInTheNextPass) {
    Timers::Reset();
    int fired = 0;
    std::function<void()> again = [&] {
        ++fired;
        Timers::After(0, again);
    };
    Timers::After(0, again);
    Timer owned;
    int ownedFired = 0;
    std::function<void()> restart = [&] {
        ++ownedFired;
        owned.Start(0, restart);
    };
    owned.Start(0, restart);
    for (int pass = 1; pass <= 3; ++pass) {
        Timers::Advance(1000.0 / 30);
        EXPECT_EQ(fired, pass);
        EXPECT_EQ(ownedFired, pass);
    }
    owned.Cancel();
    Timers::Reset();
}

}  // namespace
