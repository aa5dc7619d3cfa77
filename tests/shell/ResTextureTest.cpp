/*
 * Tests the cache that hands out textures and atlases by name. A release takes the entry out of
 * the cache, but the picture lives on while a handle, an atlas or a region still holds it, and a
 * later request takes that living copy back instead of reading the file again. The tests tell the
 * two apart with LiveCount, the textures alive now, and MadeCount, the times a name was made from
 * its file. The last test follows one atlas through a real change of screens.
 */
#include <optional>

#include "Autopilot.h"
#include "ShellFixture.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/backend/TextureData.h"
#include "gEvents/NavigationEvent.h"
#include "gScreen/GamePlay.h"
#include "gScreen/MissionFailed.h"

using ResTextureTest = ShellFixture;

TEST_F(ResTextureTest, TwoRequestsGiveOneTexture) {
    WritePng("logo", 8, 8);
    // Counts are compared with this starting value, so textures alive before the test don't
    // matter.
    int before = engine::Texture::LiveCount();
    engine::Texture a = ResTexture::GetTexture("logo");
    engine::Texture b = ResTexture::GetTexture("logo");
    EXPECT_TRUE(a.SameBase(b));
    EXPECT_EQ(engine::Texture::LiveCount(), before + 1);
    EXPECT_DOUBLE_EQ(a.width(), 8);
}

TEST_F(ResTextureTest, AReleasedTextureComesBackWhileHeldAndIsFreedOnceNobodyHoldsIt) {
    WritePng("logo", 8, 8);
    int before = engine::Texture::LiveCount();
    {
        engine::Texture a = ResTexture::GetTexture("logo");
        ResTexture::CleanTexture("logo");
        EXPECT_FALSE(ResTexture::HasTexture("logo"));
        EXPECT_EQ(engine::Texture::LiveCount(), before + 1);  // the picture on screen holds it
        engine::Texture b = ResTexture::GetTexture("logo");
        EXPECT_TRUE(a.SameBase(b)) << "handed back, not made again";
        EXPECT_TRUE(ResTexture::HasTexture("logo"));
        // Still 1 after the release and the second request: the copy held by a was found again,
        // with no second read of the file.
        EXPECT_EQ(ResTexture::MadeCount("logo"), 1);
    }
    // Both handles went with the block, so the cache holds the last reference and this release
    // frees the picture.
    ResTexture::CleanTexture("logo");
    EXPECT_EQ(engine::Texture::LiveCount(), before);
    // Nothing was left to take back, so this request makes the texture from its file a second
    // time.
    EXPECT_FALSE(ResTexture::GetTexture("logo").IsEmpty());
    EXPECT_EQ(ResTexture::MadeCount("logo"), 2);
}

TEST_F(ResTextureTest, AReleasedAtlasIsMadeAgainOnlyOnceNothingHoldsIt) {
    WriteAtlas("stage1");
    const std::string name = "stage1AtlasTexture";
    const struct Case {
        const char* name;
        bool holdAtlas, holdRegion;
        int made;  // times made from its file, the request after the release included
    } cases[] = {
        {"the atlas held", true, false, 1},
        {"a picture of one of its regions held", false, true, 1},
        {"nothing held", false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with fresh counts. Without it the second case would find MadeCount at 2
        // instead of 1, as the first case ends with the picture freed.
        ResTexture::Reset();
        const int before = engine::Texture::LiveCount();
        std::shared_ptr<engine::TextureAtlas> atlas = ResTexture::GetAtlas(name);
        ASSERT_TRUE(atlas);
        // A weak reference shows whether the picture is alive without keeping it alive; a plain
        // Texture here would make the "nothing held" case fail.
        const engine::Texture::Weak picture(atlas->texture());
        std::optional<engine::Texture> region;
        if (c.holdRegion) region = atlas->GetTexture("a_001");
        std::shared_ptr<engine::TextureAtlas> held = c.holdAtlas ? atlas : nullptr;
        // Dropped before the release, so that only the holder the case names is left. In the
        // region case that is region alone, which keeps the whole picture alive although the atlas
        // object is gone: the count stays at before + 1 and MadeCount at 1.
        atlas.reset();
        ResTexture::CleanAtlas(name);
        EXPECT_FALSE(ResTexture::HasAtlas(name));
        EXPECT_FALSE(ResTexture::HasTexture(name));
        const bool alive = c.holdAtlas || c.holdRegion;
        EXPECT_EQ(picture.Expired(), !alive);
        EXPECT_EQ(engine::Texture::LiveCount(), before + (alive ? 1 : 0)) << "freed when unheld";
        auto again = ResTexture::GetAtlas(name);
        ASSERT_TRUE(again);
        EXPECT_EQ(ResTexture::MadeCount(name), c.made);
        // With the atlas held, the very same atlas object comes back. With only a region held, a
        // new atlas is built around the old picture, which the SameBase check below shows.
        if (held) {
            EXPECT_EQ(again, held);
        }
        if (region) {
            EXPECT_TRUE(again->texture().SameBase(*region));
        }
        EXPECT_EQ(again->GetTextures("a_").size(), 2u);
        EXPECT_TRUE(ResTexture::HasAtlas(name));
        EXPECT_TRUE(ResTexture::HasTexture(name));
        EXPECT_EQ(engine::Texture::LiveCount(), before + 1);
        // Released with nothing holding it: freed.
        ResTexture::CleanAtlas(name);
        again.reset();
        held.reset();
        region.reset();
        EXPECT_EQ(engine::Texture::LiveCount(), before);
    }
}

TEST_F(ResTextureTest, InUseDropsReleasesWithoutDeferringThem) {
    WritePng("logo", 8, 8);
    WriteAtlas("stage1");
    engine::Texture a = ResTexture::GetTexture("logo");
    auto atlas = ResTexture::GetAtlas("stage1AtlasTexture");
    // While this is set, both Clean calls do nothing. The flag is static, so it must be cleared
    // again before the test ends.
    ResTexture::inUse = true;
    ResTexture::CleanTexture("logo");
    ResTexture::CleanAtlas("stage1AtlasTexture");
    EXPECT_TRUE(a.SameBase(ResTexture::GetTexture("logo")));
    EXPECT_EQ(ResTexture::GetAtlas("stage1AtlasTexture"), atlas);
    ResTexture::inUse = false;
    // Clearing the flag doesn't run the dropped releases later: both entries are still cached.
    EXPECT_TRUE(ResTexture::HasTexture("logo"));
    EXPECT_TRUE(ResTexture::HasAtlas("stage1AtlasTexture"));
}

TEST_F(ResTextureTest, AtlasIsCachedWithItsPictureAndReleasedByName) {
    WriteAtlas("stage1");
    WriteAtlas("stage2");
    auto one = ResTexture::GetAtlas("stage1AtlasTexture");
    auto two = ResTexture::GetAtlas("stage2AtlasTexture");
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(ResTexture::HasTexture("stage1AtlasTexture"));
    EXPECT_EQ(one->GetTextures("a_").size(), 2u);
    ResTexture::CleanAtlas("stage1AtlasTexture");
    EXPECT_FALSE(ResTexture::HasAtlas("stage1AtlasTexture"));
    EXPECT_FALSE(ResTexture::HasTexture("stage1AtlasTexture"));
    EXPECT_EQ(ResTexture::GetAtlas("stage2AtlasTexture"), two);
    EXPECT_FALSE(two->GetTexture("a_001").IsEmpty());
}

TEST_F(ResTextureTest, NamesOutsideTheTablesMakeNothing) {
    WritePng("logo", 8, 8);
    // A picture file of that name exists, yet it is no atlas name, so the answer is null and the
    // picture isn't loaded into the cache on the way.
    EXPECT_EQ(ResTexture::GetAtlas("logo"), nullptr);
    EXPECT_EQ(ResTexture::CachedTextureCount(), 0);
    // Released twice without ever being made; neither call may fail or leave an entry behind.
    ResTexture::CleanAtlas("shipB2AtlasTexture");
    ResTexture::CleanAtlas("shipB2AtlasTexture");
    ResTexture::CleanTexture("nothing");
    EXPECT_EQ(ResTexture::CachedAtlasCount(), 0);
}

TEST_F(ResTextureTest, BrokenDescriptorGivesAnEmptyAtlasNotACrash) {
    WritePng("stage3AtlasTexture", 16, 16);
    // The root element is never closed and x isn't a number, while the picture itself is good. The
    // caller still gets an atlas, in which a lookup gives an empty texture.
    WriteText("stage3AtlasXml.xml", "<atlas><region name=\"x\" x=\"a\"/>");
    auto atlas = ResTexture::GetAtlas("stage3AtlasTexture");
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->GetTexture("x").IsEmpty());
}

// This fixture does not draw: pictures give textures of their header's size and are decoded
// only when something draws them.
TEST_F(ResTextureTest, WithoutDrawingATextureHasItsSizeAndNoPixelsUntilDrawn) {
    WritePng("logo", 30, 20);
    WriteText("notAPicture.png", "plain text, no PNG header");
    WriteText("short.png", "\x89PNG");
    engine::Texture logo = ResTexture::GetTexture("logo");
    ASSERT_FALSE(logo.IsEmpty());
    EXPECT_DOUBLE_EQ(logo.width(), 30);
    EXPECT_DOUBLE_EQ(logo.height(), 20);
    // The size came from the header alone. The screenshot below draws the stage, and that is what
    // decodes the pixels.
    EXPECT_FALSE(logo.data()->decoded());
    for (const char* bad : {"notAPicture", "short", "missing"})
        EXPECT_TRUE(ResTexture::GetTexture(bad).IsEmpty()) << bad;

    engine::App::GetStage().AddChild(std::make_unique<engine::Image>(logo));
    ASSERT_TRUE(engine::App::SaveScreenshot((root / "shot.png").string()));
    EXPECT_TRUE(logo.data()->decoded());
    SDL_Surface* shot = IMG_Load((root / "shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    uint32_t px = 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    // After conversion each pixel is one 32-bit value, so row 5, column 5 is at 5 * w + 5. The
    // mask in the check drops the top byte, alpha.
    px = static_cast<const uint32_t*>(argb->pixels)[5 * argb->w + 5];
    EXPECT_EQ(px & 0xffffff, 0x336699u) << "the picture's own colour";
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
    // The image on the stage holds the texture too, so it is removed before the test ends.
    engine::App::GetStage().RemoveAndDisposeChildren();
}

// A lost mission is taken down while its pictures still hold the interface atlas: the failure
// screen takes that one, not a second copy made from the file.
TEST_F(ResTextureTest, TheFailureScreenTakesTheInterfaceAtlasTheLostMissionStillHolds) {
    UseTheBuiltGame();
    // A fixed seed makes the mission run the same way each time; it is undone at the end, after
    // the game is gone.
    engine::Random::Seed(3);
    auto entry = std::make_unique<Quillfen>();
    Frames(1);
    Game& game = StartMission(0, 2, "ship_lv1_b3", 11);
    Autopilot pilot;
    // The autopilot steers before each frame until the mission proper begins. The bound of 3000
    // frames turns a mission that never starts into a failed assertion instead of an endless loop.
    for (int f = 0; f < 3000 && !(game.mission() && game.mission()->gameStart()); ++f) {
        if (game.mission()) pilot.Drive(*game.mission());
        Frames(1);
    }
    ASSERT_TRUE(game.mission() && game.mission()->gameStart());
    const std::string_view atlas = ResTexture::gameInterfaceSpriteName;
    ASSERT_EQ(ResTexture::MadeCount(atlas), 1);
    // What the mission sends once its ship is lost and gone.
    NavigationEvent lost(NavigationEvent::CHANGE_SCREEN, NavigationCommand::MISSION_FAIL, true);
    game.mission()->DispatchEvent(lost);
    Frames(1);
    ASSERT_EQ(game.CurrentScreenName(), "MissionFailed");
    // Still 1: the mission was taken down and the failure screen asked for the atlas, yet the file
    // wasn't read again.
    EXPECT_EQ(ResTexture::MadeCount(atlas), 1);
    ASSERT_TRUE(ResTexture::HasAtlas(atlas));
    // Taken from a temporary handle, so the test itself adds no holder that would keep the picture
    // alive.
    const engine::Texture::Weak picture(ResTexture::GetAtlas(atlas)->texture());
    // Back to the menu: the failure screen releases the atlas, and with nothing holding it, it
    // is freed.
    auto* failed = dynamic_cast<MissionFailed*>(game.CurrentScreen());
    ASSERT_NE(failed, nullptr);
    // The button isn't enabled at once, so up to 30 frames are run until it is.
    for (int f = 0; f < 30 && !failed->menuButton()->enabled(); ++f) Frames(1);
    failed->menuButton()->DispatchEventWith(engine::Event::TRIGGERED, true);
    Frames(1);
    EXPECT_FALSE(ResTexture::HasAtlas(atlas));
    EXPECT_TRUE(picture.Expired());
    entry.reset();
    engine::Random::Reset();
}
