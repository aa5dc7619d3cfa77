// On the software renderer a picture drawn turned, or scaled past the stage's edge, is drawn from
// a copy kept at its drawn size. An animation keeps one for each of its frames: all are made
// when its first is drawn, and while it stands there, turning over its frames (as under a
// paused mission's panel), none is made again; once it has gone, they go.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Juggler.h"
#include "engine/MovieClip.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/backend/SizedPictures.h"

using namespace engine;

namespace {

constexpr int kFrames = 8;    // frames of the animation
constexpr double kFps = 7.5;  // four stage frames each: a turn takes 32 of them

struct Case {
    std::string what;
    double x, y, rotation, scale;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class KeptPictures : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(InitDrawing(200, 100));
        std::vector<uint32_t> px(32 * 4 * kFrames);
        for (size_t i = 0; i < px.size(); ++i) px[i] = 0xC0000000u | uint32_t(i * 2654435761u >> 8);
        sheet = Texture::FromPixels(32 * kFrames, 4, px.data());
        std::vector<Texture> frames;
        for (int f = 0; f < kFrames; ++f) frames.push_back(sheet.Region({32.0 * f, 0, 30, 4}));
        auto made = std::make_unique<MovieClip>(std::move(frames), kFps);
        clip = made.get();
        const Case& c = GetParam();
        clip->SetPosition(c.x, c.y);
        clip->SetRotation(c.rotation);
        clip->SetScale(c.scale, c.scale);
        App::GetStage().AddChild(std::move(made));
        Juggler::Shared().Add(*clip);
    }
    void TearDown() override {
        Juggler::Shared().Clear();
        App::GetStage().RemoveAndDisposeChildren();
        sheet = Texture{};
        App::Shutdown();
    }
    static int64_t Made() { return backend::SizedPictures::made; }
    Texture sheet;
    MovieClip* clip = nullptr;
};

const std::vector<Case> kCases = {
    {"turned", 80, 40, 0.4, 1},
    {"scaled past the stage's edge", -10, 40, 0, 1.5},
};

TEST_P(KeptPictures, AnAnimationsFramesAreMadeOnceWhenItFirstShows) {
    const int64_t before = Made();
    App::Step();
    EXPECT_EQ(Made() - before, kFrames) << "every frame's picture, with the first";
    // Three turns of the animation, every frame drawn (something under it moves, as the
    // background goes on scrolling under a paused mission).
    Image& moving =
        App::GetStage().AddChildAt(std::make_unique<Image>(sheet.Region({0, 0, 4, 4})), 0);
    std::set<int> shown;
    for (int f = 0; f < 3 * kFrames * 4; ++f) {
        moving.SetX(f % 50);
        App::Step();
        shown.insert(clip->currentFrame());
    }
    EXPECT_EQ(Made() - before, kFrames) << "made again while it turned over its frames";
    EXPECT_EQ(shown.size(), size_t(kFrames));
}

TEST_P(KeptPictures, TheyGoWhenItGoes) {
    App::Step();
    clip->SetVisible(false);
    // Past the frames they are kept for, each of them drawn.
    Image& moving = App::GetStage().AddChild(std::make_unique<Image>(sheet.Region({0, 0, 4, 4})));
    for (int f = 0; f < 12; ++f) {
        moving.SetX(f * 5);
        App::Step();
    }
    clip->SetVisible(true);
    const int64_t before = Made();
    App::Step();
    EXPECT_EQ(Made() - before, kFrames) << "kept while it was not shown";
}

INSTANTIATE_TEST_SUITE_P(Drawn, KeptPictures, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
