/*
 * Runs the SavedData functions against a real JSON file under the fixture's root folder. The tests
 * plant text with WriteSave or store values through the setters, then compare what the getters
 * return with what is on disk. The storage is shared by the whole process, so each test closes
 * what it opened, and a reopen is what makes the getters show the file rather than values held in
 * memory. Changed values reach the disk through SaveFile, not through CloseFile.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SavedData.h"
#include "ShellFixture.h"

namespace {

class SavedDataTest : public ShellFixture {
  protected:
    std::filesystem::path File() { return root / "save" / "tarvek.json"; }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is there before a following OpenFile reads it. The folder must already exist, as a
    // stream does not create it.
    void WriteSave(const std::string& text) { std::ofstream(File()) << text; }
    // A file that cannot be opened gives an empty string, so a check that some text is absent
    // proves little by itself.
    std::string ReadSave() {
        std::ifstream in(File());
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    struct Defaults {
        int32_t planet, item, cp, cm, mission7;
        std::string accomp7, ranking7;
    };
    // The values fill Defaults by position, so this order must match the member order; two swapped
    // integers would still compile.
    Defaults Read() {
        return {SavedData::GetPlanet(),          SavedData::GetItem(),
                SavedData::GetCompletedPlanet(), SavedData::GetCompletedMission(),
                SavedData::GetMission(7),        SavedData::GetAccompMission(7),
                SavedData::GetRanking(7)};
    }
    void ExpectDefaults() {
        Defaults d = Read();
        EXPECT_EQ(d.planet, 1);
        EXPECT_EQ(d.item, 1);
        EXPECT_EQ(d.cp, 0);
        EXPECT_EQ(d.cm, 0);
        EXPECT_EQ(d.mission7, 0);
        EXPECT_EQ(d.accomp7, "000000");
        EXPECT_EQ(d.ranking7, "000000");
    }
};

}  // namespace

TEST_F(SavedDataTest, DefaultsBeforeOpenWithNoFileAndWithACorruptFile) {
    ExpectDefaults();  // nothing opened yet
    SavedData::OpenFile();
    ExpectDefaults();
    SavedData::CloseFile();
    // Cut off after the comma, so it does not parse. The 4 must not leak through: the planet is
    // expected to be 1 again.
    WriteSave("{\"unlockedPlanet\": 4,");
    SavedData::OpenFile();
    ExpectDefaults();
    SavedData::CloseFile();
    EXPECT_TRUE(std::filesystem::exists(root / "save" / "tarvek.json.bad"));
}

TEST_F(SavedDataTest, ValuesOfAnotherTypeAreConverted) {
    WriteSave(R"({"unlockedPlanet":"3","unlockedItem":"seven","completedPlanet":"20",
                 "completedMission":true,"unlockedMission0":" 2 ","unlockedMission1":"two",
                 "unlockedMission2":4.9,"unlockedMission3":null,
                 "ranking0":520340,"ranking1":52034,"ranking2":5.5,"ranking3":true,
                 "ranking4":[5,5],"accompMission0":110000,"accompMission1":1,
                 "accompMission2":"1"})");
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetPlanet(), 3);
    EXPECT_EQ(SavedData::GetItem(), 0);  // no number: 0, which the menu reads as 2
    EXPECT_EQ(SavedData::GetCompletedPlanet(), 20);
    // A JSON true is not taken as 1.
    EXPECT_EQ(SavedData::GetCompletedMission(), 0);
    EXPECT_EQ(SavedData::GetMission(0), 2);
    EXPECT_EQ(SavedData::GetMission(1), 0);
    // The fraction is dropped, not rounded: 4.9 gives 4.
    EXPECT_EQ(SavedData::GetMission(2), 4);
    EXPECT_EQ(SavedData::GetMission(3), 0);  // null: the default
    // A number's text form, then the six grade digits or marks of any text.
    const std::pair<std::string, std::string> texts[] = {
        {SavedData::GetRanking(0), "520340"},
        {SavedData::GetRanking(1), "520340"},  // five digits: the sixth mission not graded
        {SavedData::GetRanking(2), "505000"},  // "5.5": the point is no grade
        {SavedData::GetRanking(3), "000000"},  // "true"
        {SavedData::GetRanking(4), "000000"},  // a list is no value: the default
        {SavedData::GetAccompMission(0), "110000"},
        {SavedData::GetAccompMission(1), "100000"},
        {SavedData::GetAccompMission(2), "100000"},
    };
    for (const auto& [got, want] : texts) EXPECT_EQ(got, want);
    SavedData::CloseFile();
}

TEST_F(SavedDataTest, ConvertedCountsAreHeldToTheirRanges) {
    // Planets are held to 1..20, so "99" gives 20 and "-3" gives 1. An item of "-3" also becomes
    // 1, yet "0" stays 0, so for items zero is not treated like a negative number.
    const struct Case {
        const char* file;
        int32_t planet, item;
    } cases[] = {
        {R"({"unlockedPlanet":"99","unlockedItem":"-3"})", 20, 1},
        {R"({"unlockedPlanet":"-3","unlockedItem":"0"})", 1, 0},
        {R"({"unlockedPlanet":"none","unlockedItem":"26"})", 1, 26},
        {R"({"unlockedPlanet":false,"unlockedItem":2.5})", 1, 2},
    };
    for (const Case& c : cases) {
        WriteSave(c.file);
        SavedData::OpenFile();
        EXPECT_EQ(SavedData::GetPlanet(), c.planet) << c.file;
        EXPECT_EQ(SavedData::GetItem(), c.item) << c.file;
        SavedData::CloseFile();
    }
}

TEST_F(SavedDataTest, DamagedValuesAreReadSafely) {
    WriteSave(R"({"unlockedPlanet":99,"ranking3":"54","ranking4":"5x3a4555","accompMission3":"1z1",
                 "ranking5":"035000"})");
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetPlanet(), 20);
    EXPECT_EQ(SavedData::GetRanking(3), "540000");
    // Six places are read from "5x3a4555": x and a each become 0 in their place, giving 503045,
    // and the last two digits are dropped.
    EXPECT_EQ(SavedData::GetRanking(4), "503045");
    EXPECT_EQ(SavedData::GetAccompMission(3), "101000");
    EXPECT_EQ(SavedData::GetRanking(5), "035000");
    EXPECT_EQ(SavedData::GetRanking(6), "000000");
    SavedData::CloseFile();
    // Reading rewrote nothing.
    EXPECT_NE(ReadSave().find("5x3a4555"), std::string::npos);
}

TEST_F(SavedDataTest, SavedValuesSurviveARestartOfTheStorage) {
    SavedData::OpenFile();
    SavedData::SavePlanet(3);
    SavedData::SaveItem(7);
    SavedData::SaveCompletedPlanet(2);
    SavedData::SaveCompletedMission(19);
    SavedData::SaveMission(19, 5);
    SavedData::SaveMission(20, 3);  // outside 0..19: nothing
    SavedData::SaveAccompMission(0, "111000");
    SavedData::SaveRanking(0, "543200");
    SavedData::SaveFile();
    SavedData::CloseFile();
    // Reopening makes the checks below read what SaveFile wrote.
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetPlanet(), 3);
    EXPECT_EQ(SavedData::GetItem(), 7);
    EXPECT_EQ(SavedData::GetCompletedPlanet(), 2);
    EXPECT_EQ(SavedData::GetCompletedMission(), 19);
    EXPECT_EQ(SavedData::GetMission(19), 5);
    EXPECT_EQ(SavedData::GetAccompMission(0), "111000");
    EXPECT_EQ(SavedData::GetRanking(0), "543200");
    SavedData::CloseFile();
    EXPECT_EQ(ReadSave().find("unlockedMission20"), std::string::npos);
    // Shows that the file has content, so the missing unlockedMission20 above is not just an empty
    // read.
    EXPECT_NE(ReadSave().find("\"ranking0\""), std::string::npos);
}

TEST_F(SavedDataTest, ClosingWithoutSavingKeepsTheDiskAsItWas) {
    SavedData::OpenFile();
    SavedData::SaveRanking(0, "500000");
    SavedData::CloseFile();
    SavedData::OpenFile();
    // There was no file before, so the dropped grade leaves the default.
    EXPECT_EQ(SavedData::GetRanking(0), "000000");
    SavedData::CloseFile();
}

TEST_F(SavedDataTest, ASaveKilledBeforeItsRenameLeavesTheOldFileWhole) {
    SavedData::OpenFile();
    SavedData::SavePlanet(2);
    SavedData::SaveFile();
    SavedData::CloseFile();
    const std::string before = ReadSave();
    // The storage is closed before the fork, so the child opens the file for itself.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child's own memory only, so the parent's storage keeps no hook. SIGKILL
        // cannot be caught, so no cleanup code runs after the sync step.
        engine::KeyValueStore::SetFlushHook([](engine::KeyValueStore::Step step) {
            if (step == engine::KeyValueStore::Step::Synced) ::kill(::getpid(), SIGKILL);
        });
        SavedData::OpenFile();
        SavedData::SavePlanet(9);
        SavedData::SaveFile();
        ::_exit(0);  // not reached
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A normal exit would mean that the hook never fired and the save ran to its end, which would
    // make the comparison below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadSave(), before);
    SavedData::OpenFile();
    EXPECT_EQ(SavedData::GetPlanet(), 2);
    SavedData::CloseFile();
}
