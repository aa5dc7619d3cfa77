// Copies of the game that share one save folder: real drive processes win missions at the same
// moment on a disk made slow to sync, while another copy holds the folder's lock inside its save
// for as long as the test wants, or stopped there, sixteen at once, and a copy killed while it
// saves. Every win must be on disk once every copy has ended and one more has saved, every count
// exact, no copy waiting for the lock, and nothing said that did not happen.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

#include "ChildProcess.h"
#include "Files.h"
#include "SavedData.h"
#include "shell/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr ChildProcess::Ms kDeadline{60000};

const std::string kDrive = QF_DRIVE_EXE;

struct Win {
    int planet, mission;
};

// True while some process holds the folder's lock.
bool LockHeld(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The files beside the save whose names start so.
std::vector<fs::path> Beside(const fs::path& dir, const std::string& start) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with(start)) out.push_back(e.path());
    return out;
}
std::vector<fs::path> PendingFiles(const fs::path& dir) {
    return Beside(dir, "tarvek.json.pending.");
}
std::vector<fs::path> NextFiles(const fs::path& dir) {
    return Beside(dir, "tarvek.json.new.");
}

class SharedSaveFolderTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        folder = root / "save";
        fs::create_directories(root / "tmp");
    }
    // Every fsync waits `delayMs` first, and then until `gate` exists where one is named. The
    // sanitizer runtime, where there is one, need not come first among the libraries then.
    std::vector<std::string> SlowDisk(int delayMs, const fs::path& gate = {}) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::vector<std::string> env = {
            "TMPDIR=" + (root / "tmp").string(), std::string("LD_PRELOAD=") + QF_SLOW_FSYNC,
            "QF_FSYNC_DELAY_MS=" + std::to_string(delayMs),
            "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0"};
        if (!gate.empty()) env.push_back("QF_FSYNC_GATE=" + gate.string());
        return env;
    }
    // drive winning planet index p's mission m, its stderr apart.
    std::unique_ptr<ChildProcess> Start(Win w, std::vector<std::string> env) {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{kDrive, "--save-dir", folder.string(), "--seed", "1",
                                     "--mission", std::to_string(w.planet),
                                     std::to_string(w.mission), "--autopilot", "--ship",
                                     "ship_lv1_b3", "--weapon", "11"},
            std::move(env), "", -1, true);
    }
    // The copy ended well, its mission won and nothing said of its save.
    void ExpectWonQuietly(ChildProcess& copy) {
        const auto status = copy.Wait(kDeadline);
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << copy.text() << copy.errText();
        EXPECT_EQ(copy.text().find("grade=-"), std::string::npos) << "lost:\n" << copy.text();
        EXPECT_EQ(copy.errText().find("storage:"), std::string::npos) << copy.errText();
    }
    // Until the copy holds the folder's lock inside its save, past its read of the file: its next
    // file is being synced.
    void UntilInsideItsSave(ChildProcess& copy) {
        const auto end = std::chrono::steady_clock::now() + kDeadline;
        while (!LockHeld(folder) || NextFiles(folder).empty()) {
            ASSERT_FALSE(copy.Ended()) << copy.text() << copy.errText();
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "the save never began";
            pollfd ended{copy.endedFd(), POLLIN, 0};
            ::poll(&ended, 1, 10);
        }
    }
    // The wins as a start reads them: `won` each on disk, `sixth` missions 6 counted.
    void ExpectRead(const std::vector<Win>& won, int sixth) {
        SavedData::OpenFile();
        for (const Win& w : won) {
            EXPECT_NE(SavedData::GetRanking(w.planet)[w.mission - 1], '0')
                << "planet " << w.planet << " mission " << w.mission << " not on disk";
            // A third mission's win opens the next planet rather than a mission of its own.
            if (w.mission != 3 && w.mission < 6) {
                EXPECT_GE(SavedData::GetMission(w.planet), w.mission) << "planet " << w.planet;
            }
        }
        EXPECT_EQ(SavedData::GetCompletedMission(), sixth);
        SavedData::CloseFile();
    }
    // Once every copy has ended, one more save, by this process: it folds every pending file into
    // the save and leaves nothing else beside it; then the wins as a start reads them.
    void ExpectSavedWhole(const std::vector<Win>& won, int sixth) {
        testing::internal::CaptureStderr();
        SavedData::OpenFile(SavedData::Access::Update);
        SavedData::SaveFile();
        SavedData::CloseFile();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(PendingFiles(folder).size(), 0u);
        EXPECT_EQ(NextFiles(folder).size(), 0u);
        EXPECT_EQ(Beside(folder, "tarvek.json.tmp").size(), 0u);
        ExpectRead(won, sixth);
    }
    fs::path folder;
};

int Sixth(const std::vector<Win>& won) {
    int n = 0;
    for (const Win& w : won) n += w.mission == 6;
    return n;
}

}  // namespace

TEST_F(SharedSaveFolderTest, TwoCopiesWinningAtOnceKeepEveryWin) {
    // Each pair ends its mission within a few frames of the other (their lengths, with this
    // seed, differ by at most 12 frames), so both come to save within the same slow sync.
    const struct Round {
        Win a, b;
    } rounds[] = {
        {{3, 1}, {8, 1}},  {{0, 6}, {5, 6}},  {{2, 1}, {6, 1}},  {{1, 2}, {8, 2}},
        {{0, 2}, {11, 2}}, {{18, 1}, {6, 2}}, {{1, 1}, {10, 1}}, {{9, 2}, {5, 1}},
    };
    std::vector<Win> won;
    for (const Round& r : rounds) {
        SCOPED_TRACE("planets " + std::to_string(r.a.planet) + " and " +
                     std::to_string(r.b.planet));
        auto a = Start(r.a, SlowDisk(100));
        auto b = Start(r.b, SlowDisk(100));
        ExpectWonQuietly(*a);
        ExpectWonQuietly(*b);
        won.push_back(r.a);
        won.push_back(r.b);
        ExpectRead(won, Sixth(won));
        EXPECT_EQ(NextFiles(folder).size(), 0u);
    }
    ExpectSavedWhole(won, Sixth(won));
}

TEST_F(SharedSaveFolderTest, AHolderSlowedOrStoppedInsideItsSaveLosesNoWinOfAnother) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "slowed");
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path gate = root / (stopped ? "gate-stopped" : "gate-slowed");
        // The holder's save stays inside its sync until the gate opens, however long that takes.
        auto holder = Start({3, 1}, SlowDisk(0, gate));
        ASSERT_NO_FATAL_FAILURE(UntilInsideItsSave(*holder));
        if (stopped) holder->Signal(SIGSTOP);
        const std::string before = Slurp(folder / "tarvek.json");
        // Three wins of others meanwhile, one after another, each ending while the lock is held;
        // the stop lasts over a minute as the holder's own file's age has it.
        const std::vector<Win> others = {{8, 1}, {5, 6}, {1, 2}};
        for (const Win& w : others) {
            auto copy = Start(w, {});
            ExpectWonQuietly(*copy);
            if (stopped) Age(NextFiles(folder).at(0), 120);
        }
        EXPECT_TRUE(LockHeld(folder));
        EXPECT_FALSE(holder->Ended());
        EXPECT_EQ(Slurp(folder / "tarvek.json"), before) << "no copy wrote it without the lock";
        EXPECT_EQ(PendingFiles(folder).size(), others.size());
        EXPECT_EQ(NextFiles(folder).size(), 1u) << "the holder's own file is left to it";
        ExpectRead(others, Sixth(others));

        if (stopped) holder->Signal(SIGCONT);
        std::ofstream(gate).put('\n');
        ExpectWonQuietly(*holder);
        std::vector<Win> won = others;
        won.push_back({3, 1});
        ExpectRead(won, Sixth(won));
        ExpectSavedWhole(won, Sixth(won));
    }
}

TEST_F(SharedSaveFolderTest, SixteenCopiesLinedUpAtTheLockOnASlowDiskKeepEveryWin) {
    std::vector<Win> won;
    for (int p = 0; p < 16; ++p) won.push_back({p, p % 4 == 1 ? 6 : 1 + p % 3});
    std::vector<std::unique_ptr<ChildProcess>> copies;
    for (const Win& w : won) copies.push_back(Start(w, SlowDisk(250)));
    for (auto& copy : copies) ExpectWonQuietly(*copy);
    ExpectRead(won, Sixth(won));
    ExpectSavedWhole(won, Sixth(won));
}

TEST_F(SharedSaveFolderTest, ACopyKilledWhileItSavesLeavesNoLockAndTheNextSaveClearsItsFile) {
    fs::create_directories(folder);
    // What an earlier version is writing now under its one temporary name.
    std::ofstream(folder / "tarvek.json.tmp") << "{\"unlockedPla";
    auto killed = Start({0, 1}, SlowDisk(0, root / "never"));
    ASSERT_NO_FATAL_FAILURE(UntilInsideItsSave(*killed));
    killed->Signal(SIGKILL);
    ASSERT_TRUE(killed->Wait(kDeadline));
    EXPECT_FALSE(LockHeld(folder));
    ASSERT_EQ(NextFiles(folder).size(), 1u) << "the killed copy's file, written but not in place";

    // The next save goes through at once and clears the killed copy's file, which no live copy
    // can be writing: this version writes it only with the lock. The earlier version's file may
    // still be being written, and stays until it is a minute old.
    testing::internal::CaptureStderr();
    SavedData::OpenFile(SavedData::Access::Update);
    EXPECT_EQ(SavedData::GetMission(0), 0);
    SavedData::SaveRanking(4, "500000");
    SavedData::SaveFile();
    SavedData::CloseFile();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(NextFiles(folder).size(), 0u);
    EXPECT_EQ(Beside(folder, "tarvek.json.tmp").size(), 1u);
    Age(folder / "tarvek.json.tmp", 120);
    SavedData::OpenFile(SavedData::Access::Update);
    SavedData::SaveRanking(5, "500000");
    SavedData::SaveFile();
    SavedData::CloseFile();
    EXPECT_EQ(Beside(folder, "tarvek.json.tmp").size(), 0u);
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetRanking(4), "500000");
    EXPECT_EQ(SavedData::GetRanking(5), "500000");
    SavedData::CloseFile();
}

TEST_F(SharedSaveFolderTest, SavesWhileAnotherProgramHoldsTheLockAreKeptBesideAndFoldedOnce) {
    fs::create_directories(folder);
    std::ofstream(folder / "tarvek.json") << R"({"ranking0":"300000","completedMission":4})";
    const int holder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    testing::internal::CaptureStderr();
    for (int save = 0; save < 2; ++save) {
        SavedData::OpenFile(SavedData::Access::Update);
        // As the results screen does: a grade raised over what it read, a sixth mission added.
        const int32_t done = SavedData::GetCompletedMission();
        std::string ranking = SavedData::GetRanking(0);
        ranking[save == 0 ? 1 : 5] = save == 0 ? '4' : '5';
        SavedData::SaveRanking(0, ranking);
        // The holder saves meanwhile, as a copy that knows nothing of pending files would: a
        // grade and a sixth mission of its own over the file.
        std::ofstream(folder / "tarvek.json")
            << R"({"ranking0":"500000","completedMission":)" << 5 + save << "}";
        SavedData::SaveCompletedMission(done + 1);
        SavedData::SaveFile();
        SavedData::CloseFile();
        EXPECT_EQ(PendingFiles(folder).size(), save + 1u);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing at risk, nothing said";
    EXPECT_EQ(Slurp(folder / "tarvek.json"), R"({"ranking0":"500000","completedMission":6})");
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetRanking(0), "540005");
    EXPECT_EQ(SavedData::GetCompletedMission(), 8) << "4, then 1 and 1 by each";
    SavedData::CloseFile();
    ::close(holder);

    SavedData::OpenFile(SavedData::Access::Update);
    SavedData::SaveFile();
    SavedData::CloseFile();
    EXPECT_EQ(PendingFiles(folder).size(), 0u);
    // Named in the file as folded until a save sees them gone; then the file is as ever.
    EXPECT_NE(Slurp(folder / "tarvek.json").find("pendingFolded"), std::string::npos);
    SavedData::OpenFile(SavedData::Access::Update);
    SavedData::SaveFile();
    SavedData::CloseFile();
    EXPECT_EQ(Slurp(folder / "tarvek.json"), "{\"completedMission\":8,\"ranking0\":\"540005\"}\n");
}
