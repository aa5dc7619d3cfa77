// The start-up check of the art, sounds and fonts: the built set passes, and each kind of damage
// is named by its file.
#include <sys/stat.h>

#include <functional>

#include "AssetCheck.h"
#include "shell/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

class AssetCheckTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        UseBuiltAssets();
    }
    fs::path At(const std::string& file) { return root / "assets" / file; }
    // The file's own bytes, its link to the build's copy taken away first.
    std::string Unlink(const std::string& file) {
        std::ifstream in(At(file), std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        fs::remove(At(file));
        return bytes;
    }
    void Replace(const std::string& file, const std::string& bytes) {
        Unlink(file);
        std::ofstream(At(file), std::ios::binary) << bytes;
    }
};

}  // namespace

TEST_F(AssetCheckTest, TheBuiltAssetsPass) {
    EXPECT_EQ(AssetCheck::Damaged(), std::vector<std::string>{});
}

TEST_F(AssetCheckTest, EachDamagedFileIsNamedWithWhatIsWrong) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* line;
    };
    const Case cases[] = {
        {"a missing picture", [this] { Unlink("logo.png"); }, "logo.png (missing)"},
        {"a picture cut short",
         [this] {
             const std::string b = Unlink("goodEnding.png");
             std::ofstream(At("goodEnding.png"), std::ios::binary) << b.substr(0, b.size() / 2);
         },
         "goodEnding.png (not whole: it does not end where a picture ends)"},
        {"a picture with bytes after its end",
         [this] {
             const std::string b = Unlink("bigBubble.png");
             std::ofstream(At("bigBubble.png"), std::ios::binary) << b << "junk";
         },
         "bigBubble.png (not whole: it does not end where a picture ends)"},
        {"no picture at all", [this] { Replace("mainMenuBG.png", "GIF89a....."); },
         "mainMenuBG.png (not a PNG picture)"},
        {"a picture larger than the renderer takes",
         [this] {
             Unlink("blackHole.png");
             WritePng("blackHole", engine::Assets::kMaxPictureSide + 1, 2);
         },
         "blackHole.png (4097 x 2, larger than the 4096 x 4096 the renderer takes)"},
        {"a FIFO for an atlas picture",
         [this] {
             Unlink("homeInterfaceAtlasTexture.png");
             ::mkfifo(At("homeInterfaceAtlasTexture.png").c_str(), 0644);
         },
         "homeInterfaceAtlasTexture.png (not a regular file)"},
        {"a descriptor cut short",
         [this] { Replace("missionInterfaceAtlasXml.xml", "<atlas><region name=\"planet1/mi"); },
         "missionInterfaceAtlasXml.xml (not a region descriptor)"},
        {"a descriptor with nothing in it",
         [this] { Replace("bombAtlasXml.xml", "<atlas></atlas>"); },
         "bombAtlasXml.xml (names no region)"},
        {"a region outside its picture",
         [this] {
             Replace("laserAtlasXml.xml",
                     "<atlas><region name=\"wp_atk_laser_head\" x=\"0\" y=\"0\" width=\"9000\" "
                     "height=\"4\"/></atlas>");
         },
         "laserAtlasXml.xml (region wp_atk_laser_head lies outside its picture)"},
        {"a missing sound", [this] { Unlink("stage3BGM.ogg"); }, "stage3BGM.ogg (missing)"},
        {"a sound that is none", [this] { Replace("SE_Btn.ogg", "RIFF....WAVE"); },
         "SE_Btn.ogg (not the kind of file its name says)"},
        {"a missing font",
         [this] {
             // The fonts folder is one link: made a real folder holding two of the three.
             const fs::path built = fs::read_symlink(At("fonts"));
             fs::remove(At("fonts"));
             fs::create_directories(At("fonts"));
             for (const char* f : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
                 fs::create_symlink(built / f, At("fonts") / f);
         },
         "fonts/RobotoCondensed-Bold.ttf (missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        EXPECT_EQ(AssetCheck::Damaged(), std::vector<std::string>{c.line});
        // The next case starts from the whole set again.
        fs::remove_all(root / "assets");
        fs::create_directories(root / "assets");
        UseBuiltAssets();
    }
}

TEST_F(AssetCheckTest, APictureLargerThanTheRendererTakesIsRefusedBeforeItIsDecoded) {
    // Only a header: 16000 x 16000 would take a gigabyte decoded.
    auto be = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + "IHDR" + be(16000) +
                            be(16000) + std::string("\x08\x06\x00\x00\x00", 5) + be(0) + be(0) +
                            "IEND" + be(0);
    Replace("huge.png", png);
    WritePng("fits", engine::Assets::kMaxPictureSide, 2);
    EXPECT_TRUE(ResTexture::GetTexture("huge").IsEmpty());
    EXPECT_FALSE(ResTexture::GetTexture("fits").IsEmpty());
}
