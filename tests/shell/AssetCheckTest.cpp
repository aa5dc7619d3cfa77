// The start-up check of the art, sounds and fonts: the built set passes, and each kind of damage
// is named by its file; a picture that still fails to decode later ends the game once, with
// status 1, without drawing a screen that lacks it. The message names the command that makes the
// files again where the folder is a build tree's, and the build makes again what is not as made.
#include <pwd.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "AssetCheck.h"
#include "AssetNames.h"
#include "ChildProcess.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/Timers.h"
#include "shell/AssetFiles.h"
#include "shell/ModesApply.h"
#include "shell/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

// A PNG of w x h whose chunks are all whole (right lengths and checksums) but whose pixels
// cannot be decoded: one row names a filter that does not exist.
std::string UndecodablePng(uint32_t w, uint32_t h) {
    // Writes a number as four bytes, highest first, the order PNG uses for lengths, sizes and
    // checksums: 64 becomes 00 00 00 40.
    auto be = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // Builds one chunk: length, type, data, checksum. The length counts the data alone, while the
    // checksum runs over type and data together, which is why body is joined before either is
    // written.
    auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
        return be(uint32_t(data.size())) + body + be(uint32_t(crc));
    };
    std::string rows;
    // Each row is one filter byte and then 4 bytes a pixel. PNG defines filters 0 to 4, so the 5
    // in the middle row is what the decoder stumbles on. For 64 x 64 that is row 32, each row
    // being 257 bytes long.
    for (uint32_t y = 0; y < h; ++y) rows += char(y == h / 2 ? 5 : 0) + std::string(4 * w, '\0');
    // The buffer starts at the largest size the packed rows could need. compress() takes that room
    // in size and leaves the length really used there, so the string has to be cut to it
    // afterwards or the chunk would carry trailing zeros.
    std::string packed(compressBound(uLong(rows.size())), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(rows.data()), uLong(rows.size()));
    packed.resize(size);
    // The lengths 8 and 5 are given outright because the header's tail holds zero bytes, at which
    // a plain C string would end. Its 08 06 means 8 bits a channel with alpha, which matches the 4
    // bytes a pixel in the rows.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", be(w) + be(h) + std::string("\x08\x06\x00\x00\x00", 5)) +
           chunk("IDAT", packed) + chunk("IEND", "");
}

// Starts each test from the built set in the test's own assets folder, where entries are links
// into the build. A test that changes a file must therefore replace the link and not write through
// it, which is what the helpers here are for.
class AssetCheckTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        UseBuiltAssets();
    }
    void TearDown() override {
        // The handler is set on the class and not on one picture, so it would outlast the test
        // that set it; an empty one takes its place before the fixture is taken down.
        engine::Texture::OnUnreadable({});
        ShellFixture::TearDown();
    }
    fs::path At(const std::string& file) { return root / "assets" / file; }
    // The file's own bytes, its link to the build's copy taken away first.
    std::string Unlink(const std::string& file) {
        // Reading follows the link, so these are the build's bytes, while the remove below takes
        // away the link alone and leaves the build's copy as it was.
        std::ifstream in(At(file), std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        fs::remove(At(file));
        return bytes;
    }
    void Replace(const std::string& file, const std::string& bytes) {
        // Without this the stream would open the link's target and overwrite the build's own file,
        // spoiling the set for every later test.
        Unlink(file);
        std::ofstream(At(file), std::ios::binary) << bytes;
    }
    // The file with its bytes changed by damage.
    void Damage(const std::string& file, const std::function<void(std::string&)>& damage) {
        // The bytes are changed in memory and written as a new plain file, so damage can cut, add
        // or turn bytes freely without touching the build's copy.
        std::string bytes = Unlink(file);
        damage(bytes);
        std::ofstream(At(file), std::ios::binary) << bytes;
    }
    // The fonts folder is one link: made a real folder of links to each font, so that one of
    // them can be changed or taken away.
    void OwnFonts() {
        const fs::path built = fs::path(QF_BUILD_DIR) / "assets" / "fonts";
        // remove_all does not follow a link, so only the link goes and the build's fonts stay.
        fs::remove_all(At("fonts"));
        fs::create_directories(At("fonts"));
        for (const auto& f : fs::directory_iterator(built))
            fs::create_symlink(f.path(), At("fonts") / f.path().filename());
    }
};

// The descriptor without the regions whose names begin with one of the given names.
std::function<void(std::string&)> WithoutRegions(std::vector<std::string> names) {
    // The names are captured by copy because the returned function is called after the argument is
    // gone.
    return [names](std::string& xml) {
        // The search text has no closing quote, so a name matches as a prefix:
        // "st5_obs_special_1_" takes out the whole run, "st5_obs_special_2_006" that one frame.
        // Each erase runs to the end of the element, the 2 being the length of its "/>", and the
        // search starts over until nothing matches.
        for (const std::string& n : names)
            for (size_t at; (at = xml.find("<region name=\"" + n)) != std::string::npos;)
                xml.erase(at, xml.find("/>", at) + 2 - at);
    };
}

// What the message says where the folder is no build tree's: the command that copies the build's
// folder in its place, from the build named or from one to be named.
std::string CopyAgain(const fs::path& folder, const fs::path& from = {}) {
    // With from empty the text has the word BUILD for the reader to fill in and explains it; with
    // from given, the command can be pasted as it is. A folder /g/assets and a from of /b end in
    // "rm -rf /g/assets && cp -r /b/assets /g/assets".
    return "the game is not in a build tree: remove its assets folder and copy the build's again, "
           "whole: rm -rf " +
           folder.string() + " && cp -r " +
           (from.empty() ? "BUILD/assets " + folder.string() +
                               ", BUILD being the build folder the game was copied from, where "
                               "scripts/build makes them"
                         : (from / "assets").string() + " " + folder.string());
}

// An environment variable set (or unset, given nullopt) until the end of the scope.
class EnvVar {
  public:
    EnvVar(const char* name, std::optional<std::string> value) : name(name) {
        // The old value is copied into a string before Set runs, since the pointer from getenv may
        // not hold once the variable is changed.
        if (const char* was = std::getenv(name)) old = was;
        Set(value);
    }
    // A variable that was not set before left old empty, so Set unsets it again instead of leaving
    // it as an empty string.
    ~EnvVar() { Set(old); }
    // A copy would put the old value back a second time, at the end of its own scope.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;
    void Set(const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name;
    std::optional<std::string> old;
};

// The working directory changed until the end of the scope.
class InDir {
  public:
    // The old directory is read in the initialiser, before the body changes it; the destructor
    // depends on that order.
    explicit InDir(const fs::path& dir) : old(fs::current_path()) { fs::current_path(dir); }
    ~InDir() { fs::current_path(old); }
    InDir(const InDir&) = delete;
    InDir& operator=(const InDir&) = delete;

  private:
    fs::path old;
};

// What the start-up check says of the folder, on stderr.
std::string SaidOf(const fs::path& folder) {
    // The root stays set to this folder after the call. Stderr is caught only around the report,
    // and the check is expected to fail, so a folder that passes fails the test here even before
    // its text is compared.
    engine::Assets::SetRoot(folder.string());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AssetCheck::Report());
    return testing::internal::GetCapturedStderr();
}

}  // namespace

// The ground for the damage cases: as the untouched set yields an empty list, a single entry there
// comes from the damage done.
TEST_F(AssetCheckTest, TheBuiltAssetsPass) {
    EXPECT_EQ(AssetCheck::Damaged(), std::vector<std::string>{});
}

TEST_F(AssetCheckTest, EachDamagedFileIsNamedWithWhatIsWrong) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::string line;  // the one line said, or how it begins where the place varies
    };
    // Each case damages the fresh set in one way and gives the line expected for it. The functions
    // run later, one at a time in the loop, so building the table changes nothing on disk.
    const Case cases[] = {
        {"a missing picture", [this] { Unlink("logo.png"); }, "logo.png (missing)"},
        {"a picture cut short",
         [this] { Damage("goodEnding.png", [](std::string& b) { b.resize(b.size() / 2); }); },
         "goodEnding.png (not whole: it does not end where a picture ends)"},
        {"a picture with bytes after its end",
         [this] { Damage("bigBubble.png", [](std::string& b) { b += "junk"; }); },
         "bigBubble.png (not whole: it does not end where a picture ends)"},
        {"a picture damaged in its middle",
         [this] { Damage("homeInterfaceAtlasTexture.png", FlipMiddle); },
         "homeInterfaceAtlasTexture.png (damaged inside: the IDAT chunk at byte "},
        {"no picture at all", [this] { Replace("mainMenuBG.png", "GIF89a....."); },
         "mainMenuBG.png (not a PNG picture)"},
        {"a picture larger than the renderer takes",
         [this] {
             Unlink("blackHole.png");
             // One over the limit in width alone: 4096 + 1 = 4097. A height of 2 keeps the picture
             // small to make.
             WritePng("blackHole", engine::Assets::kMaxPictureSide + 1, 2);
         },
         "blackHole.png (4097 x 2, larger than the 4096 x 4096 the renderer takes)"},
        {"a FIFO for an atlas picture",
         [this] {
             // mkfifo fails where the name is taken, so the link goes first. Opening a FIFO to
             // read waits for a writer, so a check that opened it before looking at its kind could
             // hang here.
             Unlink("homeInterfaceAtlasTexture.png");
             ::mkfifo(At("homeInterfaceAtlasTexture.png").c_str(), 0644);
         },
         "homeInterfaceAtlasTexture.png (not a regular file but a FIFO)"},
        {"a folder for a sound",
         [this] {
             Unlink("SE_Gun.ogg");
             fs::create_directories(At("SE_Gun.ogg") / "inner");
         },
         "SE_Gun.ogg (not a regular file but a folder)"},
        {"a socket for a picture",
         [this] {
             Unlink("maleBox.png");
             // A failed assertion inside this function leaves only the function, not the test; the
             // loop still goes on to look at what the check found.
             ASSERT_TRUE(MakeSocket(At("maleBox.png")));
         },
         "maleBox.png (not a regular file but a socket)"},
        {"a link to nothing for a descriptor",
         [this] {
             // A link whose target is gone is told apart from a name that is not there at all, so
             // the text after "missing" differs from that of the first case.
             Unlink("bombAtlasXml.xml");
             fs::create_symlink(root / "gone", At("bombAtlasXml.xml"));
         },
         "bombAtlasXml.xml (missing: a link to nothing)"},
        {"a picture the game may not read",
         [this] {
             // A real copy is needed first: permissions are changed through a link, so the build's
             // own logo.png would lose its mode.
             Replace("logo.png", Bytes(fs::path(QF_BUILD_DIR) / "assets" / "logo.png"));
             fs::permissions(At("logo.png"), fs::perms::none);
         },
         "logo.png (cannot be read: Permission denied)"},
        {"a descriptor cut short",
         [this] { Replace("missionInterfaceAtlasXml.xml", "<atlas><region name=\"planet1/mi"); },
         "missionInterfaceAtlasXml.xml (not a region descriptor)"},
        {"a descriptor with nothing in it",
         [this] { Replace("bombAtlasXml.xml", "<atlas></atlas>"); },
         "bombAtlasXml.xml (names no region)"},
        {"a region outside its picture",
         [this] {
             // 9000 is wider than the 4096 a picture may have, so the region lies outside whatever
             // the size of the picture is.
             Replace("laserAtlasXml.xml",
                     "<atlas><region name=\"wp_atk_laser_head\" x=\"0\" y=\"0\" width=\"9000\" "
                     "height=\"4\"/></atlas>");
         },
         "laserAtlasXml.xml (region wp_atk_laser_head lies outside its picture)"},
        {"a descriptor without a region the title asks for",
         [this] {
             Damage("homeInterfaceAtlasXml.xml", WithoutRegions({"inter_front_btn_start_001"}));
         },
         "homeInterfaceAtlasXml.xml (lacks regions the game asks for: inter_front_btn_start_001)"},
        {"a descriptor without a frame run, and one short of the frames a bullet waits for",
         [this] {
             // Two faults in one descriptor still make one line. A run that is gone altogether is
             // given by its first frame, "001..", and a run that is too short by the span needed,
             // "001..006", though only frame 006 was taken out.
             Damage("stage5AtlasXml.xml",
                    WithoutRegions({"st5_obs_special_1_", "st5_obs_special_2_006"}));
         },
         "stage5AtlasXml.xml (lacks regions the game asks for: st5_obs_special_1_001.., "
         "st5_obs_special_2_001..006)"},
        {"a missing sound", [this] { Unlink("stage3BGM.ogg"); }, "stage3BGM.ogg (missing)"},
        {"a sound that is none", [this] { Replace("SE_Btn.ogg", "RIFF....WAVE"); },
         "SE_Btn.ogg (not the kind of file its name says)"},
        {"a sound cut short",
         [this] { Damage("SE_Bell.ogg", [](std::string& b) { b.resize(200); }); },
         "SE_Bell.ogg (not whole: it does not end where a sound ends)"},
        {"a sound with bytes after its end",
         [this] { Damage("SE_Gun.ogg", [](std::string& b) { b += "junk"; }); },
         "SE_Gun.ogg (not whole: it does not end where a sound ends)"},
        {"a sound damaged in its middle", [this] { Damage("stage1BGM.ogg", FlipMiddle); },
         "stage1BGM.ogg (damaged inside: the page at byte "},
        {"a missing font",
         [this] {
             // While fonts is still one link, a path below it leads into the build's folder, and
             // the remove would delete the build's own font. The same holds for the other font
             // cases.
             OwnFonts();
             fs::remove(At("fonts/RobotoCondensed-Bold.ttf"));
         },
         "fonts/RobotoCondensed-Bold.ttf (missing)"},
        {"a font cut short",
         [this] {
             OwnFonts();
             Damage("fonts/LiberationSans-Regular.ttf", [](std::string& b) { b.resize(1000); });
         },
         "fonts/LiberationSans-Regular.ttf (not whole: its "},
        {"a font damaged in its middle",
         [this] {
             OwnFonts();
             Damage("fonts/LiberationSans-Bold.ttf", FlipMiddle);
         },
         "fonts/LiberationSans-Bold.ttf (damaged inside: its "},
        {"no font at all",
         [this] {
             OwnFonts();
             Replace("fonts/RobotoCondensed-Bold.ttf", "<html>not found</html>");
         },
         "fonts/RobotoCondensed-Bold.ttf (not the kind of file its name says)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        // Made after the damage, so the case is set up first, and kept until the end of this turn,
        // so it spans the check.
        const ModesApply modes;
        const std::vector<std::string> damaged = AssetCheck::Damaged();
        // Exactly one entry shows that the damage is found and that no other file is blamed for
        // it. It has to stop the test, as the next line reads the first entry.
        ASSERT_EQ(damaged.size(), 1u) << testing::PrintToString(damaged);
        // Only the beginning is compared, because some lines go on with a byte position or a table
        // that depends on the built file.
        EXPECT_TRUE(damaged[0].starts_with(c.line)) << damaged[0];
        // The next case starts from the whole set again.
        fs::remove_all(root / "assets");
        // The removal took the folder itself along with what was in it, so it is made again before
        // it is filled.
        fs::create_directories(root / "assets");
        UseBuiltAssets();
    }
}

TEST_F(AssetCheckTest, AFontsFolderThatCannotBeUsedNamesEachFontAndWhy) {
    struct Case {
        const char* name;
        std::function<void()> make;
        // The text in the brackets, the same for each font, since the fault lies in the folder
        // they share.
        std::string why;
    };
    const Case cases[] = {
        {"a file in its place", [this] { std::ofstream(At("fonts")) << "x"; },
         "missing: fonts is not a folder"},
        {"a link to nothing", [this] { fs::create_symlink(root / "gone", At("fonts")); },
         "missing"},
        {"a folder the game may not search",
         [this] {
             // A folder of the test's own comes first, or the mode would be set on the build's
             // folder through the link. Mode 0600 lets the names be listed but no file in the
             // folder be opened.
             OwnFonts();
             fs::permissions(At("fonts"), fs::perms(0600));
         },
         "cannot be read: Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder left at 0600 by the case before cannot be emptied, since removing an entry
        // needs the right to search, so its mode is opened first.
        OpenUp(At("fonts"));
        fs::remove_all(At("fonts"));
        c.make();
        const ModesApply modes;
        std::vector<std::string> want;
        // The list is compared as a whole, so the fonts must also be reported in the order in
        // which the names are listed.
        for (std::string_view font : AssetNames::fonts::all)
            want.push_back(std::string(font) + " (" + c.why + ")");
        EXPECT_EQ(AssetCheck::Damaged(), want);
    }
    // The last case leaves the folder closed, which would get in the way of removing the test's
    // files.
    OpenUp(At("fonts"));
}

TEST_F(AssetCheckTest, EveryByteTurnedAndEveryCutIsFoundInEachKindOfFile) {
    struct Kind {
        const char* name;
        std::string file;
        size_t step;  // every step-th byte is tried, in a large file
        // Tells whether the file passes the check for its kind. It is a plain function pointer, so
        // the functions in the table can capture nothing and take the name as their argument.
        bool (*whole)(const std::string& file);
    };
    // A picture of 3 x 2 is small enough for each of its bytes to be tried.
    WritePng("small", 3, 2);
    OwnFonts();
    const Kind kinds[] = {
        {"a picture", "small.png", 1,
         [](const std::string& f) {
             return engine::Assets::ReadPngSize(engine::Assets::PathOf(f), true).has_value();
         }},
        {"a sound", "SE_Btn.ogg", 3,
         [](const std::string& f) {
             return engine::Assets::CheckOggVorbis(engine::Assets::PathOf(f));
         }},
        {"a font", "fonts/RobotoCondensed-Bold.ttf", 4001,
         [](const std::string& f) { return engine::TextField::CanOpenFont(f); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const std::string bytes = Unlink(k.file);
        // Writes the given bytes as the file and asks the check about it. The stream is a
        // temporary that closes at the end of its statement, so the bytes are on disk before the
        // file is read.
        auto holding = [&](const std::string& b) {
            std::ofstream(At(k.file), std::ios::binary | std::ios::trunc) << b;
            return k.whole(k.file);
        };
        // The unchanged bytes must pass first; if they did not, each damaged version would fail
        // too and the loop would prove nothing.
        ASSERT_TRUE(holding(bytes));
        std::vector<size_t> turnedUnseen, cutUnseen;
        // Each place is tried twice, once with a single bit turned and once with the file cut just
        // before it. With a step of 4001 the places are 0, 4001, 8002 and so on; the cut at 0 is
        // an empty file.
        for (size_t at = 0; at < bytes.size(); at += k.step) {
            std::string turned = bytes;
            // Exclusive or with a value that is not zero changes the byte whatever it was, so no
            // turn leaves the file as it began.
            turned[at] ^= 0x10;
            if (holding(turned)) turnedUnseen.push_back(at);
            if (holding(bytes.substr(0, at))) cutUnseen.push_back(at);
        }
        // The places missed are gathered and shown together, so one run tells whether a whole
        // stretch of the file goes unchecked or a lone byte.
        EXPECT_EQ(turnedUnseen, std::vector<size_t>{}) << "a byte turned at each of these";
        EXPECT_EQ(cutUnseen, std::vector<size_t>{}) << "cut at each of these";
    }
}

TEST_F(AssetCheckTest, APictureLargerThanTheRendererTakesIsRefusedBeforeItIsDecoded) {
    // Only a header: 16000 x 16000 would take a gigabyte decoded.
    auto be = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // 13 is the length of the header's data: 4 bytes of width, 4 of height and the 5 that follow.
    // Decoded at 4 bytes a pixel, it would take 16000 x 16000 x 4 = 1,024,000,000 bytes.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + "IHDR" + be(16000) +
                            be(16000) + std::string("\x08\x06\x00\x00\x00", 5) + be(0) + be(0) +
                            "IEND" + be(0);
    Replace("huge.png", png);
    // A side of exactly the limit must still be taken, so the bound itself is allowed and only
    // what lies above it refused.
    WritePng("fits", engine::Assets::kMaxPictureSide, 2);
    EXPECT_TRUE(ResTexture::GetTexture("huge").IsEmpty());
    EXPECT_FALSE(ResTexture::GetTexture("fits").IsEmpty());
}

TEST_F(AssetCheckTest, APictureThatFailsToDecodeLaterIsSaidOnceAndEndsTheLoopWithStatusOne) {
    // Whole to the check, so only decoding finds it out: as a picture changed after the check.
    Replace("undecodable.png", UndecodablePng(64, 64));
    // If the check already refused this file, the test would not reach the late failure it is
    // about.
    ASSERT_TRUE(engine::Assets::ReadPngSize(At("undecodable.png"), true));
    for (bool draw : {true, false}) {
        SCOPED_TRACE(draw ? "decoded when asked for" : "from its header, decoded when drawn");
        Restart(draw);
        // Comes after the restart and before the first step, so the watch is in place when the
        // picture is asked for.
        AssetCheck::WatchPictures();
        engine::App::Step();
        // Taken after one ordinary frame, so that the count below tells whether the frame with the
        // bad picture was drawn as well.
        const int64_t drawn = engine::App::FramesDrawn();
        testing::internal::CaptureStderr();
        // Two pictures of it on a screen built in a frame; the run that does not draw draws
        // them twice afterwards, as screenshots would.
        engine::Timers::After(0, [] {
            for (int i = 0; i < 2; ++i)
                engine::App::GetStage().AddChild(
                    std::make_unique<engine::Image>(ResTexture::GetTexture("undecodable")));
        });
        // This step runs the timer, which builds the screen. In the drawing run the failure comes
        // to light here; in the other run only the header has been read so far.
        engine::App::Step();
        if (!draw) {
            EXPECT_FALSE(engine::App::QuitRequested()) << "decoded before it was drawn";
            engine::App::RenderNow();
            // The second drawing meets the same bad picture again, and the count of one message
            // below shows that it is not said twice.
            engine::App::RenderNow();
        }
        // Called before the captured text is fetched, so the count covers what is said at the
        // failure and what is said here.
        EXPECT_FALSE(AssetCheck::ReportLate());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(engine::App::QuitRequested());
        EXPECT_EQ(engine::App::ExitStatus(), 1);
        if (draw) {
            EXPECT_EQ(engine::App::FramesDrawn(), drawn) << "a screen drawn without it";
        }
        EXPECT_EQ(Count(said, "undecodable.png ("), 1u) << said;
        // As the start-up check says it for a folder that is no build tree's.
        EXPECT_EQ(Count(said, "cannot be used; " + CopyAgain(root / "assets") + "\n"), 1u) << said;
    }
}

TEST_F(AssetCheckTest, TheGameWhoseTitlePictureFailsToDecodeEndsWithStatusOneAndSaysSoOnce) {
    // The game next to a copy of its assets, the title's atlas whole to the check but not
    // decodable.
    const fs::path bin = CopyOfTheGame();
    // Only the size is wanted, and the replacement is made just as large: the atlas regions then
    // still lie inside it, and the start-up check has nothing to find before the game decodes it.
    const auto size = engine::Assets::ReadPngSize(At("homeInterfaceAtlasTexture.png"), false);
    ASSERT_TRUE(size);
    fs::remove(bin / "assets" / "homeInterfaceAtlasTexture.png");
    std::ofstream(bin / "assets" / "homeInterfaceAtlasTexture.png", std::ios::binary)
        << UndecodablePng(uint32_t(size->width), uint32_t(size->height));

    fs::create_directories(root / "data");
    ChildProcess game(
        {(bin / "quillfen").string()},
        {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "DISPLAY", "WAYLAND_DISPLAY",
         "XDG_DATA_HOME=" + (root / "data").string(), "ASAN_OPTIONS=detect_leaks=0"},
        root.string());
    // The wait is bounded at 60 seconds; a game that does not end gives an empty status, and the
    // test stops with what it had said so far.
    const auto status = game.Wait(ChildProcess::Ms{60000});
    ASSERT_TRUE(status) << "still running:\n" << game.text();
    // The exit status has a meaning only if the process ended by itself, so a crash by a signal
    // fails here.
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    const std::string& said = game.text();
    EXPECT_EQ(Count(said,
                    "assets: damaged or missing: homeInterfaceAtlasTexture.png (cannot be "
                    "decoded"),
              1u)
        << said;
    EXPECT_EQ(Count(said, "1 file in"), 1u) << said;
    EXPECT_EQ(Count(said, CopyAgain(bin / "assets")), 1u) << said;
}

TEST_F(AssetCheckTest, TheMessageNamesTheCommandThatMakesTheFilesAgainWhereTheFolderIs) {
    // A source tree with its build script, and build trees whose caches name it.
    const fs::path source = root / "src";
    fs::create_directories(source / "scripts");
    std::ofstream(source / "scripts" / "build") << "#!/bin/sh\n";
    // Makes a build folder whose cache says it was made in madeIn. Where the two are the same it
    // is a tree in its own place; where they differ it is one copied away, whose cache still names
    // the old place.
    auto tree = [&](const fs::path& build, const fs::path& madeIn) {
        fs::create_directories(build / "assets");
        std::ofstream(build / "CMakeCache.txt")
            << "# This is the CMakeCache file.\nCMAKE_CACHEFILE_DIR:INTERNAL=" << madeIn.string()
            << "\nCMAKE_HOME_DIRECTORY:INTERNAL=" << source.string() << "\nQF_SANITIZE:BOOL=OFF\n";
        return build / "assets";
    };
    const fs::path build = tree(source / "build", source / "build");
    const fs::path sanitize = tree(source / "build-sanitize", source / "build-sanitize");
    const fs::path spaced = tree(root / "my build", root / "my build");
    // Its cache names the default tree, so the expected remedy copies the assets from there
    // instead of running the build script.
    const fs::path copied = tree(root / "copied", source / "build");
    fs::create_directories(root / "bin" / "assets");
    const std::string s = source.string();
    struct Case {
        const char* name;
        fs::path folder;
        fs::path cwd;
        // Empty means that the variable is unset for the case, even if the tests themselves were
        // started with it.
        std::optional<std::string> buildDir;  // QF_BUILD_DIR in the environment
        std::string remedy;
    };
    // Paths are expected short when the game starts in the source tree and in full elsewhere.
    // QF_BUILD_DIR stands before the command where the plain script would build another tree: the
    // default tree needs no prefix, unless the environment names a different one.
    const Case cases[] = {
        {"the default build tree, the game started in the source tree",
         build,
         source,
         {},
         "run scripts/build to make them again"},
        {"the default build tree, started elsewhere",
         build,
         root,
         {},
         "run " + s + "/scripts/build to make them again"},
        {"the default build tree, named in the environment", build, root, s + "/build",
         "run " + s + "/scripts/build to make them again"},
        {"the default build tree, another one named in the environment", build, source,
         (root / "elsewhere").string(), "run QF_BUILD_DIR=build scripts/build to make them again"},
        {"another build tree in the source tree",
         sanitize,
         source,
         {},
         "run QF_BUILD_DIR=build-sanitize scripts/build to make them again"},
        {"another build tree, started elsewhere", sanitize, root, s + "/build",
         "run QF_BUILD_DIR=" + s + "/build-sanitize " + s + "/scripts/build to make them again"},
        {"a build tree outside the source tree, a space in its path",
         spaced,
         source,
         {},
         "run QF_BUILD_DIR='" + (root / "my build").string() +
             "' scripts/build to make them again"},
        {"a build tree copied away from where it was made",
         copied,
         source,
         {},
         CopyAgain(copied, source / "build")},
        {"a game with no build tree",
         root / "bin" / "assets",
         source,
         {},
         CopyAgain(root / "bin" / "assets")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both guards last for one turn, so the directory and the variable are back as they were
        // before the next case, even if an expectation fails.
        const InDir in(c.cwd);
        const EnvVar buildDir("QF_BUILD_DIR", c.buildDir);
        // The assets folders made above are empty, hence the same first half in each case. The
        // whole text is compared, so a second line would fail.
        EXPECT_EQ(SaidOf(c.folder), "assets: the folder " + c.folder.string() +
                                        "/ holds none of the game's files; " + c.remedy + "\n");
    }
}

TEST_F(AssetCheckTest, AFolderThatCannotBeUsedIsOneLineThatNamesIt) {
    const fs::path folder = root / "assets";
    const std::string named = "assets: the folder " + folder.string() + "/ ";
    const std::string copyIt = CopyAgain(folder) + "\n";
    // The effective user is the one file permissions are judged by. The record belongs to the C
    // library and may be overwritten by a later lookup, so its name is copied into the expected
    // lines while the table is built.
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_TRUE(user);
    // Its permissions, which no build mends.
    auto denied = [&](const char* mode) {
        // The owner and the user running the game are the same here, as the test makes the folder
        // itself.
        return named + "cannot be read: Permission denied (mode " + mode + ", owner " +
               user->pw_name + "; the game runs as " + user->pw_name +
               "); no build mends that: its owner can let the game read it, chmod a+rx " +
               folder.string() + "\n";
    };
    auto withMode = [&](fs::perms mode) {
        // The mode is captured by copy, since the parameter is gone when the function runs; the
        // folder can be held by reference, as it lives as long as the test.
        return [&folder, mode] {
            fs::create_directories(folder);
            fs::permissions(folder, mode);
        };
    };
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string line;
    };
    // The loop clears the place before each case, so the missing folder needs nothing done. Mode
    // 0300 allows entering but not listing, 0600 the reverse, and both are reported as a matter of
    // permission, without the copy command.
    const Case cases[] = {
        {"missing", [] {}, named + "is missing; " + copyIt},
        {"a link to nothing", [&] { fs::create_symlink(root / "gone", folder); },
         named + "is missing; " + copyIt},
        {"a file in its place", [&] { std::ofstream(folder) << "x"; },
         named + "is not a folder but a file; " + copyIt},
        {"a FIFO in its place", [&] { ::mkfifo(folder.c_str(), 0644); },
         named + "is not a folder but a FIFO; " + copyIt},
        {"empty", [&] { fs::create_directories(folder); },
         named + "holds none of the game's files; " + copyIt},
        {"a folder the game may not list", withMode(fs::perms(0300)), denied("0300")},
        {"a folder the game may not search", withMode(fs::perms(0600)), denied("0600")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the folder must come before removing it, or what a closed folder holds could not
        // be cleared away.
        OpenUp(folder);
        fs::remove_all(folder);
        c.make();
        const ModesApply modes;
        EXPECT_EQ(SaidOf(folder), c.line);
    }
    // The last case leaves mode 0600 behind, so the folder is opened once more for the clean-up
    // after the test.
    OpenUp(folder);

    // The game itself, its folder taken away, says the one line and nothing else.
    const fs::path bin = CopyOfTheGame();
    fs::remove_all(bin / "assets");
    ChildProcess game({(bin / "quillfen").string()}, GameEnv(root / "data"), root.string());
    const auto status = game.Wait(ChildProcess::Ms{60000});
    ASSERT_TRUE(status) << "still running:\n" << game.text();
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    // The complete output is compared and not searched, so a further line from the game would fail
    // the test.
    EXPECT_EQ(game.text(), "assets: the folder " + (bin / "assets").string() + "/ is missing; " +
                               CopyAgain(bin / "assets") + "\n");
}
