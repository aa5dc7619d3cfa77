// Every program and script asked for its usage: it prints it on stdout and ends with status 0,
// and with a wrong option on stderr with status 2, running nothing either way: no display is
// there to open a window on, no build tool to run, and no file may appear anywhere it could write.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {

// Applies to each run separately, since every Wait call gets the full amount, so a test over the
// whole table may take far longer than this.
constexpr ChildProcess::Ms kDeadline{60000};

struct Program {
    std::string path;
    // Help output must start with this text, while after a wrong option it may stand anywhere in
    // the error output.
    std::string usage;               // how its usage begins
    // All of these go on one command line: {"--path", "cpu"} is a single run with two arguments,
    // not two runs. The list must not be empty, because the wrong-option test reads its front().
    std::vector<std::string> wrong;  // arguments it refuses
};

std::vector<Program> Programs() {
    const std::string build = QF_BUILD_DIR, source = QF_SOURCE_DIR;
    std::vector<Program> out = {
        {QF_GAME_EXE, "usage: quillfen", {"--windowed"}},
        {QF_DRIVE_EXE, "usage: drive", {"--bogus"}},
        {build + "/shotdiff", "usage: shotdiff", {"one.png"}},
        {build + "/assetgen", "usage: assetgen", {"--bogus"}},
    };
#if QF_HAVE_BENCH
    // These entries exist only when QF_HAVE_BENCH is nonzero; an undefined macro counts as 0 in
    // #if and leaves them out.
    const std::vector<Program> benches = {
        {build + "/mission_bench", "usage: mission_bench", {"many"}},
        {build + "/startup_bench", "usage: startup_bench", {"--windowed"}},
        {build + "/window_bench", "usage: window_bench", {"--path", "cpu"}},
        {build + "/draw_bench", "usage: draw_bench", {"--bogus"}},
        {build + "/bare_window", "usage: bare_window", {"--hardware"}},
    };
    out.insert(out.end(), benches.begin(), benches.end());
#endif
    const std::vector<Program> scripts = {
        {source + "/scripts/play", "usage: scripts/play", {"--windowed"}},
        {source + "/scripts/build", "usage: scripts/build", {"all"}},
        {source + "/scripts/test", "usage: scripts/test", {"all"}},
        {source + "/scripts/screens", "usage: scripts/screens", {"-o"}},
        {source + "/scripts/bench", "usage: scripts/bench", {"all"}},
        {source + "/scripts/fuzz", "usage: scripts/fuzz", {"long"}},
        {source + "/scripts/monkey", "usage: scripts/monkey", {"many"}},
        {source + "/scripts/setup", "usage: scripts/setup", {"all"}},
        {source + "/bench/save_contention.sh", "usage: bench/save_contention.sh", {"--rounds"}},
    };
    out.insert(out.end(), scripts.begin(), scripts.end());
    return out;
}

// Gives each test its own tree under the temp folder, which the child processes get as working
// folder, home, temp and data folders, so that a stray write shows up there.
class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("qf-help-" + std::to_string(::getpid()));
        // The name depends only on the process id, so tests in one process share it, and a killed
        // run may have left it behind. Stale files would fail the emptiness checks.
        fs::remove_all(root);
        // "build" is left out on purpose: ExpectNothingRun takes its mere existence as a sign that
        // something was built.
        for (const char* d : {"cwd", "home", "tmp", "data", "tools"})
            fs::create_directories(root / d);
        // Stand-ins for every tool a script would build, install or display with: each one
        // run leaves its name in the log.
        for (const char* tool : {"cmake", "ninja", "ctest", "apt-get", "sudo", "dpkg-query",
                                 "xvfb-run", "Xvfb", "clang", "clang++", "xdotool", "openbox"}) {
            const fs::path stub = root / "tools" / tool;
            // The temporary stream closes at the end of this statement, so the stub is complete
            // before it is made executable. For cmake the script appends "cmake" to the "ran"
            // file, then fails with status 1.
            std::ofstream(stub) << "#!/bin/sh\necho " << tool << " >>'" << (root / "ran").string()
                                << "'\nexit 1\n";
            fs::permissions(stub, fs::perms::owner_all);
        }
    }
    void TearDown() override { fs::remove_all(root); }

    std::vector<std::string> Env() {
        const char* path = std::getenv("PATH");
        // The stubs come first so that they hide the real tools, and the caller's PATH follows so
        // that scripts still find ordinary commands.
        return {"PATH=" + (root / "tools").string() + ":" + (path ? path : ""),
                "HOME=" + (root / "home").string(),
                "TMPDIR=" + (root / "tmp").string(),
                "XDG_DATA_HOME=" + (root / "data").string(),
                "QF_BUILD_DIR=" + (root / "build").string(),
                "DISPLAY",
                "WAYLAND_DISPLAY",
                "XDG_RUNTIME_DIR",
                "SDL_VIDEODRIVER",
                "CI",
                "QF_SANITIZE"};
    }
    // Nothing ran and nothing was written: no tool, no build folder, empty folders.
    void ExpectNothingRun() {
        // The streamed operands are evaluated only when the check fails, so the log is opened only
        // if it exists, and the message then lists the tools that ran.
        EXPECT_FALSE(fs::exists(root / "ran")) << std::ifstream(root / "ran").rdbuf();
        EXPECT_FALSE(fs::exists(root / "build"));
        // Dereferencing the iterator is valid only because it happens on failure, when the folder
        // holds at least one entry. "tools" is not checked, as it holds the stubs.
        for (const char* d : {"cwd", "home", "tmp", "data"})
            EXPECT_TRUE(fs::is_empty(root / d))
                << d << " holds " << fs::directory_iterator(root / d)->path();
    }
    fs::path root;
};

}  // namespace

TEST_F(HelpTest, EveryProgramPrintsItsUsageOnStdoutAndRunsNothing) {
    // All runs share one tree that is not emptied between them, so a file left by one program also
    // fails the checks of those after it; the first failure names the culprit.
    for (const Program& p : Programs())
        for (const char* ask : {"--help", "-h"}) {
            SCOPED_TRACE(p.path + " " + ask);
            ChildProcess run({p.path, ask}, Env(), (root / "cwd").string(), -1, true);
            const auto status = run.Wait(kDeadline);
            // An ASSERT leaves the whole test, so a program that hangs also ends the checks of
            // those after it. It guards the dereferences of status below.
            ASSERT_TRUE(status) << "still running:\n" << run.text() << run.errText();
            // A child killed by a signal has no exit status, so WEXITSTATUS means something only
            // after this check.
            ASSERT_TRUE(WIFEXITED(*status));
            EXPECT_EQ(WEXITSTATUS(*status), 0) << run.errText();
            // rfind with position 0 can match only at the start, so it gives 0 for a prefix and
            // npos otherwise.
            EXPECT_EQ(run.text().rfind(p.usage, 0), 0u) << run.text();
            EXPECT_EQ(run.errText(), "");
            ExpectNothingRun();
        }
}

TEST_F(HelpTest, AWrongOptionPrintsTheUsageOnStderrWithStatusTwoAndRunsNothing) {
    for (const Program& p : Programs()) {
        std::vector<std::string> argv = {p.path};
        argv.insert(argv.end(), p.wrong.begin(), p.wrong.end());
        SCOPED_TRACE(p.path + " " + p.wrong.front());
        ChildProcess run(argv, Env(), (root / "cwd").string(), -1, true);
        const auto status = run.Wait(kDeadline);
        ASSERT_TRUE(status) << "still running:\n" << run.text() << run.errText();
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 2) << run.errText();
        EXPECT_EQ(run.text(), "");
        // Searches the whole text rather than its start, which lets a program print a message
        // about the bad argument before the usage.
        EXPECT_NE(run.errText().find(p.usage), std::string::npos) << run.errText();
        ExpectNothingRun();
    }
}
