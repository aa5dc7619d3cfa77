/*
 * Checks the on-disk behaviour of KeyValueStore, the ToInt32 number conversion and the way stores
 * that share one folder combine their saves. The storage tests run in a fresh temporary folder
 * that the fixture passes to SetFolder; they put a JSON file there, open a store named "p", change
 * values, flush, and then compare both the bytes in p.json and what a reopened store returns.
 * Merge rules and own keys are set before Open. The later tests bring in other writers: a file
 * rewritten while the store is open, a folder that refuses writes, and forked children killed in
 * the middle of a save.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Numbers.h"
#include "shell/ModesApply.h"

using namespace engine;

namespace {

// Gives each test its own folder and points the store's folder, a setting shared by the whole
// process, at it. A store opened as "p" therefore reads and writes dir / "p.json", the same file
// that Write replaces.
class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("qf-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short never reaches TearDown, so leftovers under the same name are
        // cleared before the folder is made.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        KeyValueStore::SetFolder(dir.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // and a store opened next sees the full text. An existing p.json is truncated.
    void Write(const std::string& text) { std::ofstream(dir / "p.json") << text; }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(StorageTest, ValuesSurviveAFlushAndAReopen) {
    {
        KeyValueStore s;
        EXPECT_TRUE(s.Open("p"));
        s.SetInt("a", 7);
        // The leading zero would be lost if this text were stored as a number, so the check after
        // the reopen also proves that its type survives.
        s.SetText("b", "035000");
        EXPECT_TRUE(s.Flush());
        s.Close();
    }
    KeyValueStore s;
    ASSERT_TRUE(s.Open("p"));
    EXPECT_EQ(s.GetInt("a"), 7);
    EXPECT_EQ(s.GetText("b"), "035000");
    EXPECT_EQ(s.GetInt("missing"), std::nullopt);
}

TEST_F(StorageTest, ValuesOfAnotherTypeAreConverted) {
    Write(R"({"int":7,"real":2.9,"negative":-2.9,"wide":4294967297,"huge":1e300,
              "text":"3","padded":" 42 ","fraction":"3.7","signed":"-5","plus":"+5",
              "exponent":"1e3","point":".5e1","wideText":"4294967297",
              "word":"abc","empty":"","trailing":"3abc","hex":"0x10","endless":"Infinity",
              "yes":true,"no":false,"nothing":null,"nested":[1],
              "ranking":520340,"marks":110000,"half":5203.4,"wholeReal":520340.0,
              "big":1e21,"less":-3,"name":"kept"})");
    KeyValueStore s;
    ASSERT_TRUE(s.Open("p"));
    // Numbers are cut toward zero and wrapped modulo 2^32: 4294967297 is 2^32 + 1 and gives 1,
    // while 1e300 is a multiple of 2^32 and gives 0. A text converts as a whole or not at all, so
    // " 42 " gives 42 but "3abc" gives 0, not 3. Both booleans give 0. A null or nested value
    // looks the same as an absent key.
    const struct IntCase {
        const char* key;
        std::optional<int32_t> value;
    } ints[] = {
        {"int", 7},
        {"real", 2},
        {"negative", -2},
        {"wide", 1},
        {"huge", 0},
        {"text", 3},
        {"padded", 42},
        {"fraction", 3},
        {"signed", -5},
        {"plus", 5},
        {"exponent", 1000},
        {"point", 5},
        {"wideText", 1},
        {"word", 0},
        {"empty", 0},
        {"trailing", 0},
        {"hex", 0},
        {"endless", 0},
        {"yes", 0},
        {"no", 0},
        {"nothing", std::nullopt},
        {"nested", std::nullopt},
        {"absent", std::nullopt},
    };
    for (const IntCase& c : ints) EXPECT_EQ(s.GetInt(c.key), c.value) << c.key;
    // A whole number is written without a fraction, so 520340.0 reads as "520340", and 1e21 takes
    // the exponent form "1e+21". Unlike the integer reading, booleans have a text of their own
    // here.
    const struct TextCase {
        const char* key;
        std::optional<std::string> value;
    } texts[] = {
        {"name", "kept"},
        {"text", "3"},
        {"ranking", "520340"},
        {"marks", "110000"},
        {"half", "5203.4"},
        {"wholeReal", "520340"},
        {"less", "-3"},
        {"big", "1e+21"},
        {"yes", "true"},
        {"no", "false"},
        {"nothing", std::nullopt},
        {"nested", std::nullopt},
    };
    for (const TextCase& c : texts) EXPECT_EQ(s.GetText(c.key), c.value) << c.key;
}

TEST_F(StorageTest, CorruptFileIsKeptAsideWhole) {
    const std::string junk = "{\"unlockedPlanet\": 5, tr";
    Write(junk);
    KeyValueStore s;
    EXPECT_FALSE(s.Open("p"));
    // The entry before the break is well formed, yet it is not salvaged: a file that fails to
    // parse contributes no values.
    EXPECT_EQ(s.GetInt("unlockedPlanet"), std::nullopt);
    ASSERT_FALSE(s.keptAside().empty());
    std::ifstream in(s.keptAside());
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, junk);
    // A failed Open still leaves the store usable, and its next flush writes a new p.json, because
    // the damaged one has been moved out of the way.
    s.SetInt("x", 1);
    EXPECT_TRUE(s.Flush());
    // A second bad file does not overwrite the first one kept aside.
    Write("not json");
    KeyValueStore t;
    EXPECT_FALSE(t.Open("p"));
    EXPECT_NE(t.keptAside(), s.keptAside());
    EXPECT_TRUE(std::filesystem::exists(s.keptAside()));
}

TEST_F(StorageTest, ReadsOnlyAFlatObjectWithinItsBounds) {
    // The enclosing object counts as one level, so kMaxDepth - 1 brackets land exactly on the
    // limit and kMaxDepth brackets go one past it.
    auto nested = [](size_t depth) {
        return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // Pads with trailing spaces, which JSON allows after the object, so that size alone decides
    // the result. bytes must be at least the 7 of the object itself, or the unsigned subtraction
    // wraps.
    auto sized = [](size_t bytes) {
        std::string t = "{\"a\":1}";
        return t + std::string(bytes - t.size(), ' ');
    };
    const struct Case {
        const char* name;
        std::string text;
        bool readable;
    } cases[] = {
        {"flat", R"({"a":1,"b":"x","c":null,"d":true})", true},
        {"a nested value", R"({"a":[1,{"b":[2]}],"c":2})", true},
        {"nested to the depth limit", nested(KeyValueStore::kMaxDepth - 1), true},
        {"nested past it", nested(KeyValueStore::kMaxDepth), false},
        {"an array", "[1]", false},
        {"a number", "5", false},
        {"empty", "", false},
        {"bytes after the object", "{} x", false},
        {"64 KB", sized(KeyValueStore::kMaxFileBytes), true},
        {"a byte more", sized(KeyValueStore::kMaxFileBytes + 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyValueStore::ParseDocument(c.text), c.readable) << c.name;
}

TEST_F(StorageTest, NestedValuesAreDroppedPlainOnesKeptAndTheFileWrittenCompactly) {
    Write(R"({
  "a": [1, {"b": 2}],
  "c": "kept",
  "d": 3.5,
  "a2": {"x": 1},
  "n": null
})");
    KeyValueStore s;
    ASSERT_TRUE(s.Open("p"));
    // The nested value is already gone when the file is opened, before anything is flushed.
    EXPECT_EQ(s.GetInt("a"), std::nullopt);
    s.SetInt("e", 1);
    ASSERT_TRUE(s.Flush());
    std::ifstream in(dir / "p.json");
    // Keys come out in sorted order with no spacing and one newline at the end. The null entry is
    // written back although it reads as no value, while "a" and "a2" are gone.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "{\"c\":\"kept\",\"d\":3.5,\"e\":1,\"n\":null}\n");
}

TEST_F(StorageTest, AFlushLeavesOutWhatWouldTakeTheFilePastWhatItReads) {
    const size_t kMax = KeyValueStore::kMaxFileBytes;
    // The file read holds "a":1, a text "note" and the extra texts; the flush sets "b" to a text
    // of bLength. The note's length makes the whole document, with nothing left out, `written`
    // bytes long.
    struct Case {
        const char* name;
        size_t written;
        size_t bLength;
        std::map<std::string, size_t> extra;  // key -> length of its text
        // Keys declared as the owner's through SetOwnKeys; values under other keys are given up
        // before these.
        std::set<std::string> own;
        std::vector<std::string> left;  // in the order they go
    };
    const std::set<std::string> ab = {"a", "b"}, abNote = {"a", "b", "note"};
    // Traced with a bound of 65,536: in the last case the document is 11,505 bytes too long.
    // Dropping the note frees 10,010 with its key, quotes, colon and comma, which leaves 1,495
    // over, so x1 goes too and x2 stays. In the case before it, the unknown tag frees just 13 of
    // the 100 bytes needed; the owner's note has to go, and then the tag fits again and is kept.
    const Case cases[] = {
        {"just at the bound", kMax, 1, {}, ab, {}},
        {"a byte past it", kMax + 1, 1, {}, ab, {"note"}},
        {"the largest unknown value first", kMax + 1, 1, {{"tag", 4}}, ab, {"note"}},
        {"unknown values before the owner's", kMax + 1, 1, {{"junk", 30000}}, abNote, {"junk"}},
        {"the owner's last", kMax + 1, 1, {}, abNote, {"note"}},
        {"what fits beside them stays", kMax + 100, 100, {{"tag", 4}}, abNote, {"note"}},
        // The note, 10,000 long, is not enough.
        {"as many as it takes",
         kMax + 11505,
         50000,
         {{"x1", 9000}, {"x2", 8000}},
         ab,
         {"note", "x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        KeyValueStore::SetFolder(dir.string());
        std::map<std::string, size_t> texts = c.extra;
        texts["b"] = c.bLength;
        // Entered empty first, so that its key and punctuation are counted before its length is
        // worked out.
        texts["note"] = 0;
        // {}, the newline, "a":1, each "key":"text" and the commas between them.
        size_t bytes = 3 + 5 + texts.size();
        // The 5 is four quotes and a colon. For the case just at the bound this makes 10 + 7 + 9 =
        // 26 bytes, so the note gets kMax - 26 characters.
        for (const auto& [k, n] : texts) bytes += k.size() + n + 5;
        // Guards the subtraction below, which is unsigned and would wrap to a huge length.
        ASSERT_LT(bytes, c.written);
        texts["note"] = c.written - bytes;
        std::string file = "{\"a\":1";
        // "b" is left out because the store sets it later. That keeps the file read within the
        // bound even where the flushed one is not: for kMax + 1 it is 8 bytes short of kMax, so
        // Open succeeds and the flush alone crosses the limit.
        for (const auto& [k, n] : texts)
            if (k != "b") file += ",\"" + k + "\":\"" + std::string(n, 'x') + "\"";
        Write(file + "}");
        KeyValueStore s;
        s.SetOwnKeys(c.own);
        ASSERT_TRUE(s.Open("p"));
        s.SetText("b", std::string(c.bLength, 'x'));
        testing::internal::CaptureStderr();
        ASSERT_TRUE(s.Flush());
        const std::string said = testing::internal::GetCapturedStderr();
        std::ifstream in(dir / "p.json");
        const std::string written(std::istreambuf_iterator<char>(in), {});
        EXPECT_LE(written.size(), kMax);
        EXPECT_TRUE(KeyValueStore::ParseDocument(written));
        if (c.left.empty()) {
            EXPECT_EQ(written.size(), c.written);
            EXPECT_EQ(said, "");
        } else {
            // Within one case the dropped keys are either all the owner's or all unknown, so the
            // first one tells which wording to expect.
            const bool own = c.own.contains(c.left[0]);
            const std::string n = std::to_string(c.left.size());
            EXPECT_NE(said.find(own ? n + " of the game's own value" : n + " value"),
                      std::string::npos)
                << said;
        }
        for (const std::string& k : c.left) {
            // Erasing the dropped keys leaves in texts exactly those that must still be held
            // unchanged, which the loop after this one checks.
            texts.erase(k);
            EXPECT_EQ(written.find("\"" + k + "\""), std::string::npos) << k;
            EXPECT_EQ(s.GetText(k), std::nullopt) << "memory holds what the disk holds: " << k;
            EXPECT_NE(said.find("\"" + k + "\""), std::string::npos) << said;
        }
        for (const auto& [k, n] : texts) EXPECT_EQ(s.GetText(k), std::string(n, 'x')) << k;
        s.Close();
        KeyValueStore again;
        EXPECT_TRUE(again.Open("p"));
        EXPECT_EQ(again.GetInt("a"), 1);
        EXPECT_EQ(again.GetText("b"), std::string(c.bLength, 'x'));
    }
}

// A flush does not simply write what the store holds: it rereads the file and combines three
// values per changed key, the one at Open, the store's own and the one on file now.
TEST_F(StorageTest, AFlushLaysItsChangesOverWhatAnotherProgramSavedMeanwhile) {
    using Merge = KeyValueStore::Merge;
    // The string lists the characters of a HigherEach value from lowest to highest. With "02345",
    // "340000" against "502000" gives "542000", the higher character at each position.
    const KeyValueStore::MergeRule higher{Merge::Higher, ""}, added{Merge::Added, ""},
        grades{Merge::HigherEach, "02345"}, marks{Merge::HigherEach, "01"};
    // The file holds `base` when the store opens, the store sets `mine`, another program then
    // saves `now`, and the flush writes `kept`: JSON with ' for ", "-" for no value at all.
    const struct Case {
        const char* name;
        KeyValueStore::MergeRule rule;
        // Added puts the store's own difference on top of the file: base 4, mine 5 and 5 on file
        // give 5 + (5 - 4) = 6. A missing base counts as 0, so 1 over 2 gives 3. When the file has
        // fallen below the base, as with 0 against 4, the store's 5 is kept rather than 0 + 1. A
        // value lowered on purpose also stands if the file still holds the base.
        const char *base, *mine, *now, *kept;
    } cases[] = {
        {"higher: the other's", higher, "1", "2", "3", "3"},
        {"higher: mine", higher, "1", "4", "3", "4"},
        {"higher: a text read as its number", higher, "1", "2", "'5'", "5"},
        {"higher: none on file now", higher, "1", "2", "-", "2"},
        {"higher: mine lower, the file's as it was", higher, "4", "0", "4", "0"},
        {"added: both added one", added, "4", "5", "5", "6"},
        {"added: none before", added, "-", "1", "2", "3"},
        {"added: the file went back", added, "4", "5", "0", "5"},
        {"added: stays at its largest", added, "1", "2147483647", "2147483647", "2147483647"},
        {"each: per character", grades, "'300000'", "'340000'", "'502000'", "'542000'"},
        {"each: one outside the order is below all", grades, "'0'", "'x4'", "'0z9'", "'049'"},
        {"each: the longer's tail", marks, "'1'", "'1'", "'011'", "'111'"},
        {"each: a number read as its text", grades, "'0'", "'050000'", "520340", "'550340'"},
        {"each: mine lower, the file's as it was", marks, "'11'", "'10'", "'11'", "'10'"},
        {"no rule: mine", {}, "1", "2", "3", "2"},
    };
    auto json = [](std::string v) {
        std::replace(v.begin(), v.end(), '\'', '"');
        return v;
    };
    // "-" produces no entry at all, so the key is absent from the file rather than null.
    auto entry = [&](const char* v) { return std::string(v) == "-" ? "" : ",\"k\":" + json(v); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("{\"other\":1" + entry(c.base) + "}");
        KeyValueStore s;
        s.SetMergeRules({{"k", c.rule}});
        ASSERT_TRUE(s.Open("p"));
        const std::string mine = c.mine;
        // A quoted value is set as text without its quotes and an unquoted one as an integer, so
        // the store holds the same type the table shows.
        if (mine.front() == '\'')
            s.SetText("k", mine.substr(1, mine.size() - 2));
        else
            s.SetInt("k", std::stoi(mine));
        // Rewrites the file behind the open store. "other" and "more" were not changed by the
        // store, so the flush must take both from here and not from what it read at Open.
        Write("{\"other\":2,\"more\":3" + entry(c.now) + "}");
        ASSERT_TRUE(s.Flush());
        std::ifstream in(dir / "p.json");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  "{\"k\":" + json(c.kept) + ",\"more\":3,\"other\":2}\n")
            << "a key the store did not change is the file's";
    }
}

TEST_F(StorageTest, ChangesHeldBackByFailedFlushesCountOnceWhateverWasSavedMeanwhile) {
    using Merge = KeyValueStore::Merge;
    Write(R"({"count":5,"best":1})");
    KeyValueStore s;
    s.SetMergeRules({{"count", {Merge::Added, ""}}, {"best", {Merge::Higher, ""}}});
    ASSERT_TRUE(s.Open("p"));
    s.SetInt("count", 6);
    s.SetInt("best", 2);
    testing::internal::CaptureStderr();
    {
        ModesApply modes;
        // Without write permission on the folder no new file can be created or renamed in it, so a
        // flush has nowhere to put its result.
        std::filesystem::permissions(
            dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        // Twice: the second is laid over the same file again, and adds nothing more.
        EXPECT_FALSE(s.Flush());
        EXPECT_FALSE(s.Flush());
        // Restored before the block ends, because later saves and the removal of the folder in
        // TearDown need it.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    }
    testing::internal::GetCapturedStderr();
    s.Close();
    // Another program saves two more and a better value; then a start reads both.
    Write(R"({"count":7,"best":3})");
    ASSERT_TRUE(s.Open("p"));
    // The unsaved change is still the difference 6 - 5 = 1, laid over the 7 now on file. Had each
    // failed flush added it again, this would be higher than 8.
    EXPECT_EQ(s.GetInt("count"), 8);
    EXPECT_EQ(s.GetInt("best"), 3);
    s.Close();
    // A look that saves nothing changes nothing; the next change goes on from there.
    ASSERT_TRUE(s.Open("p"));
    s.SetInt("count", *s.GetInt("count") + 1);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(s.Flush());
    testing::internal::GetCapturedStderr();
    s.Close();
    ASSERT_TRUE(s.Open("p"));
    EXPECT_EQ(s.GetInt("count"), 9) << "5, one and one here, two there";
    EXPECT_EQ(s.GetInt("best"), 3);
}

// Runs the same save again and again, killed one step later each time, until a child gets through
// unharmed. After each run the count must be 6, or 7 if the child's own change reached the disk,
// whatever was left lying in the folder.
TEST_F(StorageTest, ACopyKilledAtAnyStepOfASaveOrAFoldCountsEveryChangeOnce) {
    using Merge = KeyValueStore::Merge;
    const std::map<std::string, KeyValueStore::MergeRule> rules = {{"count", {Merge::Added, ""}},
                                                                   {"best", {Merge::Higher, ""}}};
    auto file = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    };
    // The file holds a count of 4, one pending file folded into it already (its removal cut
    // short), and two more beside it, each adding one: 6 in all, and a best of 2.
    auto layOut = [&] {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // pendingFolded names the first pending file, whose step from 3 to 4 is already in the
        // count. Going by it, a reader adds just the other two: 4 + 1 + 1 = 6, where counting the
        // first again would give 7.
        Write(R"({"count":4,"best":1,"pendingFolded":"0000000000000001-00000000"})");
        file("p.json.pending.0000000000000001-00000000", R"({"base:count":3,"mine:count":4})");
        file("p.json.pending.0000000000000002-00000000", R"({"base:count":4,"mine:count":5})");
        file("p.json.pending.0000000000000003-00000000",
             R"({"base:best":1,"base:count":5,"mine:best":2,"mine:count":6})");
    };
    auto names = [&] {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            out.insert(e.path().filename().string());
        return out;
    };
    // A forked copy adds one to the count and saves, killed at its `stopAt`th step, with the
    // folder's lock free (its save folds the pending files) or held here (it writes one).
    for (const bool held : {false, true}) {
        // Has no upper bound: the loop ends through the break below, once stopAt exceeds the
        // number of steps and the child exits by itself.
        for (int stopAt = 1;; ++stopAt) {
            SCOPED_TRACE((held ? "lock held, step " : "lock free, step ") + std::to_string(stopAt));
            layOut();
            const int holder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (held) {
                // A flock lock belongs to the open file description, so a separate open of the
                // folder in the child finds it taken, even though the fork shares this descriptor.
                ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
            }
            std::vector<KeyValueStore::Step> steps;
            int fds[2];
            // The child's memory is lost when it is killed, so it reports its steps through a
            // pipe.
            ASSERT_EQ(::pipe(fds), 0);
            // Empties the stdio buffers before the fork, so that the child does not start with a
            // copy of output still waiting to be written.
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                int step = 0;
                // Set after the fork and so in the child alone; the parent's own stores run
                // without it.
                KeyValueStore::SetFlushHook([&](KeyValueStore::Step s) {
                    const char c = static_cast<char>(s);
                    // The step is written before the kill, so the last step reached is part of the
                    // parent's record too. A failed write also kills the child, since the record
                    // would no longer be complete.
                    if (::write(fds[1], &c, 1) != 1 || ++step == stopAt)
                        ::kill(::getpid(), SIGKILL);
                });
                KeyValueStore s;
                s.SetMergeRules(rules);
                s.Open("p", KeyValueStore::Access::Update);
                s.SetInt("count", *s.GetInt("count") + 1);
                ::_exit(s.Flush() ? 0 : 1);
            }
            ::close(fds[1]);
            // Reading stops at end of file, which comes once no write end is open: the parent
            // closed its own above, and the child's goes when it exits or dies.
            for (char c; ::read(fds[0], &c, 1) == 1;) steps.push_back(KeyValueStore::Step(c));
            ::close(fds[0]);
            int status = 0;
            ::waitpid(child, &status, 0);
            ::close(holder);
            // A normal exit means the save had fewer steps than stopAt; otherwise the child must
            // have died by its own SIGKILL and not by a crash.
            const bool ended = WIFEXITED(status);
            ASSERT_TRUE(ended ? WEXITSTATUS(status) == 0 : WTERMSIG(status) == SIGKILL);
            // The copy's change is on disk once its file or its pending file is in place.
            const bool kept =
                std::count(steps.begin(), steps.end(), KeyValueStore::Step::Renamed) +
                    std::count(steps.begin(), steps.end(), KeyValueStore::Step::PendingRenamed) >
                0;
            KeyValueStore look;
            look.SetMergeRules(rules);
            ASSERT_TRUE(look.Open("p"));
            // kept adds 1 when true. With the lock held, a kill at step 1 comes after
            // PendingSynced and leaves 6; a kill at step 2 comes after PendingRenamed and gives 7.
            EXPECT_EQ(look.GetInt("count"), 6 + kept) << "as a start reads it";
            look.Close();
            // Then one more save, and another: everything in the one file, counted once.
            for (int save = 0; save < 2; ++save) {
                KeyValueStore s;
                s.SetMergeRules(rules);
                ASSERT_TRUE(s.Open("p", KeyValueStore::Access::Update));
                ASSERT_TRUE(s.Flush());
            }
            // Pending files and whatever the killed save left half done must be gone, and the text
            // compared next has no pendingFolded entry either.
            EXPECT_EQ(names(), std::set<std::string>{"p.json"});
            std::ifstream in(dir / "p.json");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                      "{\"best\":2,\"count\":" + std::to_string(6 + kept) + "}\n");
            if (!ended) continue;
            using S = KeyValueStore::Step;
            // With the lock free there is one Removed for each of the three pending files, so the
            // save is killed at steps 1 to 5 and completes on the sixth run. With the lock held it
            // completes on the third.
            const std::vector<S> all =
                held ? std::vector<S>{S::PendingSynced, S::PendingRenamed}
                     : std::vector<S>{S::Synced, S::Renamed, S::Removed, S::Removed, S::Removed};
            EXPECT_EQ(steps, all) << "every step was stopped at once";
            break;
        }
    }
}

TEST_F(StorageTest, ADamagedFileGoesAsideAndTheProgressSavedBesideItStays) {
    using Merge = KeyValueStore::Merge;
    Write("{\"count\": 4, tr");
    std::ofstream(dir / "p.json.pending.0000000000000002-00000000")
        << R"({"base:count":4,"mine:count":5,"mine:grade":"300000"})";
    KeyValueStore s;
    s.SetMergeRules({{"count", {Merge::Added, ""}}});
    testing::internal::CaptureStderr();
    // Open reports failure because p.json itself is unreadable, although the values from the
    // pending file are loaded.
    EXPECT_FALSE(s.Open("p", KeyValueStore::Access::Update));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("starting from defaults and the progress saved beside it"),
              std::string::npos)
        << said;
    // With no count left to add to, the pending file's own 5 is taken, not 0 + 1. The grade has
    // neither a base nor a rule and is taken as it stands.
    EXPECT_EQ(s.GetInt("count"), 5);
    EXPECT_EQ(s.GetText("grade"), "300000");
    s.SetInt("count", 6);
    ASSERT_TRUE(s.Flush());
    s.Close();
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    // The flush has folded the pending file into the new p.json, and the damaged original remains
    // as p.json.bad.
    EXPECT_EQ(names, (std::set<std::string>{"p.json", "p.json.bad"}));
    ASSERT_TRUE(s.Open("p"));
    EXPECT_EQ(s.GetInt("count"), 6) << "the pending one, then one more, counted once";
    EXPECT_EQ(s.GetText("grade"), "300000");
}

TEST_F(StorageTest, ClosedStoreReadsNothingAndWritesNothing) {
    KeyValueStore s;
    EXPECT_EQ(s.GetInt("a"), std::nullopt);
    // Setting a value on a store that was never opened is allowed, but it must not lead to a file.
    s.SetInt("a", 1);
    EXPECT_FALSE(s.Flush());
    EXPECT_FALSE(std::filesystem::exists(dir / "p.json"));
}

// Out-of-range values wrap modulo 2^32 after the fraction is cut: 4294967297.5 becomes 4294967297
// and then 1, and -2147483649 plus 2^32 is 2147483647. NaN and infinity give 0. The smallest
// result is spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit int before the minus
// is applied.
TEST(Numbers, ToInt32CutsTowardZeroAndWraps) {
    struct Case {
        double in;
        int32_t out;
    } cases[] = {{580.9, 580},
                 {-7.9, -7},
                 {0.99999, 0},
                 {2147483647.0, 2147483647},
                 {2147483648.0, -2147483647 - 1},
                 {4294967297.5, 1},
                 {-2147483649.0, 2147483647},
                 {std::nan(""), 0},
                 {1.0 / 0.0, 0}};
    for (const Case& c : cases) EXPECT_EQ(ToInt32(c.in), c.out) << c.in;
}
