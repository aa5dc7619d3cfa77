// Saved progress under hostile conditions in its folder: odd things at the saved name or at the
// temporary one, damaged contents, counters at their largest, a folder that cannot be written or
// made. Each case lays out a fresh folder, wins a real mission, and checks that the mission
// finishes, that the old progress is whole or the new one saved, and that nothing outside the
// folder changes. A watchdog ends the run should anything wait forever.
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <map>

#include "Autopilot.h"
#include "ChildProcess.h"
#include "Files.h"
#include "SavedData.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "gObject/GoodEndingScreen.h"
#include "gScreen/GamePlay.h"
#include "shell/ModesApply.h"
#include "shell/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

// SetUp sets the alarm afresh and TearDown cancels it, so the limit holds for each test and not
// for the whole run. SIGALRM isn't handled here, so by default it ends the process. A test that
// comes to need longer needs this raised.
constexpr unsigned kWatchdogSeconds = 300;

// What stands at a path, links not followed: its kind and, for a small file, its bytes.
std::string Describe(const fs::path& p) {
    struct stat st {};
    // lstat looks at the link itself, so a link to /dev/zero is told by its target and never
    // opened. File modes are left out of the description, so a chmod alone doesn't count as a
    // change.
    if (::lstat(p.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(p).string();
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISDIR(st.st_mode)) return "folder";
    if (!S_ISREG(st.st_mode)) return "special";
    std::string d = "file of " + std::to_string(st.st_size);
    // Above 1 MiB only the size is given, so the 1 GB file is described as "file of 1073741824"
    // without being read.
    if (st.st_size <= (1 << 20)) d += ": " + Slurp(p);
    return d;
}

// Every entry under a folder, described; compared before and after a case.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    // A folder that doesn't exist gives an empty map, and an error on the way ends the walk
    // instead of throwing. Links to folders are listed but not entered. Keys are paths relative to
    // dir, so two snapshots of one folder can be compared directly.
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        out[it->path().lexically_relative(dir).string()] = Describe(it->path());
    return out;
}

// The entries that differ between two snapshots, for a readable failure.
std::string Changes(const std::map<std::string, std::string>& before,
                    const std::map<std::string, std::string>& after) {
    // The first loop finds entries changed or gone, the second those that are new. An empty result
    // means the snapshots are equal, which is what the tests compare with. Descriptions are cut to
    // 80 characters, as one may hold a whole file.
    std::string out;
    auto clip = [](const std::string& d) { return d.substr(0, 80); };
    for (const auto& [k, v] : before)
        if (auto it = after.find(k); it == after.end() || it->second != v)
            out += k + ": " + clip(v) + " -> " + (it == after.end() ? "gone" : clip(it->second)) +
                   "\n";
    for (const auto& [k, v] : after)
        if (!before.contains(k)) out += k + ": new, " + clip(v) + "\n";
    return out;
}

// Must give the same text as Describe does for a regular file. It always includes the bytes, so it
// matches only files of up to 1 MiB.
std::string FileOf(const std::string& text) {
    return "file of " + std::to_string(text.size()) + ": " + text;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Collects what the game says on stderr while it lives, then passes it on.
class StderrCapture {
  public:
    // Swaps descriptor 2 for the write end of a pipe, so output that bypasses the stdio buffer is
    // caught as well. Text buffered earlier is flushed first, or it would be counted as the
    // game's. The read end doesn't block: the write end stays open here, so a plain read of an
    // empty pipe would wait forever. The pipe holds a limited amount, so what is written between
    // two calls of Take must fit in it.
    StderrCapture() {
        std::fflush(stderr);
        if (::pipe(fds) != 0) return;
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        saved = ::dup(STDERR_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
    }
    // The order matters: the rest of the pipe is read first, then the real stderr is put back, and
    // only then is the text printed, or it would go into the pipe again.
    ~StderrCapture() {
        Take();
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        ::close(fds[0]);
        ::close(fds[1]);
        std::fputs(text.c_str(), stderr);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    // Returns everything caught since construction, not just what is new. A count of 1 after a
    // second call therefore means once in the whole capture. The reference is to the member, so a
    // caller that wants the text as it stood at this point copies it.
    const std::string& Take() {
        std::fflush(stderr);
        char buf[4096];
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
        return text;
    }

  private:
    int fds[2] = {-1, -1};
    int saved = -1;
    std::string text;
};

// Every value the menu reads of the first planet, and the counters.
struct Progress {
    int32_t planet, item, completedPlanet, completedMission, mission0;
    // One character for each mission, the first for mission 1: '0' means not won yet, and '3' is
    // the B of the earlier progress.
    std::string ranking0;
};

// Plays real missions against a save folder that each test spoils in its own way. The usual order
// is to lay out the folder, take a snapshot, win a mission, read the progress back and compare the
// snapshots. The game object lives through the whole test, so cases in a loop share it and
// whatever the store keeps in memory, while the files are laid out anew.
class SaveFolderTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ::alarm(kWatchdogSeconds);
        UseBuiltAssets();
        WriteSounds();
        folder = root / "save";
        file = folder / "tarvek.json";
        outside = root / "outside";
        fs::create_directories(outside);
        std::ofstream(outside / "victim.txt") << "not the game's\n";
        fs::create_directories(root / "cwd");
        oldCwd = fs::current_path();
        // The test works in an empty folder under root, so a file the game writes by a relative
        // path shows up in the snapshots.
        fs::current_path(root / "cwd");
        engine::Random::Seed(5);
        entry = std::make_unique<Quillfen>();
        Frames(1);
    }
    void TearDown() override {
        // The working directory lies under root, so it is left before the fixture's own TearDown.
        fs::current_path(oldCwd);
        entry.reset();
        engine::Random::Reset();
        std::error_code ec;
        // A failed ASSERT may have returned before the test gave the modes back, and a folder
        // without write permission can't be emptied. The error code covers a folder that isn't
        // there.
        fs::permissions(folder, fs::perms::owner_all, ec);
        ::alarm(0);
        ShellFixture::TearDown();
    }
    Game& TheGame() { return *dynamic_cast<Game*>(engine::App::GetStage().GetChildAt(0)); }

    // Earlier progress: mission 1 of the first planet won with a B.
    void SaveOldProgress() {
        // The Save calls change the open store; SaveFile is what writes it out, so it comes after
        // them and before CloseFile.
        SavedData::OpenFile();
        SavedData::SaveMission(0, 1);
        SavedData::SaveRanking(0, "300000");
        SavedData::SaveFile();
        SavedData::CloseFile();
    }
    Progress Read() {
        // Opens the store anew, as the menu would. Where the disk couldn't be written, the values
        // come from the progress in memory, so a right answer here doesn't prove that anything was
        // saved.
        SavedData::OpenFile();
        Progress p{SavedData::GetPlanet(),          SavedData::GetItem(),
                   SavedData::GetCompletedPlanet(), SavedData::GetCompletedMission(),
                   SavedData::GetMission(0),        SavedData::GetRanking(0)};
        SavedData::CloseFile();
        return p;
    }
    // Everything but the save folder: the test's other folders and the working directory.
    std::map<std::string, std::string> Elsewhere() {
        auto all = Snapshot(root);
        // Matches by the start of the relative path, which drops "save" and all below it. Any
        // other entry under root whose name begins with "save" would be left out as well, so new
        // test folders need other names.
        std::erase_if(all, [](const auto& e) { return e.first.starts_with("save"); });
        return all;
    }

    // Plays planet index p, mission m from its start; true once its results have shown whole.
    ::testing::AssertionResult Win(int32_t p, int32_t m) {
        // The mission reads its planet, level, ship and weapon from these statics, so they are set
        // before the jump. p counts from 0 and m from 1: Win(0, 2) is the first planet's second
        // mission.
        Game::stageNum = p;
        Game::levelNum = m;
        Game::shipName = "ship_lv1_b3";
        Game::weaponID = 11;
        ResTexture::inUse = false;
        TheGame().Jump("START_MISSION");
        return PlayOn();
    }
    // The results' restart button, and the mission played again.
    ::testing::AssertionResult WinAgain() {
        // Needs the results of a win still on screen, so it is called after Win or WinAgain has
        // succeeded.
        GamePlay* mission = TheGame().mission();
        if (!mission || !mission->results()) return ::testing::AssertionFailure() << "no results";
        mission->results()->restartButton()->DispatchEventWith(engine::Event::TRIGGERED, true);
        return PlayOn();
    }
    ::testing::AssertionResult PlayOn() {
        Autopilot pilot;
        // Ends in one of three ways: the results appear, the mission is gone because the ship was
        // lost, or 20000 frames pass. Each failure has its own text. The mission is fetched again
        // every frame, as a pointer kept from before could outlive it.
        for (int f = 0; f < 20000; ++f) {
            GamePlay* mission = TheGame().mission();
            if (!mission) return ::testing::AssertionFailure() << "the mission was lost";
            if (mission->results() && mission->results()->numChildren() > 0) {
                Frames(70);  // the four result lines, two seconds on the clock
                // The old pointer is only compared here; it is followed again only once it is
                // known to be the current mission.
                if (TheGame().mission() != mission || !mission->results()->restartButton())
                    return ::testing::AssertionFailure() << "the results did not stay";
                return ::testing::AssertionSuccess();
            }
            pilot.Drive(*mission);
            Frames(1);
        }
        return ::testing::AssertionFailure() << "the mission never ended";
    }

    fs::path folder, file, outside, oldCwd;
    std::unique_ptr<Quillfen> entry;
};

// The first planet's mission 2 won from a fresh start: its digit set, mission 3 open.
void ExpectNewProgressFromDefaults(const Progress& p) {
    // The rank string must read '0' for mission 1 and something else for mission 2. A '3' in front
    // would mean that values from a file judged unreadable had been used.
    EXPECT_EQ(p.mission0, 2);
    EXPECT_EQ(p.ranking0[0], '0');
    EXPECT_NE(p.ranking0[1], '0');
}

// The same win over the earlier progress: its B kept.
void ExpectNewProgressOverTheOld(const Progress& p) {
    EXPECT_EQ(p.mission0, 2);
    EXPECT_EQ(p.ranking0[0], '3');
    EXPECT_NE(p.ranking0[1], '0');
}

std::string Nested(const std::string& head, size_t depth) {
    // The head must end inside an open object, after a comma. The result is valid JSON of head + 2
    // * depth + 5 bytes: with depth 80000 and the 21 bytes of head used below, 160,026.
    return head + "\"x\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

bool IsCompact(const std::string& text) {
    // The first line break must be the last character, and no space may follow a colon.
    return text.find('\n') == text.size() - 1 && text.find(": ") == std::string::npos;
}

}  // namespace

TEST_F(SaveFolderTest, WhatCannotBeReadIsKeptAsideAndTheWinIsSaved) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> lay;
        std::string kept;  // what the .bad must be, described
    };
    const std::string deep = Nested("{\"ranking0\":\"300000\",", 80000);
    // At about 40 KB this is under the 64 KB bound, so only its depth can make it unreadable; the
    // deeper one breaks both limits.
    const std::string shallow = Nested("{\"unlockedMission0\":1,", 20000);
    // 21 bytes of sound JSON and 65,536 spaces make 65,557 bytes, so the size alone is what rules
    // it out.
    const std::string spaces = "{\"ranking0\":\"300000\"}" + std::string(64 * 1024, ' ');
    const std::string cut = "{\"unlockedPlanet\": 4,";
    auto write = [](const std::string& text) {
        return [text](const fs::path& f) { std::ofstream(f, std::ios::binary) << text; };
    };
    const Case cases[] = {
        {"nested 80000 deep under an unknown key, 160 KB", write(deep), FileOf(deep)},
        {"nested 20000 deep, 40 KB", write(shallow), FileOf(shallow)},
        {"a few spaces past 64 KB", write(spaces), FileOf(spaces)},
        {"a 1 GB file",
         [](const fs::path& f) {
             // The file is made empty and then stretched, so no gigabyte of data is written.
             std::ofstream{f};
             fs::resize_file(f, 1 << 30);
         },
         "file of 1073741824"},
        {"a link to an endless device",
         [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "link to /dev/zero"},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "fifo"},
        {"a link to nothing", [](const fs::path& f) { fs::create_symlink("gone.json", f); },
         "link to gone.json"},
        {"cut short", write(cut), FileOf(cut)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::KeyValueStore::SetFolder(folder.string());
        c.lay(file);
        // Taken after the case is laid out, so only what the game does from here on can differ.
        const auto elsewhere = Elsewhere();
        StderrCapture err;
        ASSERT_TRUE(Win(0, 2));
        // Defaults are expected even where the file held a readable-looking B, as in the deep
        // case: nothing is taken from a file that is refused.
        ExpectNewProgressFromDefaults(Read());
        // Compared with == inside EXPECT_TRUE, so a mismatch prints the short message and not 160
        // KB of brackets.
        EXPECT_TRUE(Describe(folder / "tarvek.json.bad") == c.kept) << "not kept aside whole";
        // Exactly one, although the file is opened for the win and again by Read.
        EXPECT_EQ(Count(err.Take(), "kept as " + (folder / "tarvek.json.bad").string()), 1);
        const std::string saved = Slurp(file);
        EXPECT_TRUE(IsCompact(saved)) << saved;
        EXPECT_LT(saved.size(), 200u);
        EXPECT_EQ(Snapshot(folder).size(), 2u) << "only the new file and the one kept aside";
        EXPECT_EQ(Changes(elsewhere, Elsewhere()), "");
    }
}

TEST_F(SaveFolderTest, ReadableFilesKeepTheirProgressAndNoLinkIsWrittenThrough) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder, const fs::path& outside)> lay;
        // Null for the cases that have no extra text to look for.
        const char* keeps = nullptr;  // a text the new file must still hold
    };
    const Case cases[] = {
        {"nested values within the limit and a plain unknown key",
         [](const fs::path& dir, const fs::path&) {
             // Replaces the old progress with the same values in a spaced-out layout, so the
             // compact check below shows that the file was written anew.
             std::ofstream(dir / "tarvek.json")
                 << "{\n  \"unlockedMission0\": 1,\n  \"x\": [[1, {\"y\": [2]}]],\n"
                    "  \"ranking0\": \"300000\",\n  \"note\": \"kept\"\n}\n";
         },
         "\"note\":\"kept\""},
        {"links at the temporary names to a file outside, one minutes old",
         [](const fs::path& dir, const fs::path& out) {
             fs::create_symlink(out / "victim.txt", dir / "tarvek.json.new.0000000000000001-1");
             fs::create_symlink(out / "victim.txt", dir / "tarvek.json.tmp");
             Age(dir / "tarvek.json.tmp", 300);
         }},
        {"the saved name a link to a file outside",
         [](const fs::path& dir, const fs::path& out) {
             // The real file moves outside and a link takes its place, so the progress can be read
             // only through the link. The save must put a regular file in place of the link:
             // Describe would otherwise say "link to", and elsewhere.json would show up as
             // changed.
             fs::rename(dir / "tarvek.json", out / "elsewhere.json");
             fs::create_symlink(out / "elsewhere.json", dir / "tarvek.json");
         }},
        {"a killed copy's next file, and the part of a pending file nobody writes",
         [](const fs::path& dir, const fs::path&) {
             std::ofstream(dir / "tarvek.json.new.00000000000000ab-12") << "{\"unlockedPla";
             std::ofstream(dir / "tarvek.json.pending.00000000000000ab-13.new") << "{\"mine:";
         }},
        {"what earlier versions left, minutes old",
         [](const fs::path& dir, const fs::path& out) {
             std::ofstream(dir / "tarvek.json.tmp") << "{\"unlockedPla";
             std::ofstream(dir / "tarvek.json.tmp.4242.1") << "{\"unlockedPla";
             fs::create_symlink(out / "victim.txt", dir / "tarvek.json.tmp.4242.2");
             for (const char* n :
                  {"tarvek.json.tmp", "tarvek.json.tmp.4242.1", "tarvek.json.tmp.4242.2"})
                 Age(dir / n, 300);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The linked-name case leaves elsewhere.json behind, where the next case would find it.
        for (auto& e : fs::directory_iterator(outside))
            if (e.path().filename() != "victim.txt") fs::remove(e.path());
        // The earlier progress is saved first and the case laid over it, as some cases move or
        // replace that very file.
        SaveOldProgress();
        c.lay(folder, outside);
        const auto elsewhere = Elsewhere();
        StderrCapture err;
        ASSERT_TRUE(Win(0, 2));
        ExpectNewProgressOverTheOld(Read());
        // These leftovers are dealt with in silence: no storage message at all.
        EXPECT_EQ(Count(err.Take(), "storage:"), 0) << err.Take();
        const std::string saved = Slurp(file);
        EXPECT_EQ(Describe(file), FileOf(saved));
        EXPECT_TRUE(IsCompact(saved)) << saved;
        EXPECT_EQ(saved.find("\"x\""), std::string::npos) << "nested values are dropped";
        if (c.keeps) {
            EXPECT_NE(saved.find(c.keeps), std::string::npos) << saved;
        }
        EXPECT_EQ(Snapshot(folder).size(), 1u) << "no temporary file, nothing kept aside";
        EXPECT_EQ(Changes(elsewhere, Elsewhere()), "");
    }
}

TEST_F(SaveFolderTest, AFileNearTheBoundStillReadsAfterTheWinThatWouldGrowItPast) {
    struct Case {
        const char* name;
        const char* longKey;  // its text fills the file to 65,526 bytes
        const char* said;
    };
    const Case cases[] = {
        {"a long text the game does not use", "note",
         "left out 1 value the game does not use (\"note\")"},
        {"a long text under one of the game's keys", "ranking5",
         "left out 1 of the game's own values, far longer than any it writes (\"ranking5\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The win adds "unlockedMission0":2, 21 bytes, 11 past the 65,536 the reader takes;
        // leaving out the short value would not be enough.
        const std::string head =
            "{\"ranking0\":\"300000\",\"t\":\"k\",\"" + std::string(c.longKey) + "\":\"";
        const std::string tail = "\"}\n";
        // The filling makes up whatever the key's length leaves, so both cases come to 65,526
        // bytes. For "note", head is 37 bytes and tail 3, which leaves 65,486.
        std::ofstream(file, std::ios::binary)
            << head << std::string(65526 - head.size() - tail.size(), 'x') << tail;
        ASSERT_EQ(fs::file_size(file), 65526u);
        StderrCapture err;
        ASSERT_TRUE(Win(0, 2));
        const std::string saved = Slurp(file);
        EXPECT_LE(saved.size(), engine::KeyValueStore::kMaxFileBytes);
        EXPECT_EQ(saved.find(c.longKey), std::string::npos);
        EXPECT_NE(saved.find("\"t\":\"k\""), std::string::npos) << "short values stay";
        // The start after that reads it all.
        ExpectNewProgressOverTheOld(Read());
        // No file was set aside, so the reader took the saved one as it is.
        EXPECT_EQ(Describe(folder / "tarvek.json.bad"), "nothing");
        const std::string said = err.Take();
        EXPECT_EQ(Count(said, c.said), 1) << said;
        // The message about the value left out is the only one from the store.
        EXPECT_EQ(Count(said, "storage:"), 1) << said;
    }
}

TEST_F(SaveFolderTest, CountersStayAtTheirLargestValue) {
    struct Case {
        const char* name;
        int32_t mission;
        // One more than INT_MAX doesn't fit in int32_t, so a counter already there must stay and
        // not wrap round to a negative number.
        int32_t item, completedPlanet, completedMission;
        int32_t planetAfter;
    } cases[] = {
        {"a planet opening", 3, INT_MAX, INT_MAX, 0, 2},
        {"a sixth mission", 6, 2, 1, INT_MAX, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        SavedData::OpenFile();
        // Sets up the state just before the win. For mission 3 only planet 1 is open, and the win
        // must open planet 2; for mission 6 planet 2 is open already and must stay the highest.
        SavedData::SavePlanet(c.mission == 3 ? 1 : 2);
        SavedData::SaveItem(c.item);
        SavedData::SaveCompletedPlanet(c.completedPlanet);
        SavedData::SaveCompletedMission(c.completedMission);
        SavedData::SaveMission(0, c.mission == 3 ? 2 : 5);
        SavedData::SaveFile();
        SavedData::CloseFile();
        ASSERT_TRUE(Win(0, c.mission));
        const Progress p = Read();
        EXPECT_EQ(p.planet, c.planetAfter);
        EXPECT_EQ(p.item, c.item);
        EXPECT_EQ(p.completedPlanet, c.completedPlanet);
        EXPECT_EQ(p.completedMission, c.completedMission);
        // The game goes on to the next planet.
        TheGame().mission()->results()->nextButton()->DispatchEventWith(engine::Event::TRIGGERED,
                                                                        true);
        // stageNum counts from 0 and levelNum from 1, so this is the second planet's first
        // mission.
        EXPECT_EQ(Game::stageNum, 1);
        EXPECT_EQ(Game::levelNum, 1);
    }
}

TEST_F(SaveFolderTest, AFolderThatCannotBeWrittenKeepsTheOldFileAndPlaysOnFromMemory) {
    struct Case {
        const char* name;
        // spoil runs before the snapshot and the two wins, mend after them. Both capture this
        // function's locals by reference, so those must outlive the cases.
        std::function<void()> spoil, mend;
        std::string state;         // what the message says of the folder
        bool oldReachable = true;  // the folder the store turns to still holds the old file
    };
    // Held out here because it has to last from spoil to mend: were it local to spoil, root would
    // be able to write in the folder again before the mission began.
    std::unique_ptr<ModesApply> modes;
    rlimit limit{};
    const fs::path plain = root / "plain", locked = root / "locked";
    const Case cases[] = {
        {"read-only",
         [&] {
             modes = std::make_unique<ModesApply>();
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [&] {
             fs::permissions(folder, fs::perms::owner_all);
             modes.reset();
         },
         "the folder " + folder.string() + " may not be written in (Permission denied)"},
        {"full",
         [&] {
             ::signal(SIGXFSZ, SIG_IGN);
             ::getrlimit(RLIMIT_FSIZE, &limit);
             // Only the soft limit is lowered, so mend can raise it again without privileges. With
             // SIGXFSZ ignored, a write past 16 bytes fails with "File too large" instead of
             // ending the process.
             rlimit small = limit;
             small.rlim_cur = 16;
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] {
             ::setrlimit(RLIMIT_FSIZE, &limit);
             ::signal(SIGXFSZ, SIG_DFL);
         },
         "the game may not write a file that large in " + folder.string() + " (File too large)"},
        {"no folder",
         [&] {
             std::ofstream(plain) << "a file where a folder should be";
             // The path goes through a regular file, so making the folder fails with "Not a
             // directory", even for root.
             engine::KeyValueStore::SetFolder((plain / "save").string());
         },
         [&] { fs::remove(plain); },
         "the folder " + (plain / "save").string() + " cannot be made (Not a directory)", false},
        {"a file where the folder was",
         [&] {
             std::ofstream(plain) << "a file where a folder should be";
             engine::KeyValueStore::SetFolder(plain.string());
         },
         [&] { fs::remove(plain); },
         plain.string() + " is not a folder (something else stands there)", false},
        {"gone, where it cannot be made again",
         [&] {
             modes = std::make_unique<ModesApply>();
             fs::create_directories(locked);
             // The parent may be entered but not written in, so the save folder can't be made
             // inside it.
             fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
             engine::KeyValueStore::SetFolder((locked / "save").string());
         },
         [&] {
             fs::permissions(locked, fs::perms::owner_all);
             modes.reset();
         },
         "the folder " + (locked / "save").string() + " cannot be made (Permission denied)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases point the store elsewhere, so it is set back before the old progress is
        // saved.
        engine::KeyValueStore::SetFolder(folder.string());
        fs::remove_all(folder);
        fs::create_directories(folder);
        SaveOldProgress();
        const std::string old = Slurp(file);
        StderrCapture err;
        c.spoil();
        // Taken after spoil and compared before mend, so neither of their own changes is counted.
        // It covers all of root, the save folder included.
        const auto before = Snapshot(root);
        // Where spoil sends the store to another place, the old file is out of its reach and the
        // win starts from defaults, although that file still stands in the save folder.
        auto expectWin =
            c.oldReachable ? ExpectNewProgressOverTheOld : ExpectNewProgressFromDefaults;
        ASSERT_TRUE(Win(0, 2));
        // The menu sees the win; the disk still has the old progress whole.
        expectWin(Read());
        // A second save fails in the same way, and the count below must still be 1: the message
        // isn't repeated for each attempt.
        ASSERT_TRUE(WinAgain());
        const std::string said = err.Take();
        EXPECT_EQ(Changes(before, Snapshot(root)), "");
        c.mend();
        // Once, naming the folder's state, not a step of the save.
        EXPECT_EQ(Count(said, "storage:"), 1) << said;
        EXPECT_EQ(Count(said, "progress not saved: " + c.state + ";"), 1) << said;
        EXPECT_EQ(Count(said, ".tmp"), 0) << said;
        // Once the folder takes writes again, the next save holds all the progress made.
        ASSERT_TRUE(WinAgain());
        EXPECT_EQ(Count(err.Take(), "progress saved again"), 1);
        // Asked of the store, since in the last three cases the file is saved in a folder other
        // than this test's own.
        const fs::path saved = engine::KeyValueStore::PathOf(SavedData::kStoreName);
        EXPECT_NE(Slurp(saved), old);
        engine::KeyValueStore::SetFolder(fs::path(saved).parent_path().string());
        expectWin(Read());
        // In two cases the folder now stands where the plain file was, so it is removed for the
        // next case to lay its own there.
        fs::remove_all(plain);
        fs::remove_all(locked);
    }
}

// A file system of the test's own in a mount namespace of its own, where the system allows one:
// read-only, or full. drive wins a mission there.
TEST_F(SaveFolderTest, AReadOnlyOrFullFileSystemIsNamedAsSuchAndTheOldProgressStays) {
    // Tries the same kind of namespace the cases use, as many systems and containers forbid it. A
    // failure here skips the test instead of failing it.
    ChildProcess probe({"unshare", "-rm", "true"}, {});
    const auto can = probe.Wait(ChildProcess::Ms(30000));
    if (!can || !WIFEXITED(*can) || WEXITSTATUS(*can) != 0)
        GTEST_SKIP() << "no mount namespace here: " << probe.text();
    SaveOldProgress();
    const fs::path old = root / "old.json";
    // A copy outside the save folder: the tmpfs case hides the folder's own content and fills
    // itself from this copy, and the script compares with it afterwards.
    fs::copy_file(file, old);
    const struct Case {
        const char* name;
        const char* mount;  // a shell line, with the folder in $D and the old file in $OLD
        std::string state;
    } cases[] = {
        {"read-only", R"(mount --bind "$D" "$D" && mount -o remount,bind,ro "$D")",
         "the folder " + folder.string() + " is on a read-only file system"},
        {"full",
         R"(mount -t tmpfs -o size=256k tmpfs "$D" && cp "$OLD" "$D/tarvek.json" &&
            { cat /dev/zero >"$D/filler" 2>/dev/null; true; })",
         "the disk that holds " + folder.string() + " is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exit 98 means the mount failed and the mission never ran, 99 that the old file changed;
        // otherwise the status is the game's own. The comparison runs inside the namespace, where
        // the mounted folder can be seen.
        const std::string script =
            std::string(c.mount) + " || exit 98\n" + QF_DRIVE_EXE + " --save-dir \"$D\"" +
            " --seed 1 --mission 0 2 --autopilot --ship ship_lv1_b3 --weapon 11\n" +
            R"(s=$?; cmp -s "$OLD" "$D/tarvek.json" || exit 99; exit $s)";
        // The paths go in as environment variables and are quoted in the script, so spaces in them
        // do no harm. The mount disappears with the namespace, and nothing has to be unmounted.
        ChildProcess drive({"unshare", "-rm", "sh", "-c", script},
                           {"D=" + folder.string(), "OLD=" + old.string()}, "", -1, true);
        const auto status = drive.Wait(ChildProcess::Ms(60000));
        ASSERT_TRUE(status && WIFEXITED(*status)) << drive.text() << drive.errText();
        EXPECT_EQ(WEXITSTATUS(*status), 0) << "99: the old file changed\n"
                                           << drive.text() << drive.errText();
        EXPECT_NE(drive.text().find("grade=A"), std::string::npos) << drive.text();
        const std::string said = drive.errText();
        EXPECT_EQ(Count(said, "storage:"), 1) << said;
        EXPECT_EQ(Count(said, "progress not saved: " + c.state + ";"), 1) << said;
        EXPECT_EQ(Count(said, ".tmp"), 0) << said;
        // Outside the namespace the folder never changed, so its file must still equal the copy.
        EXPECT_EQ(Slurp(file), Slurp(old));
    }
}

TEST_F(SaveFolderTest, AnUnreadableFileThatCannotBeKeptAsideIsNeitherReplacedNorSaidToBeKept) {
    const std::string junk = "{\"unlockedPlanet\": 4,";
    std::ofstream(file) << junk;
    const auto before = Snapshot(root);
    StderrCapture err;
    {
        // Keeps root bound by the modes for the length of the block, so the damaged file can be
        // neither renamed nor replaced while the mission is won.
        ModesApply modes;
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        ASSERT_TRUE(Win(0, 2));
        // Comes from memory, as the disk still holds only the damaged text.
        ExpectNewProgressFromDefaults(Read());
        fs::permissions(folder, fs::perms::owner_all);
    }
    std::string said = err.Take();
    EXPECT_EQ(Count(said, "nor kept aside"), 1) << said;
    EXPECT_EQ(Count(said, "starting from defaults"), 1) << said;
    EXPECT_EQ(Count(said, "progress not saved"), 1) << said;
    // A path follows "kept as" when the file was set aside, so any match would be a false claim.
    EXPECT_EQ(Count(said, "kept as /"), 0) << said;
    EXPECT_EQ(Changes(before, Snapshot(root)), "");
    // Writable again: the damaged file goes aside first, then the progress played since is
    // saved, not a fresh start: mission 2 won while the folder was read-only, then mission 3,
    // which opens the next planet.
    ASSERT_TRUE(Win(0, 3));
    // This holds the text from before the folder was mended too, so a count of 1 covers both wins.
    said = err.Take();
    const std::string bad = (folder / "tarvek.json.bad").string();
    EXPECT_EQ(Count(said, "kept as " + bad + ", going on from the progress in memory"), 1) << said;
    EXPECT_EQ(Count(said, "starting from defaults"), 1) << "said once, at the first start:\n"
                                                        << said;
    EXPECT_EQ(Count(said, "progress saved again"), 1) << said;
    EXPECT_EQ(Slurp(folder / "tarvek.json.bad"), junk);
    const Progress p = Read();
    EXPECT_EQ(p.planet, 2);
    // Winning mission 3 opens the planet and leaves this at 2. The rank string now has marks for
    // missions 2 and 3, which shows that the win made while the folder was read-only wasn't lost.
    EXPECT_EQ(p.mission0, 2);
    EXPECT_EQ(p.ranking0[0], '0');
    EXPECT_NE(p.ranking0[1], '0');
    EXPECT_NE(p.ranking0[2], '0');
}

TEST_F(SaveFolderTest, AnUnreadableFileGoesAsideAtTheSaveWhenTheFolderTakesWritesByThen) {
    const std::string junk = "{\"unlockedPlanet\": 4,";
    std::ofstream(file) << junk;
    StderrCapture err;
    {
        ModesApply modes;
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        // Only the opening meets the read-only folder. By the time of SaveFile it can be written
        // again, so that one save has to move the damaged file aside and write the new one.
        SavedData::OpenFile();
        fs::permissions(folder, fs::perms::owner_all);
    }
    SavedData::SaveRanking(0, "300000");
    SavedData::SaveFile();
    SavedData::CloseFile();
    const std::string said = err.Take();
    EXPECT_EQ(Count(said, "nor kept aside"), 1) << said;
    EXPECT_EQ(Count(said, "is now kept as " + (folder / "tarvek.json.bad").string() +
                              ", and the progress played since is saved in its place"),
              1)
        << said;
    // No save was tried while the folder was closed to writes, so there is no failed save to
    // report.
    EXPECT_EQ(Count(said, "progress not saved"), 0) << said;
    EXPECT_EQ(Slurp(folder / "tarvek.json.bad"), junk);
    EXPECT_EQ(Read().ranking0, "300000");
}

TEST_F(SaveFolderTest, APreferenceFolderThatCannotBeMadeKeepsProgressInMemoryOnly) {
    std::ofstream(root / "plain") << "a file where the data folder should be";
    const char* was = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may not stay valid once setenv changes the variable.
    // The old value, or its absence, is put back right after the call, before any check can end
    // the test.
    const std::string wasValue = was ? was : "";
    ::setenv("XDG_DATA_HOME", (root / "plain").c_str(), 1);
    StderrCapture err;
    const bool made = engine::KeyValueStore::UsePreferenceFolder("Quillfen", "Quillfen");
    was ? ::setenv("XDG_DATA_HOME", wasValue.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(made);
    // An empty path stands for no place to save. Joined with a file name it would point into the
    // working directory, which is why the checks below look there as well.
    EXPECT_EQ(engine::KeyValueStore::PathOf(SavedData::kStoreName), "");
    const auto before = Snapshot(root);
    ASSERT_TRUE(Win(0, 2));
    ExpectNewProgressFromDefaults(Read());
    // Played again from progress that exists in memory alone, with a second save that must leave
    // no file either.
    ASSERT_TRUE(WinAgain());
    EXPECT_EQ(Changes(before, Snapshot(root)), "") << "not in the working directory either";
    EXPECT_TRUE(fs::is_empty(root / "cwd"));
    const std::string said = err.Take();
    EXPECT_EQ(Count(said, "kept in memory only"), 1) << said;
    EXPECT_EQ(Count(said, "progress not saved"), 0) << said;
}
