// scripts/play on a small stand-in project built the same way (CMake, Ninja, a source glob and a
// check that runs on every build): quiet when nothing is to be built, the build's progress when
// something is, all of a failure, and the check run every time.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr ChildProcess::Ms kDeadline{120000};

constexpr const char* kProject = R"(cmake_minimum_required(VERSION 3.25)
project(stand_in NONE)
file(GLOB parts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/parts/*)
add_custom_command(OUTPUT joined.txt
  COMMAND sh -c "cat \"$@\" > joined.txt" sh ${parts}
  DEPENDS ${parts}
  COMMENT "Joining the parts"
  VERBATIM)
add_custom_target(assets
  COMMAND sh -c "echo checked >> ${CMAKE_BINARY_DIR}/checks.log; if [ -e ${CMAKE_SOURCE_DIR}/broken ]; then echo 'the check failed' >&2; exit 1; fi"
  COMMENT "Checking game assets"
  VERBATIM)
add_custom_target(play ALL DEPENDS joined.txt)
add_dependencies(play assets)
file(WRITE ${CMAKE_BINARY_DIR}/quillfen "#!/bin/sh\necho \"the game $*\"\n")
file(CHMOD ${CMAKE_BINARY_DIR}/quillfen PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
)";

class PlayScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("qf-play-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "project" / "parts");
        fs::create_directories(root / "tools");
        std::ofstream(root / "project" / "CMakeLists.txt") << kProject;
        Write("parts/a.txt", "one\n");
        // Every package there: setup says nothing and installs nothing.
        const fs::path stub = root / "tools" / "dpkg-query";
        std::ofstream(stub) << "#!/bin/sh\nfor p; do case $p in -*) ;; *) echo \"$p installed\";; "
                               "esac; done\n";
        fs::permissions(stub, fs::perms::owner_all);
        ChildProcess configure(
            {"cmake", "-S", (root / "project").string(), "-B", Build().string(), "-G", "Ninja"},
            {});
        const auto status = configure.Wait(kDeadline);
        ASSERT_EQ(status, 0) << configure.text();
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path Build() const { return root / "build"; }
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(root / "project" / file) << text;
    }
    std::string Read(const fs::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // scripts/play --fullscreen on the stand-in: what it printed, and its exit status.
    int Play(std::string& said) {
        const char* path = std::getenv("PATH");
        ChildProcess play(
            {QF_SOURCE_DIR "/scripts/play", "--fullscreen"},
            {"PATH=" + (root / "tools").string() + ":" + (path ? path : ""),
             "QF_BUILD_DIR=" + Build().string(), "QF_JOBS=2", "QF_TARGET", "QF_QUIET_IF_BUILT"});
        const auto status = play.Wait(kDeadline);
        said = play.text();
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }
    int Checks() {
        const std::string log = Read(Build() / "checks.log");
        return int(std::count(log.begin(), log.end(), '\n'));
    }

    fs::path root;
};

const std::string kGame = "the game --fullscreen\n";

}  // namespace

TEST_F(PlayScriptTest, NothingToBuildPrintsNothingButTheGameAndStillRunsTheCheck) {
    std::string said;
    ASSERT_EQ(Play(said), 0) << said;
    EXPECT_NE(said.find("Joining the parts"), std::string::npos) << said;
    EXPECT_NE(said.find("Checking game assets"), std::string::npos) << said;
    EXPECT_TRUE(said.ends_with(kGame)) << said;
    for (int round = 2; round <= 3; ++round) {
        ASSERT_EQ(Play(said), 0) << said;
        EXPECT_EQ(said, kGame);
        EXPECT_EQ(Checks(), round);
    }
}

TEST_F(PlayScriptTest, SomethingToBuildShowsTheBuildsProgress) {
    std::string said;
    ASSERT_EQ(Play(said), 0) << said;
    const struct Case {
        const char* what;
        const char* file;
        const char* text;
        const char* joined;
    } cases[] = {
        {"a part changed", "parts/a.txt", "uno\n", "uno\n"},
        {"a part added, which only the glob finds", "parts/b.txt", "two\n", "uno\ntwo\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // File times tick coarsely, a few milliseconds at a time: written until the part is
        // newer than what was built from it, as an edit a person makes is.
        const auto built = fs::last_write_time(Build() / "joined.txt");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            Write(c.file, c.text);
        } while (fs::last_write_time(root / "project" / c.file) <= built &&
                 std::chrono::steady_clock::now() < deadline);
        ASSERT_EQ(Play(said), 0) << said;
        EXPECT_NE(said.find("Joining the parts"), std::string::npos) << said;
        EXPECT_TRUE(said.ends_with(kGame)) << said;
        EXPECT_EQ(Read(Build() / "joined.txt"), c.joined);
        ASSERT_EQ(Play(said), 0) << said;
        EXPECT_EQ(said, kGame);
    }
}

TEST_F(PlayScriptTest, AFailureIsPrintedWholeAndTheGameDoesNotStart) {
    std::string said;
    ASSERT_EQ(Play(said), 0) << said;
    // The check that runs on every build, with nothing else to build.
    Write("broken", "");
    EXPECT_NE(Play(said), 0) << said;
    EXPECT_NE(said.find("FAILED"), std::string::npos) << said;
    EXPECT_NE(said.find("the check failed"), std::string::npos) << said;
    EXPECT_EQ(said.find("the game"), std::string::npos) << said;
    fs::remove(root / "project" / "broken");
    // A step of the build: the part cannot be read.
    fs::create_directory(root / "project" / "parts" / "c.txt");
    EXPECT_NE(Play(said), 0) << said;
    EXPECT_NE(said.find("FAILED"), std::string::npos) << said;
    EXPECT_NE(said.find("Is a directory"), std::string::npos) << said;
    EXPECT_EQ(said.find("the game"), std::string::npos) << said;
}
