// Mission 1-1 paused in its debris storm, while the warning sign blinks, and continued: every
// frame shows what the same run showed when its fixture was recorded (a digest of the drawn
// stage each frame), the mission goes on to the same figures and tree, and while the panel
// stands nothing is made, no texture and no picture kept at its drawn size.
// QF_RECORD_FIXTURES=1 writes the fixtures anew from this build instead of comparing.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "TreeDigest.h"
#include "engine/Random.h"
#include "engine/Texture.h"
#include "engine/backend/SizedPictures.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

namespace {

// Frames as drive counts them: the mission starts at frame 2.
constexpr int kFirstCompared = 815;
constexpr int kPauseAt = 820;     // in the storm, the sign blinking
constexpr int kContinueAt = 900;  // the sign still blinking under the panel until about 910
constexpr int kLast = 940;

struct Case {
    int width, height;
};

std::string NameOf(const Case& c) {
    return std::to_string(c.width) + "x" + std::to_string(c.height);
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << NameOf(c);
}

uint64_t Fnv(const std::vector<uint32_t>& pixels) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (uint32_t p : pixels)
        for (int k = 0; k < 32; k += 8) h = (h ^ ((p >> k) & 0xff)) * 0x100000001b3ULL;
    return h;
}

// What the run shows: one line per compared frame, then the mission's figures and tree.
struct Shown {
    std::vector<std::string> lines;
    long madeWhilePaused = 0;
};

class PauseContinueTest : public ShellFixture, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        if (!UseTheBuiltGame()) GTEST_SKIP() << "the generated art is not built";
    }

    static std::string FixturePath(const Case& c) {
        return std::string(QF_TEST_FIXTURES) + "/pause-continue-" + NameOf(c) + ".txt";
    }

    Shown Play(const Case& c) {
        Restart(true, c.width, c.height);
        engine::Random::Seed(7);
        Shown run;
        {
            Quillfen entry;
            const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
            Autopilot pilot;
            GamePlay* m = nullptr;
            std::vector<uint32_t> pixels;
            long madeBefore = 0;
            const auto made = [] {
                return long(engine::Texture::MadeCount()) +
                       long(engine::backend::SizedPictures::made);
            };
            for (int frame = 1; frame <= kLast; ++frame) {
                if (frame == 2) m = StartMission(0, 1, "ship_lv1_s1", 1).mission();
                if (m) pilot.Drive(*m);
                if (frame == kPauseAt) {
                    engine::App::InjectTap(915 * sx, 35 * sy);
                    madeBefore = made();
                }
                if (frame == kContinueAt) {
                    run.madeWhilePaused = made() - madeBefore;
                    engine::App::InjectTap(485 * sx, 390 * sy);
                }
                engine::App::Step();
                if (frame == kPauseAt) {
                    EXPECT_TRUE(GamePlay::paused) << "the pause tap missed";
                }
                if (frame == kContinueAt) {
                    EXPECT_FALSE(GamePlay::paused) << "the continue tap missed";
                }
                if (frame < kFirstCompared) continue;
                EXPECT_TRUE(engine::App::ReadScreen(pixels));
                char line[64];
                std::snprintf(line, sizeof line, "%d %016" PRIx64, frame, Fnv(pixels));
                run.lines.push_back(line);
            }
            if (!m) return run;
            TreeDigest tree;
            tree.Walk(engine::App::GetStage());
            std::ostringstream end;
            end << "end state=" << m->gameState() << " score=" << m->score()
                << " rescued=" << m->alienSaved() << " destroyed=" << m->obsDestroyed()
                << " hp=" << m->spaceshipHP() << " gone=" << m->goneObsCount()
                << " loaded=" << m->currentObsCount() << " tree=" << std::hex << tree.h;
            run.lines.push_back(end.str());
        }
        return run;
    }
};

}  // namespace

TEST_P(PauseContinueTest, ShowsFrameForFrameWhatItShowedAndMakesNothingWhilePaused) {
    const Case& c = GetParam();
    const Shown run = Play(c);
    ASSERT_FALSE(HasFatalFailure());
    if (std::getenv("QF_RECORD_FIXTURES")) {
        std::ofstream out(FixturePath(c));
        for (const std::string& l : run.lines) out << l << "\n";
        GTEST_SKIP() << "recorded " << FixturePath(c);
    }
    std::ifstream in(FixturePath(c));
    ASSERT_TRUE(in) << FixturePath(c);
    std::vector<std::string> want;
    for (std::string l; std::getline(in, l);) want.push_back(l);
    ASSERT_EQ(run.lines.size(), want.size());
    int differ = 0;
    for (size_t i = 0; i < want.size(); ++i)
        if (run.lines[i] != want[i] && ++differ <= 5)
            ADD_FAILURE() << "now " << run.lines[i] << ", recorded " << want[i];
    EXPECT_EQ(differ, 0) << "of " << want.size() << " lines";
    EXPECT_EQ(run.madeWhilePaused, 0)
        << "textures or pictures at their drawn size made while the panel stood";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PauseContinueTest,
                         ::testing::Values(Case{960, 640}, Case{480, 320}),
                         [](const auto& info) { return NameOf(info.param); });
