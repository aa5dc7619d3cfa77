// An entry object gone before the app shuts down must leave nothing of its own running.
#include "engine/Stage.h"
#include "shell/ShellFixture.h"

namespace {

class EntryLifetimeTest : public ShellFixture {};

}  // namespace

TEST_F(EntryLifetimeTest, AnEntryGoneBeforeItsFirstFrameIsNeitherCalledNorShown) {
    auto first = std::make_unique<Quillfen>();
    first.reset();
    Quillfen second;
    engine::App::Step();
    EXPECT_EQ(engine::App::GetStage().numChildren(), 1);
}

TEST_F(EntryLifetimeTest, AnEntryGoneTakesItsGameOffTheStage) {
    {
        Quillfen entry;
        engine::App::Step();
        ASSERT_EQ(engine::App::GetStage().numChildren(), 1);
    }
    engine::App::Step();
    EXPECT_EQ(engine::App::GetStage().numChildren(), 0);
}
