// A mission sent to the background stands still, as a phone suspends an app: for as many frames
// as it is away nothing moves, no timer runs, and when it comes back it goes on frame for frame
// as a run that never left.
#include <string>
#include <vector>

#include "Autopilot.h"
#include "TreeDigest.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/Timers.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/Spaceship.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

namespace {

// Everything of a mission frame that can move on: the tree, the figures and the record's cursor.
struct Snapshot {
    uint64_t tree = 0;
    int state = -1, score = 0, hp = 0, rescued = 0, destroyed = 0, gone = 0, current = 0;
    double clock = 0;
    bool paused = false;
    bool operator==(const Snapshot&) const = default;
};

// Where the mission is when it goes away.
enum class Moment { Loading, OpeningDialog, Play, Paused, FlyOut };

struct Case {
    std::string name;
    int planet, mission;
    Moment moment;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kAway = 90;      // frames in the background
constexpr int kPauseFor = 60;  // frames paused, in both runs, when the case pauses

class BackgroundStandstillTest : public ShellFixture, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        if (!UseTheBuiltGame()) GTEST_SKIP() << "the generated art is not built";
    }

    // Plays the mission with the autopilot; from frame awayAt (if not negative) it is in the
    // background for kAway frames. pauseAt: the frame the pause key is pressed (and pressed again
    // kPauseFor frames later), or -1. Returns a snapshot after every frame.
    std::vector<Snapshot> Play(int awayAt, int pauseAt, std::vector<Snapshot>* whileAway) {
        Restart(false);
        engine::Timers::Reset();
        engine::Random::Seed(5);
        std::vector<Snapshot> out;
        {
            Quillfen entry;
            Frames(1);
            Game& game = StartMission(GetParam().planet, GetParam().mission, "ship_lv1_b3", 6);
            Autopilot pilot;
            for (int f = 0; f < 6000; ++f) {
                GamePlay* m = game.mission();
                if (!m) break;
                if (f == awayAt) {
                    engine::App::InjectActivation(false);
                    for (int i = 0; i < kAway; ++i) {
                        Frames(1);
                        whileAway->push_back(Take(*m));
                    }
                    engine::App::InjectActivation(true);
                }
                if (f == pauseAt || f == pauseAt + kPauseFor)
                    engine::App::InjectKey("escape", true);
                pilot.Drive(*m);
                Frames(1);
                out.push_back(Take(*m));
                if (m->results() && m->results()->numChildren() > 0) break;
                if (m->failed() && m->ship() && m->ship()->gone()) break;
            }
        }
        ResSound::Reset();
        ResTexture::Reset();
        return out;
    }

    static Snapshot Take(const GamePlay& m) {
        Snapshot s;
        TreeDigest d;
        d.Walk(engine::App::GetStage());
        s.tree = d.h;
        s.state = m.gameState();
        s.score = m.score();
        s.hp = m.spaceshipHP();
        s.rescued = m.alienSaved();
        s.destroyed = m.obsDestroyed();
        s.gone = m.goneObsCount();
        s.current = m.currentObsCount();
        s.clock = engine::Timers::Now();
        s.paused = GamePlay::paused;
        return s;
    }

    // The first frame of the reference run at the case's moment.
    static int FrameAt(const std::vector<Snapshot>& run, Moment moment, int pauseAt) {
        constexpr int kPreGame = 0, kObsMove = 3, kPostGame = 5;
        for (int f = 0; f < int(run.size()); ++f) {
            const Snapshot& s = run[f];
            switch (moment) {
                case Moment::Loading:
                    if (s.state < 0 || f > 3) return 3;
                    break;
                case Moment::OpeningDialog:
                    if (s.state == kPreGame && f > 200) return f;
                    break;
                case Moment::Play:
                    if (s.state == kObsMove && s.gone > 10) return f;
                    break;
                case Moment::Paused:
                    if (f == pauseAt + kPauseFor / 2) return f;
                    break;
                case Moment::FlyOut:
                    if (s.state == kPostGame) return f + 10;
                    break;
            }
        }
        return -1;
    }
};

}  // namespace

TEST_P(BackgroundStandstillTest, StandsStillAwayAndGoesOnFrameForFrameWhenBack) {
    const Case& c = GetParam();
    std::vector<Snapshot> unused;
    // A pause in the middle of play, for the case that goes away while paused.
    int pauseAt = -1;
    if (c.moment == Moment::Paused) {
        const std::vector<Snapshot> plain = Play(-1, -1, &unused);
        pauseAt = FrameAt(plain, Moment::Play, -1);
        ASSERT_GE(pauseAt, 0);
    }
    const std::vector<Snapshot> reference = Play(-1, pauseAt, &unused);
    const int awayAt = FrameAt(reference, c.moment, pauseAt);
    ASSERT_GT(awayAt, 0) << "the reference run never reached the moment";
    ASSERT_LT(awayAt, int(reference.size()));
    if (c.moment == Moment::Paused) {
        ASSERT_TRUE(reference[awayAt - 1].paused);
    }

    std::vector<Snapshot> away;
    const std::vector<Snapshot> run = Play(awayAt, pauseAt, &away);
    ASSERT_EQ(int(away.size()), kAway);
    for (int i = 0; i < kAway; ++i) {
        ASSERT_TRUE(away[i] == reference[awayAt - 1]) << "moved on " << i + 1 << " frames away";
    }
    ASSERT_EQ(run.size(), reference.size());
    for (size_t f = 0; f < run.size(); ++f) {
        ASSERT_TRUE(run[f] == reference[f]) << "differs at frame " << f;
    }
    EXPECT_GT(run.back().state, 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, BackgroundStandstillTest,
                         ::testing::Values(Case{"Loading", 0, 2, Moment::Loading},
                                           Case{"OpeningDialog", 0, 1, Moment::OpeningDialog},
                                           Case{"Play", 8, 2, Moment::Play},
                                           Case{"Paused", 8, 2, Moment::Paused},
                                           Case{"FlyOut", 8, 2, Moment::FlyOut}),
                         [](const auto& info) { return info.param.name; });
