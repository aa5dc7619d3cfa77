// A picture of one colour (a dimming or tinting layer) is laid on the software target by the
// engine itself rather than by SDL's scaled copy: it must give every pixel SDL's copy gives,
// over every level of every channel, at any opacity, place and size (turned or past the edge,
// where SDL still draws it), also drawn in parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/backend/Backend.h"
#include "engine/backend/TextureData.h"

using namespace engine;

namespace {

constexpr int kSize = 256;

struct Case {
    std::string what;
    uint32_t argb;
    double alpha;
    double x, y, w, h;  // on the stage
    double rotation = 0;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

const std::vector<Case> kCases = {
    {"black at half opacity over all of it", 0x80000000, 1, 0, 0, kSize, kSize},
    {"a red tint at a quarter over all of it", 0x40FD5754, 1, 0, 0, kSize, kSize},
    {"an opaque colour", 0xFF336699, 1, 10, 20, 100, 50},
    {"an opaque colour faded", 0xFF336699, 0.5, 10, 20, 100, 50},
    {"a translucent colour faded", 0x9F20C0E0, 0.3, 0, 0, kSize, kSize},
    {"nearly clear", 0x01FFFFFF, 1, 0, 0, kSize, kSize},
    {"clear", 0x00FFFFFF, 1, 0, 0, kSize, kSize},
    {"at a fraction of a pixel, of a fractional size", 0x80102030, 1, 10.6, 3.2, 100.7, 50.5},
    {"past the stage's edge", 0x80102030, 1, -20, 200, 100, 100},
    {"turned", 0x80102030, 1, 40, 40, 100, 60, 0.3},
};

class SolidFill : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(InitDrawing(kSize, kSize));
        // Every level of red across, of green down; blue and alpha mixed.
        std::vector<uint32_t> px(kSize * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                px[y * kSize + x] = uint32_t(0x80 | ((x ^ y) & 0x7F)) << 24 | x << 16 | y << 8 |
                                    ((x * 7 + y * 3) & 0xFF);
        ground = Texture::FromPixels(kSize, kSize, px.data());
        Stage& stage = App::GetStage();
        stage.AddChild(std::make_unique<Image>(ground));
        mark = &stage.AddChild(std::make_unique<Image>(ground.Region({0, 0, 8, 8})));
        mark->SetPosition(100, 100);
        const Case& c = GetParam();
        colour = Texture::FromColor(int(c.w), int(c.h), c.argb);
        layer = &stage.AddChild(std::make_unique<Image>(colour));
        layer->SetPosition(c.x, c.y);
        layer->SetScale(c.w / colour.width(), c.h / colour.height());
        layer->SetRotation(c.rotation);
        layer->SetAlpha(c.alpha);
    }
    void TearDown() override {
        App::GetStage().RemoveAndDisposeChildren();
        ground = colour = Texture{};
        App::Shutdown();
    }
    // The layer as SDL's own copy draws it, over the stage drawn without it.
    std::vector<uint32_t> AsSdlDraws() {
        const Case& c = GetParam();
        layer->SetVisible(false);
        App::RenderNow();
        SDL_Renderer* r = backend::Renderer();
        SDL_Texture* t = colour.data()->sdl();
        const Rect& reg = colour.region();
        const SDL_Rect src{int(reg.x), int(reg.y), int(reg.width), int(reg.height)};
        const SDL_FRect dst{float(c.x), float(c.y), float(c.w), float(c.h)};
        SDL_SetTextureAlphaMod(t, Uint8(c.alpha >= 1 ? 255 : c.alpha * 255.0 + 0.5));
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        const SDL_FPoint centre{0, 0};
        SDL_RenderCopyExF(r, t, &src, &dst, c.rotation * 180 / 3.14159265358979323846, &centre,
                          SDL_FLIP_NONE);
        SDL_SetTextureAlphaMod(t, 255);
        std::vector<uint32_t> out;
        EXPECT_TRUE(App::ReadScreen(out));
        layer->SetVisible(true);
        return out;
    }
    static size_t Differ(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t n = a.size() == b.size() ? 0 : a.size() + b.size();
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    }
    Texture ground, colour;
    Image* layer = nullptr;
    Image* mark = nullptr;
};

TEST_P(SolidFill, GivesThePixelsOfSdlsOwnCopy) {
    const std::vector<uint32_t> want = AsSdlDraws();
    std::vector<uint32_t> drawn;
    App::RenderNow();
    ASSERT_TRUE(App::ReadScreen(drawn));
    EXPECT_EQ(Differ(drawn, want), 0u);
}

TEST_P(SolidFill, DrawnInPartsGivesWhatDrawingAllOfItGives) {
    App::RenderNow();
    mark->SetPosition(30, 140);  // a small change under the layer: drawn again in parts
    App::Step();
    std::vector<uint32_t> parts, whole;
    ASSERT_TRUE(App::ReadScreen(parts));
    App::RenderNow();
    ASSERT_TRUE(App::ReadScreen(whole));
    EXPECT_EQ(Differ(parts, whole), 0u);
}

INSTANTIATE_TEST_SUITE_P(Layers, SolidFill, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
