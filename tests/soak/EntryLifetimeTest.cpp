// An entry object gone before the app shuts down must leave nothing of its own running.
#include "engine/Stage.h"
#include "shell/ShellFixture.h"

namespace {

class EntryLifetimeTest : public ShellFixture {};

}  // namespace

// Disabled until the entry takes back what it registers with the app: ~Quillfen leaves its
// resize, activate and deactivate handlers (which capture this) in the app's lists, and Game
// on the stage. A second entry's first frame then calls the first one's onResize on freed
// memory (heap-use-after-free under ASan) and two games share the stage.
TEST_F(EntryLifetimeTest, DISABLED_AnEntryGoneBeforeItsFirstFrameIsNeitherCalledNorShown) {
    auto first = std::make_unique<Quillfen>();
    first.reset();
    Quillfen second;
    engine::App::Step();
    EXPECT_EQ(engine::App::GetStage().numChildren(), 1);
}

TEST_F(EntryLifetimeTest, DISABLED_AnEntryGoneTakesItsGameOffTheStage) {
    {
        Quillfen entry;
        engine::App::Step();
        ASSERT_EQ(engine::App::GetStage().numChildren(), 1);
    }
    engine::App::Step();
    EXPECT_EQ(engine::App::GetStage().numChildren(), 0);
}
