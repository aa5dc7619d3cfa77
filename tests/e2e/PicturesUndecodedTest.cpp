// A run that does not draw makes its textures from the pictures' headers and never decodes
// their pixels; a mission played that way must be the same, frame by frame, as one that
// decodes and draws every picture.
#include <cstdint>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "TreeDigest.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/backend/TextureData.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/Spaceship.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

namespace {

struct Outcome {
    std::vector<uint64_t> frames;  // a digest of the displayed tree after every frame
    int score = 0, rescued = 0, destroyed = 0, hp = 0, grade = -1;
    bool won = false;
    int decoded = 0, undecoded = 0;  // textures alive at the end, with and without pixels
};

class PicturesUndecodedTest : public ShellFixture,
                              public ::testing::WithParamInterface<std::tuple<int, int>> {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        if (!UseTheBuiltGame()) GTEST_SKIP() << "the generated art is not built";
    }
    Outcome Play(bool draw) {
        // Half the design canvas: the drawn run draws a quarter of the pixels.
        Restart(draw, 480, 320);
        engine::Random::Seed(11);
        Outcome out;
        {
            Quillfen entry;
            Frames(1);
            auto [planet, mission] = GetParam();
            Game& game = StartMission(planet, mission, "ship_lv1_b3", 6);
            Autopilot pilot;
            for (int f = 0; f < 20000; ++f) {
                GamePlay* m = game.mission();
                if (!m) break;
                const bool over = (m->results() && m->results()->numChildren() > 0) ||
                                  (m->failed() && m->ship() && m->ship()->gone());
                if (over) {
                    out.won = !m->failed();
                    out.score = m->score();
                    out.rescued = m->alienSaved();
                    out.destroyed = m->obsDestroyed();
                    out.hp = m->spaceshipHP();
                    if (m->results()) out.grade = m->results()->grades()[3];
                    break;
                }
                pilot.Drive(*m);
                Frames(1);
                TreeDigest d;
                d.Walk(engine::App::GetStage());
                out.frames.push_back(d.h);
            }
            // Whatever is alive now was made by this run.
            CountTextures(engine::App::GetStage(), out);
        }
        ResSound::Reset();
        ResTexture::Reset();
        return out;
    }
    static void CountTextures(const engine::DisplayObject& o, Outcome& out) {
        if (const auto* img = dynamic_cast<const engine::Image*>(&o); img && img->texture().data())
            (img->texture().data()->decoded() ? out.decoded : out.undecoded)++;
        if (const auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i) CountTextures(*c->GetChildAt(i), out);
    }
};

}  // namespace

TEST_P(PicturesUndecodedTest, SameFramesScoreAndGradeAsADrawnRun) {
    const Outcome drawn = Play(true);
    const Outcome logic = Play(false);
    ASSERT_GT(drawn.frames.size(), 300u);
    EXPECT_EQ(logic.frames.size(), drawn.frames.size());
    size_t firstDifferent = 0;
    while (firstDifferent < std::min(drawn.frames.size(), logic.frames.size()) &&
           drawn.frames[firstDifferent] == logic.frames[firstDifferent])
        ++firstDifferent;
    EXPECT_EQ(firstDifferent, drawn.frames.size()) << "the first frame that differs";
    EXPECT_EQ(logic.won, drawn.won);
    EXPECT_EQ(logic.score, drawn.score);
    EXPECT_EQ(logic.rescued, drawn.rescued);
    EXPECT_EQ(logic.destroyed, drawn.destroyed);
    EXPECT_EQ(logic.hp, drawn.hp);
    EXPECT_EQ(logic.grade, drawn.grade);
    // The drawn run decoded what it showed; the other one decoded nothing.
    EXPECT_GT(drawn.decoded, 0);
    EXPECT_EQ(drawn.undecoded, 0);
    EXPECT_EQ(logic.decoded, 0);
    EXPECT_GT(logic.undecoded, 0);
}

// The first mission (with its intro and dialog), a won one and a lost one further on.
INSTANTIATE_TEST_SUITE_P(Missions, PicturesUndecodedTest,
                         ::testing::Values(std::tuple{0, 1}, std::tuple{8, 2}, std::tuple{17, 5}));
