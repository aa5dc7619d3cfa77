// The build's repair of the assets, on a build tree of each test's own (a copy of the built
// assets, the game, and a cache and build file whose build is the repair): whatever stands in an
// asset's place is cleared and the file made whole by the command the game names, nothing
// outside the folder is touched, two repairs at once both succeed, a copied game is told how to
// copy its assets again, and every failure says why.
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <map>

#include "AssetCheck.h"
#include "ChildProcess.h"
#include "shell/AssetFiles.h"
#include "shell/ModesApply.h"
#include "shell/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

fs::path Built() {
    return fs::canonical(fs::path(QF_BUILD_DIR) / "assets");
}

// The line of a CMake cache that sets the variable, "" when none does.
std::string CacheLine(const std::string& cache, const std::string& name) {
    for (size_t at = 0; at < cache.size();) {
        size_t end = cache.find('\n', at);
        if (end == std::string::npos) end = cache.size();
        const std::string line = cache.substr(at, end - at);
        if (line.starts_with(name + ":")) return line + "\n";
        at = end + 1;
    }
    return "";
}

// Every name under the folder, links not followed, with what it is: a file by its size and
// CRC-32, a link by where it points, anything else by its kind.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = path.lexically_relative(folder).string();
        const fs::file_status st = fs::symlink_status(path, ec);
        if (fs::is_symlink(st)) {
            out[name] = "link to " + fs::read_symlink(path, ec).string();
        } else if (fs::is_regular_file(st)) {
            const std::string bytes = Bytes(path);
            const uLong crc =
                crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size()));
            out[name] = std::to_string(bytes.size()) + " bytes, crc " + std::to_string(crc);
        } else {
            out[name] = fs::is_directory(st) ? "folder" : "something else";
        }
    }
    return out;
}

std::string UserName(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return entry ? entry->pw_name : "user " + std::to_string(uid);
}

// The build's own assets, as they must stay.
const std::map<std::string, std::string>& BuiltSnapshot() {
    static const std::map<std::string, std::string> built = Snapshot(Built());
    return built;
}

// Files of a folder taken for a test: put back as they were at the end, whatever became of them.
class Kept {
  public:
    Kept(const fs::path& folder, std::vector<std::string> files) : folder(folder) {
        for (std::string& f : files) {
            std::string bytes = Bytes(folder / f);
            kept.emplace_back(std::move(f), std::move(bytes));
        }
    }
    ~Kept() {
        for (const auto& [file, bytes] : kept) {
            std::error_code ec;
            if (!fs::is_regular_file(fs::symlink_status(folder / file, ec)) ||
                Bytes(folder / file) != bytes) {
                fs::remove(folder / file, ec);
                Put(folder / file, bytes);
            }
        }
    }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

  private:
    fs::path folder;
    std::vector<std::pair<std::string, std::string>> kept;
};

// Where two snapshots differ, one line a name; "" when they are the same.
std::string Changes(const std::map<std::string, std::string>& want,
                    const std::map<std::string, std::string>& got) {
    std::string changes;
    for (const auto& [name, what] : want) {
        const auto found = got.find(name);
        if (found == got.end())
            changes += name + ": gone\n";
        else if (found->second != what)
            changes += name + ": " + found->second + ", not " + what + "\n";
    }
    for (const auto& [name, what] : got)
        if (!want.count(name)) changes += name + ": " + what + ", not there before\n";
    return changes;
}

class AssetRepairTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        tree = root / "build";
        outside = root / "outside";
        fs::create_directories(tree);
        fs::create_directories(outside);
        fs::create_directories(root / "cwd");
        fs::copy(Built(), Assets(), fs::copy_options::recursive);
        std::error_code ec;
        fs::create_hard_link(QF_GAME_EXE, tree / "quillfen", ec);
        if (ec) fs::copy_file(QF_GAME_EXE, tree / "quillfen");
        // Built by the real build script, whose build of this tree is the generator's repair.
        const std::string cache = Bytes(fs::path(QF_BUILD_DIR) / "CMakeCache.txt");
        const std::string home = CacheLine(cache, "CMAKE_HOME_DIRECTORY");
        source = home.substr(home.find('=') + 1, home.size() - home.find('=') - 2);
        std::ofstream(tree / "CMakeCache.txt")
            << "CMAKE_CACHEFILE_DIR:INTERNAL=" << tree.string() << "\n"
            << CacheLine(cache, "CMAKE_HOME_DIRECTORY") << CacheLine(cache, "CMAKE_PROJECT_NAME")
            << CacheLine(cache, "CMAKE_GENERATOR") << CacheLine(cache, "CMAKE_MAKE_PROGRAM");
        std::ofstream(tree / "build.ninja")
            << "rule repair\n  command = env LSAN_OPTIONS=suppressions=" QF_BUILD_DIR
               "/assetgen-lsan.supp:print_suppressions=0 " QF_BUILD_DIR "/assetgen --out "
            << Assets().string() << " --repair\n  description = Checking game assets\n"
            << "build repaired: repair\ndefault repaired\n";
    }
    void TearDown() override {
        // Whatever a case left unwritable goes with the rest.
        std::error_code ec;
        OpenUp(root);
        for (auto it = fs::recursive_directory_iterator(root, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            OpenUp(it->path());
        ShellFixture::TearDown();
    }
    fs::path Assets() const { return tree / "assets"; }

    // What the game's start-up check says of the folder.
    static std::string Checked(const fs::path& folder) {
        engine::Assets::SetRoot(folder.string());
        testing::internal::CaptureStderr();
        AssetCheck::Report();
        return testing::internal::GetCapturedStderr();
    }
    // The game in the folder, started from elsewhere: what it says, and its exit status.
    std::string Game(const fs::path& folder, int& status) {
        ChildProcess game({(folder / "quillfen").string()}, GameEnv(root / "data"),
                          (root / "cwd").string());
        const auto ended = game.Wait(ChildProcess::Ms{60000});
        status = ended && WIFEXITED(*ended) ? WEXITSTATUS(*ended) : -1;
        return game.text();
    }
    // The command a message names, between "run " and " to make it again" (one file) or " to
    // make them again".
    static std::string Named(const std::string& said) {
        const std::string head = " cannot be used; run ";
        const size_t at = said.rfind(head);
        if (at == std::string::npos) return "";
        for (const std::string tail : {" to make it again\n", " to make them again\n"})
            if (said.ends_with(tail))
                return said.substr(at + head.size(), said.size() - tail.size() - at - head.size());
        return "";
    }
    // The command as typed where the game was started; its output in said.
    int Shell(const std::string& command, std::string& said) {
        ChildProcess run({"sh", "-c", command}, {"QF_TARGET", "QF_BUILD_DIR"},
                         (root / "cwd").string());
        const auto status = run.Wait(ChildProcess::Ms{300000});
        said = run.text();
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }
    // The generator run on a folder, with file modes applying to it; its output in said.
    static int Generator(const fs::path& folder, const std::string& mode, std::string& said) {
        ChildProcess run(
            ModesApply::Command({QF_BUILD_DIR "/assetgen", "--out", folder.string(), mode}),
            {"LSAN_OPTIONS=suppressions=" QF_BUILD_DIR "/assetgen-lsan.supp:print_suppressions=0"});
        const auto status = run.Wait(ChildProcess::Ms{300000});
        said = run.text();
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }

    // Things that stand where an asset, or the folder of some, belongs; each is given the path,
    // with nothing there.
    using Place = std::function<void(const fs::path& at)>;
    struct Kind {
        const char* name;
        Place put;
    };
    std::vector<Kind> Obstacles() {
        return {
            {"a folder",
             [this](const fs::path& at) {
                 fs::create_directories(at / "inner");
                 std::ofstream(at / "inner" / "kept") << "x";
                 std::ofstream(outside / "linked") << "mine";
                 fs::create_symlink(outside / "linked", at / "inner" / "to-outside");
             }},
            {"a link to a file elsewhere",
             [this](const fs::path& at) {
                 const fs::path target = outside / (at.filename().string() + ".file");
                 std::ofstream(target) << "mine";
                 fs::create_symlink(target, at);
             }},
            {"a link to a folder elsewhere",
             [this](const fs::path& at) {
                 const fs::path target = outside / (at.filename().string() + ".folder");
                 fs::create_directories(target);
                 std::ofstream(target / "kept") << "mine";
                 fs::create_symlink(target, at);
             }},
            {"a link to nothing",
             [this](const fs::path& at) { fs::create_symlink(root / "gone" / at.filename(), at); }},
            {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
            {"a socket", [](const fs::path& at) { ASSERT_TRUE(MakeSocket(at)); }},
        };
    }
    // The built file's bytes, damaged.
    Place Changed(std::function<void(std::string&)> damage) {
        return [this, damage](const fs::path& at) {
            std::string bytes = Bytes(Built() / at.lexically_relative(Assets()));
            damage(bytes);
            std::ofstream(at, std::ios::binary) << bytes;
        };
    }

    struct Case {
        std::string what;
        std::string file;   // the asset, or the folder, in whose place it stands
        std::string named;  // a file the game names then
        Place put;
        std::string remade = "";  // what the repair says it makes; by default the file
    };
    // Each case of a round put in place at once; the game (or its check, in the test) names the
    // command, which is run as printed; the folder is then the build's again, file for file,
    // the check passes, and nothing outside has changed.
    void Round(const std::vector<Case>& cases, bool realGame) {
        for (const Case& c : cases) {
            fs::remove_all(Assets() / c.file);
            c.put(Assets() / c.file);
        }
        const auto before = Snapshot(outside);
        int status = 1;
        const std::string said = realGame ? Game(tree, status) : Checked(Assets());
        EXPECT_EQ(status, 1) << said;
        for (const Case& c : cases)
            EXPECT_EQ(Count(said, "assets: damaged or missing: " + c.named + " ("), 1u)
                << c.what << "\n"
                << said;
        const std::string command = Named(said);
        EXPECT_EQ(command, "QF_BUILD_DIR=" + tree.string() + " " + source + "/scripts/build")
            << said;
        if (command.empty()) return;

        std::string repaired;
        EXPECT_EQ(Shell(command, repaired), 0) << command << "\n" << repaired;
        for (const Case& c : cases)
            EXPECT_GE(Count(repaired, c.remade.empty() ? "making again: " + c.file : c.remade), 1u)
                << c.what << "\n"
                << repaired;
        EXPECT_EQ(Count(repaired, "assetgen: cannot"), 0u) << repaired;
        EXPECT_EQ(Changes(BuiltSnapshot(), Snapshot(Assets())), "");
        EXPECT_EQ(Changes(before, Snapshot(outside)), "") << "changed outside the folder";
        EXPECT_EQ(Checked(Assets()), "");
    }

    fs::path tree, outside;
    std::string source;
};

}  // namespace

TEST_F(AssetRepairTest, WhatStandsInAFilesPlaceIsClearedByTheCommandTheGameNames) {
    auto cut = [this](size_t n) { return Changed([n](std::string& b) { b.resize(n); }); };
    std::vector<Kind> kinds = {
        {"taken away", [](const fs::path&) {}},
        {"cut short", cut(200)},
        {"with bytes turned", Changed(FlipMiddle)},
    };
    for (Kind& k : Obstacles()) kinds.push_back(std::move(k));
    // One file of each sort for each kind; a descriptor's atlas is made again whole.
    const std::vector<std::string> pictures = {
        "goodEndBubble.png", "tutorial_bt.png", "tutorial_bt_prev.png",
        "bigBubble.png",     "femaleBox.png",   "maleBox.png",
        "loadingIcon.png",   "windowIcon.png",  "universe2Planet4.png"};
    const std::vector<std::string> descriptors = {
        "shipS1AtlasXml.xml", "shipS2AtlasXml.xml", "shipS3AtlasXml.xml",
        "bulletAtlasXml.xml", "shipM1AtlasXml.xml", "shipM3AtlasXml.xml",
        "shieldAtlasXml.xml", "shipM2AtlasXml.xml", "shipB3AtlasXml.xml"};
    const std::vector<std::string> sounds = {"SE_Btn.ogg",   "SE_Wood.ogg",    "SE_Gun.ogg",
                                             "SE_Laser.ogg", "SE_GNimbet.ogg", "SE_Saved.ogg",
                                             "SE_Crash.ogg", "SE_Bomb.ogg",    "SE_Bell.ogg"};
    const std::vector<std::string> fonts = {"fonts/LiberationSans-Regular.ttf",
                                            "fonts/LiberationSans-Bold.ttf",
                                            "fonts/RobotoCondensed-Bold.ttf"};
    ASSERT_EQ(kinds.size(), pictures.size());
    // The fonts share one folder: three kinds at a time.
    std::vector<std::vector<Case>> rounds(kinds.size() / fonts.size());
    for (size_t k = 0; k < kinds.size(); ++k) {
        for (const auto* files : {&pictures, &descriptors, &sounds})
            rounds[0].push_back(
                {(*files)[k] + " " + kinds[k].name, (*files)[k], (*files)[k], kinds[k].put});
        const std::string& font = fonts[k % fonts.size()];
        rounds[k / fonts.size()].push_back({font + " " + kinds[k].name, font, font, kinds[k].put});
    }
    for (size_t r = 0; r < rounds.size(); ++r) {
        SCOPED_TRACE("round " + std::to_string(r + 1));
        Round(rounds[r], r == 0);
    }
}

TEST_F(AssetRepairTest, WhatStandsInTheFontsFoldersPlaceIsClearedByTheCommandTheGameNames) {
    const std::string font = "fonts/LiberationSans-Regular.ttf";
    std::vector<Kind> kinds = {
        {"a file", [](const fs::path& at) { std::ofstream(at) << "mine"; }},
        {"a link to a folder of fonts elsewhere, one of them cut",
         [&](const fs::path& at) {
             fs::copy(Built() / "fonts", outside / "fonts");
             fs::resize_file(outside / font, 1000);
             fs::create_symlink(outside / "fonts", at);
         }},
    };
    for (Kind& k : Obstacles())
        if (std::string(k.name) != "a folder") kinds.push_back(std::move(k));
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        Round({{k.name, "fonts", font, k.put}}, false);
    }
}

TEST_F(AssetRepairTest, AManifestInTheWayIsClearedAndEverythingMadeOnce) {
    // Without a manifest nothing tells what is as made: everything is made again, once.
    Round({{"a folder at the manifest's name", ".manifest", "logo.png",
            [this](const fs::path& at) {
                Obstacles()[0].put(at);
                fs::remove(Assets() / "logo.png");
            },
            "making again: everything in " + Assets().string() +
                " (its manifest cannot be used: not a regular file but a folder)"}},
          false);
    std::string said;
    EXPECT_EQ(Generator(Assets(), "--repair", said), 0);
    EXPECT_EQ(said, "") << "a second build makes nothing";
}

TEST_F(AssetRepairTest, TwoRepairsAtOnceBothSucceedWithAWholeResult) {
    const std::vector<std::string> taken = {
        "goodEndBubble.png", "tutorial_bt.png", "bigBubble.png", "femaleBox.png",
        "maleBox.png",       "SE_Btn.ogg",      "SE_Wood.ogg",   "SE_Laser.ogg",
        "SE_GNimbet.ogg",    "SE_Saved.ogg",    "SE_Crash.ogg",  "shipS1AtlasXml.xml"};
    const std::vector<Kind> obstacles = Obstacles();
    const std::vector<std::string> inTheWay = {"SE_Gun.ogg",         "loadingIcon.png",
                                               "shipS2AtlasXml.xml", "fonts",
                                               "windowIcon.png",     "SE_Bell.ogg"};
    // A few times over: the two meet at different steps each time.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        for (const std::string& file : taken) fs::remove(Assets() / file);
        for (size_t i = 0; i < inTheWay.size(); ++i) {
            fs::remove_all(Assets() / inTheWay[i]);
            obstacles[i].put(Assets() / inTheWay[i]);
        }
        const auto before = Snapshot(outside);
        const std::vector<std::string> command =
            ModesApply::Command({QF_BUILD_DIR "/assetgen", "--out", Assets().string(), "--repair"});
        const std::vector<std::string> env = {"LSAN_OPTIONS=suppressions=" QF_BUILD_DIR
                                              "/assetgen-lsan.supp:print_suppressions=0"};
        ChildProcess first(command, env), second(command, env);
        const auto a = first.Wait(ChildProcess::Ms{300000});
        const auto b = second.Wait(ChildProcess::Ms{300000});
        EXPECT_EQ(a, 0) << first.text();
        EXPECT_EQ(b, 0) << second.text();
        EXPECT_EQ(Changes(BuiltSnapshot(), Snapshot(Assets())), "");
        std::string said;
        EXPECT_EQ(Generator(Assets(), "--check", said), 0) << said;
        EXPECT_EQ(Changes(before, Snapshot(outside)), "") << "changed outside the folder";
    }
    EXPECT_EQ(Checked(Assets()), "");
}

TEST_F(AssetRepairTest, ACopiedGameIsToldToCopyItsAssetsAgainWholeAndThatMakesThemWhole) {
    // The game and its assets copied out of the build tree, with the cache that names it, and
    // things in the folder that a copy over it would hang on, stop at or write through.
    const fs::path copy = root / "copied";
    fs::create_directories(copy);
    fs::copy(Assets(), copy / "assets", fs::copy_options::recursive);
    fs::copy_file(tree / "CMakeCache.txt", copy / "CMakeCache.txt");
    std::error_code ec;
    fs::create_hard_link(tree / "quillfen", copy / "quillfen", ec);
    if (ec) fs::copy_file(tree / "quillfen", copy / "quillfen");
    const std::vector<Kind> obstacles = Obstacles();
    fs::remove(copy / "assets" / "logo.png");
    obstacles[4].put(copy / "assets" / "logo.png");  // a FIFO
    fs::remove(copy / "assets" / "SE_Gun.ogg");
    obstacles[0].put(copy / "assets" / "SE_Gun.ogg");  // a folder
    fs::remove_all(copy / "assets" / "fonts");
    obstacles[2].put(copy / "assets" / "fonts");  // a link to a folder elsewhere
    const auto before = Snapshot(outside);

    int status = 0;
    const std::string said = Game(copy, status);
    EXPECT_EQ(status, 1) << said;
    const std::string folder = (copy / "assets").string();
    const std::string head =
        "the game is not in a build tree: remove its assets folder and copy the build's again, "
        "whole: ";
    const std::string command =
        "rm -rf " + folder + " && cp -r " + Assets().string() + " " + folder;
    ASSERT_TRUE(said.ends_with(head + command + "\n")) << said;
    std::string copied;
    ASSERT_EQ(Shell(command, copied), 0) << copied;
    EXPECT_EQ(Changes(Snapshot(Assets()), Snapshot(copy / "assets")), "");
    EXPECT_EQ(Changes(before, Snapshot(outside)), "") << "changed outside the folder";
    EXPECT_EQ(Checked(copy / "assets"), "");
}

TEST_F(AssetRepairTest, EachFailureOfTheGeneratorSaysWhyOnce) {
    const std::string folder = Assets().string();
    const std::string modes = "; assetgen runs as " + UserName(::geteuid()) + ")";
    auto owned = [&](const char* mode) {
        return std::string("mode ") + mode + ", owner " + UserName(::geteuid()) + modes;
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        int status;
        std::vector<std::string> lines;  // in any order
    };
    const Case cases[] = {
        {"a folder that cannot be written, a file to make",
         [&] {
             fs::remove(Assets() / "SE_Btn.ogg");
             fs::permissions(Assets(), fs::perms(0555));
         },
         1,
         {"assetgen: making again: SE_Btn.ogg (missing)",
          "assetgen: cannot write in " + folder + ": Permission denied (" + owned("0555")}},
        {"a folder that cannot be written, all whole",
         [&] { fs::permissions(Assets(), fs::perms(0555)); },
         0,
         {}},
        {"a folder that cannot be read",
         [&] { fs::permissions(Assets(), fs::perms(0300)); },
         1,
         {"assetgen: cannot read " + folder + ": Permission denied (" + owned("0300")}},
        {"a folder that cannot be searched",
         [&] { fs::permissions(Assets(), fs::perms(0600)); },
         1,
         {"assetgen: cannot read " + folder + ": Permission denied (" + owned("0600")}},
        {"a fonts folder that cannot be written",
         [&] {
             fs::remove(Assets() / "fonts/RobotoCondensed-Bold.ttf");
             fs::permissions(Assets() / "fonts", fs::perms(0555));
         },
         1,
         {"assetgen: making again: fonts/RobotoCondensed-Bold.ttf (missing)",
          "assetgen: cannot write " + folder +
              "/fonts/RobotoCondensed-Bold.ttf: Permission denied (the folder " + folder +
              "/fonts: " + owned("0555")}},
        {"a folder in a file's place that cannot be cleared",
         [&] {
             fs::remove(Assets() / "SE_Gun.ogg");
             fs::create_directories(Assets() / "SE_Gun.ogg" / "locked");
             std::ofstream(Assets() / "SE_Gun.ogg" / "locked" / "kept") << "x";
             fs::permissions(Assets() / "SE_Gun.ogg" / "locked", fs::perms(0555));
         },
         1,
         {"assetgen: making again: SE_Gun.ogg (not a regular file but a folder)",
          "assetgen: cannot write " + folder +
              "/SE_Gun.ogg: a folder stands there that cannot be cleared: Permission denied"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        std::string said;
        EXPECT_EQ(Generator(Assets(), "--repair", said), c.status) << said;
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(said.substr(at, end - at));
        std::vector<std::string> want = c.lines;
        std::sort(lines.begin(), lines.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(lines, want);
        // The next case starts from a whole, writable folder.
        for (const char* f : {"", "fonts", "SE_Gun.ogg/locked"}) OpenUp(Assets() / f);
        ASSERT_EQ(Generator(Assets(), "--repair", said), 0) << said;
    }

    // A folder that cannot be made at all.
    std::ofstream(root / "plain") << "a file";
    std::string said;
    EXPECT_EQ(Generator(root / "plain" / "assets", "--repair", said), 1);
    EXPECT_EQ(said, "assetgen: cannot make " + (root / "plain" / "assets").string() +
                        ": Not a directory\n");
}

TEST_F(AssetRepairTest, OnlyWhatIsNotAsMadeIsMadeAgainAndEverythingWithoutAWholeManifest) {
    const fs::path copy = Assets();
    const std::string manifest = Bytes(copy / ".manifest");
    const std::string folder = copy.string();
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string said;  // by --check; "" when all is whole
    };
    auto replaced = [&](const std::string& file, std::function<void(std::string&)> damage) {
        return [&copy, file, damage] {
            std::string bytes = Bytes(copy / file);
            damage(bytes);
            Put(copy / file, bytes);
        };
    };
    const size_t atlasSize = fs::file_size(copy / "stage5AtlasTexture.png");
    const std::string everything = "assetgen: not as made: everything in " + folder;
    const Case cases[] = {
        {"all whole, a file the game does not ask for beside them",
         [&] { std::ofstream(copy / "notes.txt") << "mine"; }, ""},
        {"an atlas picture cut short",
         replaced("stage5AtlasTexture.png", [](std::string& b) { b.resize(b.size() / 2); }),
         "assetgen: not as made: stage5AtlasTexture.png (" + std::to_string(atlasSize / 2) +
             " bytes, made " + std::to_string(atlasSize) + ")\n"},
        {"a sound with bytes turned", replaced("SE_Gun.ogg", FlipMiddle),
         "assetgen: not as made: SE_Gun.ogg (changed)\n"},
        {"a FIFO for a font",
         [&] {
             fs::remove(copy / "fonts/LiberationSans-Bold.ttf");
             ::mkfifo((copy / "fonts/LiberationSans-Bold.ttf").c_str(), 0644);
         },
         "assetgen: not as made: fonts/LiberationSans-Bold.ttf (not a regular file but a FIFO)\n"},
        {"no manifest", [&] { fs::remove(copy / ".manifest"); },
         everything + " (the folder has no manifest)\n"},
        {"a manifest cut short",
         replaced(".manifest", [](std::string& b) { b.resize(b.size() - 30); }),
         everything + " (its manifest cannot be used: not whole)\n"},
        {"a manifest of another build of the generator",
         replaced(".manifest", [](std::string& b) { b.insert(b.find('\n') + 11, "1"); }),
         everything + " (the generator changed)\n"},
        {"a link at the manifest's name, to a whole one",
         [&] {
             fs::rename(copy / ".manifest", root / "manifest");
             fs::create_symlink(root / "manifest", copy / ".manifest");
         },
         everything + " (its manifest cannot be used: not a regular file but a link)\n"},
        {"a FIFO at the manifest's name",
         [&] {
             fs::remove(copy / ".manifest");
             ::mkfifo((copy / ".manifest").c_str(), 0644);
         },
         everything + " (its manifest cannot be used: not a regular file but a FIFO)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Kept kept(copy, {"stage5AtlasTexture.png", "SE_Gun.ogg",
                               "fonts/LiberationSans-Bold.ttf", ".manifest"});
        c.change();
        std::string said;
        EXPECT_EQ(Generator(copy, "--check", said), c.said.empty() ? 0 : 1);
        EXPECT_EQ(said, c.said);
    }

    // A repair: a missing sound and a link at a picture's name are made again, the link's own
    // file and a file the game does not ask for are left as they are, and so are the temporary
    // files of a run still going on (this test's), where those of a run that has ended go.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string going = "." + std::to_string(::getpid()) + "-1.part";
    const std::string gone = "." + std::to_string(ended) + "-1.part";
    for (const std::string& f :
         {".SE_Wood.ogg" + going, ".SE_Wood.ogg" + gone, "fonts/.LiberationSans-Bold.ttf" + gone})
        std::ofstream(copy / f) << "part";
    fs::remove(copy / "SE_Wood.ogg");
    std::ofstream(root / "mine.png") << "mine";
    fs::remove(copy / "loadingIcon.png");
    fs::create_symlink(root / "mine.png", copy / "loadingIcon.png");
    std::string said;
    ASSERT_EQ(Generator(copy, "--repair", said), 0) << said;
    EXPECT_EQ(Count(said, "making again: SE_Wood.ogg (missing)"), 1u) << said;
    EXPECT_EQ(Count(said, "making again: loadingIcon.png (not a regular file but a link)"), 1u)
        << said;
    EXPECT_EQ(Count(said, "making again:"), 2u) << said;
    for (const char* file : {"SE_Wood.ogg", "loadingIcon.png"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy / file))) << file;
        EXPECT_TRUE(Bytes(copy / file) == Bytes(Built() / file)) << file;
    }
    EXPECT_EQ(Bytes(root / "mine.png"), "mine");
    EXPECT_EQ(Bytes(copy / "notes.txt"), "mine");
    EXPECT_TRUE(fs::exists(copy / (".SE_Wood.ogg" + going)));
    EXPECT_FALSE(fs::exists(copy / (".SE_Wood.ogg" + gone)));
    EXPECT_FALSE(fs::exists(copy / ("fonts/.LiberationSans-Bold.ttf" + gone)));
    EXPECT_EQ(Bytes(copy / ".manifest"), manifest);
    EXPECT_EQ(Generator(copy, "--check", said), 0) << said;
}
