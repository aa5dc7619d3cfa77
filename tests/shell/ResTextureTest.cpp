#include "ShellFixture.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/backend/TextureData.h"

using ResTextureTest = ShellFixture;

TEST_F(ResTextureTest, TwoRequestsGiveOneTexture) {
    WritePng("logo", 8, 8);
    int before = engine::Texture::LiveCount();
    engine::Texture a = ResTexture::GetTexture("logo");
    engine::Texture b = ResTexture::GetTexture("logo");
    EXPECT_TRUE(a.SameBase(b));
    EXPECT_EQ(engine::Texture::LiveCount(), before + 1);
    EXPECT_DOUBLE_EQ(a.width(), 8);
}

TEST_F(ResTextureTest, ReleaseThenRequestMakesAFreshTextureAndFreesTheOld) {
    WritePng("logo", 8, 8);
    int before = engine::Texture::LiveCount();
    {
        engine::Texture a = ResTexture::GetTexture("logo");
        ResTexture::CleanTexture("logo");
        EXPECT_FALSE(ResTexture::HasTexture("logo"));
        engine::Texture b = ResTexture::GetTexture("logo");
        EXPECT_FALSE(a.SameBase(b));  // the picture on screen keeps its own handle
    }
    ResTexture::CleanTexture("logo");
    EXPECT_EQ(engine::Texture::LiveCount(), before);
}

TEST_F(ResTextureTest, InUseDropsReleasesWithoutDeferringThem) {
    WritePng("logo", 8, 8);
    WriteAtlas("stage1");
    engine::Texture a = ResTexture::GetTexture("logo");
    auto atlas = ResTexture::GetAtlas("stage1AtlasTexture");
    ResTexture::inUse = true;
    ResTexture::CleanTexture("logo");
    ResTexture::CleanAtlas("stage1AtlasTexture");
    EXPECT_TRUE(a.SameBase(ResTexture::GetTexture("logo")));
    EXPECT_EQ(ResTexture::GetAtlas("stage1AtlasTexture"), atlas);
    ResTexture::inUse = false;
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
    auto again = ResTexture::GetAtlas("stage1AtlasTexture");
    EXPECT_NE(again, one);
}

TEST_F(ResTextureTest, NamesOutsideTheTablesMakeNothing) {
    WritePng("logo", 8, 8);
    EXPECT_EQ(ResTexture::GetAtlas("logo"), nullptr);
    EXPECT_EQ(ResTexture::CachedTextureCount(), 0);
    ResTexture::CleanAtlas("shipB2AtlasTexture");
    ResTexture::CleanAtlas("shipB2AtlasTexture");
    ResTexture::CleanTexture("nothing");
    EXPECT_EQ(ResTexture::CachedAtlasCount(), 0);
}

TEST_F(ResTextureTest, BrokenDescriptorGivesAnEmptyAtlasNotACrash) {
    WritePng("stage3AtlasTexture", 16, 16);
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
    px = static_cast<const uint32_t*>(argb->pixels)[5 * argb->w + 5];
    EXPECT_EQ(px & 0xffffff, 0x336699u) << "the picture's own colour";
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
    engine::App::GetStage().RemoveAndDisposeChildren();
}
