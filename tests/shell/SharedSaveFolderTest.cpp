// Copies of the game that share one save folder: real drive processes win missions at the same
// moment on a disk made slow to sync, so that their saves meet, and a copy is killed while it
// saves.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

#include "ChildProcess.h"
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

std::vector<fs::path> TemporaryFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("tarvek.json.tmp")) out.push_back(e.path());
    return out;
}

class SharedSaveFolderTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        folder = root / "save";
        fs::create_directories(root / "tmp");
    }
    // Every fsync waits `delayMs` first. The sanitizer runtime, where there is one, need not come
    // first among the libraries then.
    std::vector<std::string> SlowDisk(int delayMs) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        return {"TMPDIR=" + (root / "tmp").string(), std::string("LD_PRELOAD=") + QF_SLOW_FSYNC,
                "QF_FSYNC_DELAY_MS=" + std::to_string(delayMs),
                "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0"};
    }
    // drive winning planet index p's mission m, its stderr apart.
    std::unique_ptr<ChildProcess> Start(Win w, int delayMs) {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{kDrive, "--save-dir", folder.string(), "--seed", "1",
                                     "--mission", std::to_string(w.planet),
                                     std::to_string(w.mission), "--autopilot", "--ship",
                                     "ship_lv1_b3", "--weapon", "11"},
            SlowDisk(delayMs), "", -1, true);
    }
    fs::path folder;
};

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
    int sixth = 0;
    for (const Round& r : rounds) {
        SCOPED_TRACE("planets " + std::to_string(r.a.planet) + " and " +
                     std::to_string(r.b.planet));
        auto a = Start(r.a, 100);
        auto b = Start(r.b, 100);
        for (auto* copy : {a.get(), b.get()}) {
            const auto status = copy->Wait(kDeadline);
            ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
                << copy->text() << copy->errText();
            ASSERT_EQ(copy->text().find("grade=-"), std::string::npos) << "lost:\n" << copy->text();
            EXPECT_EQ(copy->errText().find("storage:"), std::string::npos) << copy->errText();
        }
        for (const Win& w : {r.a, r.b}) {
            won.push_back(w);
            sixth += w.mission == 6;
        }
        SavedData::OpenFile();
        for (const Win& w : won) {
            EXPECT_NE(SavedData::GetRanking(w.planet)[w.mission - 1], '0')
                << "planet " << w.planet << " mission " << w.mission << " not on disk";
            if (w.mission < 6) {
                EXPECT_GE(SavedData::GetMission(w.planet), w.mission);
            }
        }
        EXPECT_EQ(SavedData::GetCompletedMission(), sixth);
        SavedData::CloseFile();
        EXPECT_EQ(TemporaryFiles(folder).size(), 0u);
    }
}

TEST_F(SharedSaveFolderTest, ACopyKilledWhileItSavesLeavesNoLockAndItsLeftoverGoesInTime) {
    fs::create_directories(folder);
    // Its save stays in the sync, the lock held, until it is killed.
    auto killed = Start({0, 1}, 600000);
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (!LockHeld(folder)) {
        ASSERT_FALSE(killed->Ended()) << killed->text() << killed->errText();
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "the lock was never taken";
        pollfd ended{killed->endedFd(), POLLIN, 0};
        ::poll(&ended, 1, 10);
    }
    killed->Signal(SIGKILL);
    ASSERT_TRUE(killed->Wait(kDeadline));
    EXPECT_FALSE(LockHeld(folder));
    const auto leftovers = TemporaryFiles(folder);
    ASSERT_EQ(leftovers.size(), 1u) << "the killed copy's file, written but not yet in place";

    // The next save goes through at once, and the leftover is not taken for the progress.
    testing::internal::CaptureStderr();
    SavedData::OpenFile(SavedData::Access::Update);
    EXPECT_EQ(SavedData::GetMission(0), 0);
    SavedData::SaveRanking(4, "500000");
    SavedData::SaveFile();
    SavedData::CloseFile();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no wait for the lock, nothing said";
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetRanking(4), "500000");
    SavedData::CloseFile();
    EXPECT_EQ(TemporaryFiles(folder), leftovers) << "a save of a minute ago may still be going";

    // Once it is old enough to be no save that is still going, the next save removes it.
    const timespec minutesAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, leftovers[0].c_str(), minutesAgo, AT_SYMLINK_NOFOLLOW), 0);
    SavedData::OpenFile(SavedData::Access::Update);
    SavedData::SaveRanking(5, "500000");
    SavedData::SaveFile();
    SavedData::CloseFile();
    EXPECT_EQ(TemporaryFiles(folder).size(), 0u);
}

TEST_F(SharedSaveFolderTest, AHolderThatNeverLetsGoIsWaitedForOnlySoLongAndItsSaveIsKept) {
    fs::create_directories(folder);
    std::ofstream(folder / "tarvek.json") << R"({"ranking0":"300000","completedMission":4})";
    const int holder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    testing::internal::CaptureStderr();
    for (int save = 0; save < 2; ++save) {
        SavedData::OpenFile(SavedData::Access::Update);
        const int32_t done = SavedData::GetCompletedMission();
        SavedData::SaveRanking(0, save == 0 ? "340000" : "340005");
        // The holder saves meanwhile: a grade and a sixth mission of its own.
        std::ofstream(folder / "tarvek.json")
            << R"({"ranking0":"500000","completedMission":)" << done + 1 << "}";
        SavedData::SaveCompletedMission(done + 1);
        SavedData::SaveFile();
        SavedData::CloseFile();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    ::close(holder);
    EXPECT_EQ(said,
              "storage: another program has held the folder " + folder.string() +
                  " for over 2 seconds; going on without it, keeping the best of each value on "
                  "disk and in memory\n");
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetRanking(0), "540005");
    EXPECT_EQ(SavedData::GetCompletedMission(), 8) << "4, then 1 and 1 by each";
    SavedData::CloseFile();
}
