#include "ShellFixture.h"
#include "engine/Texture.h"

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
