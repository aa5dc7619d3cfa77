// The headless runner as a person starts it: a save folder that cannot be one, the signals that
// end a run early, and the title's page where no browser can open it.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>

#include <memory>
#include <utility>

#include "ChildProcess.h"
#include "Files.h"
#include "MakerPage.h"
#include "gScreen/MainMenu.h"
#include "shell/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr ChildProcess::Ms kDeadline{60000};

const std::string kDrive = QF_DRIVE_EXE;

class DriveTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        fs::create_directories(root / "tmp");
    }
    // drive's own temporary folders go under the test's.
    std::vector<std::string> Env() { return {"TMPDIR=" + (root / "tmp").string()}; }
};

}  // namespace

TEST_F(DriveTest, ASaveFolderThatCannotBeOneIsAClearErrorWithStatusTwo) {
    std::ofstream(root / "plain") << "a file where a folder should be";
    fs::create_symlink(root / "plain", root / "link");
    const struct Case {
        const char* name;
        fs::path dir;
    } cases[] = {
        {"a regular file", root / "plain"},
        {"a folder under a regular file", root / "plain" / "save"},
        {"a link to a regular file", root / "link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildProcess drive({kDrive, "--save-dir", c.dir.string(), "--frames", "5"}, Env());
        const auto status = drive.Wait(kDeadline);
        ASSERT_TRUE(status) << drive.text();
        ASSERT_TRUE(WIFEXITED(*status)) << drive.text();
        EXPECT_EQ(WEXITSTATUS(*status), 2) << drive.text();
        EXPECT_NE(drive.text().find("drive: --save-dir " + c.dir.string() + " cannot be a folder"),
                  std::string::npos)
            << drive.text();
        EXPECT_EQ(drive.text().find("frame="), std::string::npos) << "the game did not start";
        EXPECT_EQ(Slurp(root / "plain"), "a file where a folder should be");
    }
}

TEST_F(DriveTest, SigintSigtermAndAHangUpEndTheRunThroughItsNormalEnd) {
    // The first screenshot goes into a pipe: once its bytes come, the run is in its frames.
    const fs::path shot = root / "shot.png";
    ASSERT_EQ(::mkfifo(shot.c_str(), 0600), 0);
    // Read and write, so that opening it waits for nobody; 64 x 64 fits in the pipe's buffer.
    const int pipe = ::open(shot.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(pipe, 0);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "SIGHUP");
        ChildProcess drive(
            {kDrive, "--size", "64x64", "--frames", "100000000", "--shot", "1:" + shot.string()},
            Env());
        pollfd fds[2] = {{pipe, POLLIN, 0}, {drive.endedFd(), POLLIN, 0}};
        ASSERT_GT(::poll(fds, 2, int(kDeadline.count())), 0);
        ASSERT_TRUE(fds[0].revents & POLLIN) << "no frame came:\n" << drive.text();
        drive.Signal(sig);
        const auto status = drive.Wait(kDeadline);
        ASSERT_TRUE(status) << "the run did not end:\n" << drive.text();
        ASSERT_TRUE(WIFEXITED(*status)) << drive.text();
        EXPECT_EQ(WEXITSTATUS(*status), 0) << drive.text();
        long frame = 0;
        const auto at = drive.text().find("frame=");
        ASSERT_NE(at, std::string::npos) << drive.text();
        frame = std::atol(drive.text().c_str() + at + 6);
        EXPECT_GE(frame, 1);
        EXPECT_LT(frame, 100000000);
        EXPECT_TRUE(fs::is_empty(root / "tmp")) << "its temporary save folder is gone";
        char buf[4096];
        while (::read(pipe, buf, sizeof buf) > 0) {
        }
    }
    ::close(pipe);
}

TEST_F(DriveTest, ASignalDuringTheStartStillEndsTheRunThroughItsEnd) {
    // Blocked across the start, so that a signal sent before drive's own code runs waits for it
    // rather than meeting the dynamic loader.
    sigset_t closing, before;
    sigemptyset(&closing);
    sigaddset(&closing, SIGINT);
    sigaddset(&closing, SIGTERM);
    std::vector<std::pair<std::unique_ptr<ChildProcess>, int>> runs;
    for (int round = 0; round < 3; ++round)
        for (int sig : {SIGINT, SIGTERM}) {
            ::pthread_sigmask(SIG_BLOCK, &closing, &before);
            auto drive = std::make_unique<ChildProcess>(
                std::vector<std::string>{kDrive, "--frames", "100000000"}, Env());
            ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
            drive->Signal(sig);
            runs.emplace_back(std::move(drive), sig);
        }
    for (auto& [drive, sig] : runs) {
        SCOPED_TRACE(sig == SIGINT ? "SIGINT" : "SIGTERM");
        const auto status = drive->Wait(kDeadline);
        ASSERT_TRUE(status) << "the run did not end:\n" << drive->text();
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << drive->text();
        EXPECT_EQ(drive->text(), "frame=1 screen=SplashScreen\n");
    }
    EXPECT_TRUE(fs::is_empty(root / "tmp")) << "its temporary save folders are gone";
}

TEST_F(DriveTest, TheMakersPageWithoutABrowserIsOneLineAndTheGamePlaysOn) {
    fs::create_directories(root / "empty");
    auto env = Env();
    env.push_back("PATH=" + (root / "empty").string());
    // The title shows from frame 91; its logo button is at the lower right.
    ChildProcess drive({kDrive, "--frames", "200", "--input", "120:touch:855,580"}, env);
    const auto status = drive.Wait(kDeadline);
    ASSERT_TRUE(status) << drive.text();
    ASSERT_TRUE(WIFEXITED(*status)) << drive.text();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << drive.text();
    // By default the game's own page, beside drive in the build's assets.
    const std::string page =
        kMakerPageSetting.empty()
            ? MainMenu::FileUrl(fs::canonical(fs::path(QF_BUILD_DIR) / "assets" / "about.html"))
            : std::string(kMakerPageSetting);
    EXPECT_EQ(drive.text(), "app: cannot open " + page +
                                " in a browser (xdg-open is not installed); open it there by "
                                "hand\nframe=200 screen=MainMenu\n");
}
