// A results screen's save cut short at random moments: the process dies by a signal from a
// timer armed just before the frame that saves, in many forked copies of one game standing a
// frame before that save. The saved file must always be the old one or the new one, whole.
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "Autopilot.h"
#include "SavedData.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// What a child that ran the saving frame to its end saw, in microseconds from the frame's start.
struct Timing {
    long flushed = -1;  // the store's hook: the new file synced, not yet renamed
    long ended = -1;
};

class PowerLossTest : public ShellFixture {
  protected:
    static constexpr unsigned kSeed = 20260;
    static constexpr int kTrials = 240;

    void SetUp() override {
        ShellFixture::SetUp();
        UseBuiltAssets();
        WriteSounds();
        // Earlier progress: mission 1 of the first planet won with a B.
        SavedData::OpenFile();
        SavedData::SaveMission(0, 1);
        SavedData::SaveRanking(0, "300000");
        SavedData::SaveFile();
        SavedData::CloseFile();
        oldFile = ReadSave();
        engine::Random::Seed(5);
        entry = std::make_unique<Quillfen>();
        Frames(1);
        Game::stageNum = 0;
        Game::levelNum = 2;
        Game::shipName = "ship_lv1_b3";
        Game::weaponID = 11;
        TheGame().Jump("START_MISSION");
    }
    void TearDown() override {
        engine::KeyValueStore::SetFlushHook(nullptr);
        entry.reset();
        engine::Random::Reset();
        ShellFixture::TearDown();
    }
    Game& TheGame() { return *dynamic_cast<Game*>(engine::App::GetStage().GetChildAt(0)); }
    std::filesystem::path File() { return engine::KeyValueStore::PathOf(SavedData::kStoreName); }
    std::string ReadSave() {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The frame every copy of the game runs alike: the autopilot's input, then the frame.
    void Step() {
        if (GamePlay* m = TheGame().mission()) pilot.Drive(*m);
        Frames(1);
    }
    // In a child: frames until the one that saves; how many it took, or -1.
    int FramesToTheSave() {
        bool saved = false;
        engine::KeyValueStore::SetFlushHook([&](engine::KeyValueStore::Step step) {
            saved = saved || step == engine::KeyValueStore::Step::Synced;
        });
        for (int f = 1; f <= 20000; ++f) {
            Step();
            if (saved) return f;
        }
        return -1;
    }
    // In a child: the saving frame, timed.
    Timing RunTheSave() {
        Timing t;
        const auto start = Clock::now();
        auto since = [&] {
            return long(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start)
                            .count());
        };
        engine::KeyValueStore::SetFlushHook([&](engine::KeyValueStore::Step step) {
            if (step == engine::KeyValueStore::Step::Synced) t.flushed = since();
        });
        Step();
        t.ended = since();
        return t;
    }
    // Runs fn in a forked copy of this process; the bytes it wrote to the pipe, and how it ended.
    template <class T, class Fn>
    int InChild(Fn fn, T* out, long killAfterUs = -1) {
        int fds[2];
        if (::pipe(fds) != 0) return -1;
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            if (killAfterUs >= 0) {
                // No handler: the signal ends the process where it stands, as a power cut would.
                ::signal(SIGALRM, SIG_DFL);
                itimerval when{};
                when.it_value.tv_usec = killAfterUs % 1000000;
                when.it_value.tv_sec = killAfterUs / 1000000;
                if (killAfterUs == 0) when.it_value.tv_usec = 1;
                ::setitimer(ITIMER_REAL, &when, nullptr);
            }
            T v = fn();
            if (::write(fds[1], &v, sizeof v) != sizeof v) ::_exit(3);
            ::_exit(0);  // no destructors, no leak report: the parent owns the game
        }
        ::close(fds[1]);
        if (out && ::read(fds[0], out, sizeof *out) != sizeof *out) *out = T{};
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
    std::unique_ptr<Quillfen> entry;
    Autopilot pilot;
    std::string oldFile;
};

}  // namespace

TEST_F(PowerLossTest, ASaveCutAtAnyMomentLeavesTheOldFileOrTheNewOneWhole) {
    int saveFrame = -1;
    ASSERT_EQ(InChild([&] { return FramesToTheSave(); }, &saveFrame), 0);
    ASSERT_GT(saveFrame, 0) << "the mission never reached its results";
    std::ofstream(File(), std::ios::binary) << oldFile;  // the scout saved on the same disk
    for (int f = 1; f < saveFrame; ++f) Step();
    ASSERT_EQ(ReadSave(), oldFile) << "saved before the results";

    // Reference runs: the new file, and how long the saving frame takes here and now.
    Timing slowest;
    std::string newFile;
    for (int i = 0; i < 3; ++i) {
        Timing t;
        ASSERT_EQ(InChild([&] { return RunTheSave(); }, &t), 0);
        ASSERT_GE(t.flushed, 0) << "the frame before the save did not save";
        slowest.flushed = std::max(slowest.flushed, t.flushed);
        slowest.ended = std::max(slowest.ended, t.ended);
        if (newFile.empty()) newFile = ReadSave();
        EXPECT_EQ(ReadSave(), newFile) << "the copies of the game disagree";
        std::ofstream(File(), std::ios::binary) << oldFile;
    }
    ASSERT_NE(newFile, oldFile);

    // Half the cuts anywhere in the frame or just after it, half around the write, its sync and
    // its rename.
    std::printf("power loss: seed %u, %d cuts, saving frame %ld us, synced at %ld us\n", kSeed,
                kTrials, slowest.ended, slowest.flushed);
    std::mt19937 rng(kSeed);
    const long around = std::max(50L, slowest.ended - slowest.flushed);
    std::uniform_int_distribution<long> anywhere(0, 2 * slowest.ended);
    std::uniform_int_distribution<long> nearWrite(std::max(0L, slowest.flushed - 3 * around),
                                                  slowest.ended + around);
    int cutOld = 0, cutNew = 0, finished = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const long at = trial % 2 ? anywhere(rng) : nearWrite(rng);
        Timing ignored;
        const int status = InChild([&] { return RunTheSave(); }, &ignored, at);
        ASSERT_TRUE(WIFEXITED(status) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM))
            << "trial " << trial << " ended otherwise: status " << status;
        const std::string now = ReadSave();
        ASSERT_TRUE(now == oldFile || now == newFile)
            << "trial " << trial << " cut at " << at << " us left:\n"
            << now;
        if (WIFEXITED(status)) {
            ++finished;
            EXPECT_EQ(now, newFile) << "trial " << trial << " finished but saved nothing";
        } else {
            ++(now == oldFile ? cutOld : cutNew);
        }
        // A left-over temporary file stays: the next save must replace it.
        if (now != oldFile) std::ofstream(File(), std::ios::binary) << oldFile;
    }
    std::printf("power loss: %d cut before the rename, %d after it, %d ran to the end\n", cutOld,
                cutNew, finished);
    // Cuts fell on both sides of the moment the new file takes the old one's place.
    EXPECT_GT(cutOld, 0);
    EXPECT_GT(cutNew + finished, 0);

    // The game reads whatever was left as progress, never as a damaged file.
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetRanking(0), "300000");
    SavedData::CloseFile();
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".bad"));
}
