// The engine's rules hold whatever a listener does while the engine walks a list: the children
// of a container being disposed, a removal notice, a timer pass, the accelerometer's pass. Each
// case is a listener a screen could write. Under the sanitizers a read of freed memory fails
// too; the live-object count below sees the same without them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Accelerometer.h"
#include "engine/App.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Stage.h"
#include "engine/Timers.h"

using namespace engine;

namespace {

// Objects not yet destroyed, to see that what a call hands back is still there.
std::set<const void*>& Live() {
    static std::set<const void*> live;
    return live;
}

[[maybe_unused]] bool IsLive(const void* o) {
    return Live().count(o) > 0;
}

// A container that runs a hook as it is disposed, as a game object that says it is going.
class Piece : public DisplayObjectContainer {
  public:
    Piece() { Live().insert(this); }
    ~Piece() override { Live().erase(this); }
    Rect LocalBounds() const override { return {0, 0, 10, 10}; }
    DisplayObject* HitTest(Point local, bool forTouch) override {
        return DisplayObject::HitTest(local, forTouch);
    }
    std::function<void(Piece&)> onDispose;

  protected:
    void OnDispose() override {
        if (onDispose) onDispose(*this);
        DisplayObjectContainer::OnDispose();
    }
};

// No disposed object stands in the displayed tree, and every child knows its container.
void ExpectSoundTree(const DisplayObjectContainer& c) {
    for (int i = 0; i < c.numChildren(); ++i) {
        DisplayObject* child = c.GetChildAt(i);
        ASSERT_NE(child, nullptr);
        EXPECT_FALSE(child->IsDisposed()) << "a disposed object left in a container";
        EXPECT_EQ(child->parent(), &c);
        if (auto* sub = dynamic_cast<DisplayObjectContainer*>(child)) ExpectSoundTree(*sub);
    }
}

// Runs fn inside a frame of the headless app (from its timer pass).
void InAFrame(const std::function<void()>& fn) {
    Timers::After(0, fn);
    App::Step();
}

enum class Where { OutsideAFrame, InAFrame };

[[maybe_unused]] void Run(Where where, const std::function<void()>& fn) {
    if (where == Where::InAFrame)
        InAFrame(fn);
    else
        fn();
}

[[maybe_unused]] const char* Name(Where w) {
    return w == Where::InAFrame ? "InAFrame" : "OutsideAFrame";
}

struct RuleCase {
    std::string name;
    std::function<void()> run;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class ListenerRule : public ::testing::TestWithParam<RuleCase> {
  protected:
    void SetUp() override {
        AppConfig config;
        config.headless = true;
        config.draw = false;
        ASSERT_TRUE(App::Init(config));
        Timers::Reset();
    }
    void TearDown() override {
        Accelerometer::Reset();
        App::Shutdown();
        EXPECT_EQ(DeferredCount(), 0);
    }
};

TEST_P(ListenerRule, Holds) {
    GetParam().run();
    ExpectSoundTree(App::GetStage());
    App::GetStage().RemoveAndDisposeChildren();
    FlushDeferred();
    EXPECT_TRUE(Live().empty()) << "every piece is freed in the end";
}

// ---- the accelerometer's pass

enum class Relist { TakenBackAndAddedAgain, Replaced };

std::vector<RuleCase> AccelerometerCases() {
    const std::pair<Relist, const char*> relists[] = {
        {Relist::TakenBackAndAddedAgain, "TakenBackAndAddedAgain"}, {Relist::Replaced, "Replaced"}};
    std::vector<RuleCase> out;
    for (auto [relist, name] : relists) {
        out.push_back({std::string("AccelerometerListener") + name + "InAPassWaitsForTheNext", [=] {
                           int owners[2];
                           int before = 0, after = 0;
                           bool done = false;
                           Accelerometer::AddListener(&owners[0], 1, [&](double, double, double) {
                               if (done) return;
                               done = true;
                               if (relist == Relist::TakenBackAndAddedAgain)
                                   Accelerometer::RemoveListener(&owners[1]);
                               Accelerometer::AddListener(&owners[1], 1,
                                                          [&](double, double, double) { ++after; });
                           });
                           Accelerometer::AddListener(&owners[1], 1,
                                                      [&](double, double, double) { ++before; });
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

std::vector<RuleCase> AllCases() {
    std::vector<RuleCase> all;
    for (auto group : {AccelerometerCases})
        for (RuleCase& c : group()) all.push_back(std::move(c));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Cases, ListenerRule, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
