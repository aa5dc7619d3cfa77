// The engine's draw pass against a hand-written loop of SDL_RenderCopyEx calls drawing the same
// 300 rotated, scaled, faded sprites from one atlas texture, with the same sampling: on the
// software renderer (headless, the default) both sample the nearest pixel, as the engine's
// textures do there; with QF_BENCH_WINDOW=1 in a real window (GPU renderer; llvmpipe under Xvfb)
// both sample bilinearly. Both loops clear, draw, flush and then read back one pixel, so the
// renderer's own work for the frame is done inside the timing; neither presents. The engine's
// pass is the one the game makes: on the software renderer the tree recorded, then drawn with
// the pictures kept at their drawn size; on the GPU the tree drawn straight away.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/backend/AppState.h"
#include "engine/backend/Backend.h"
#include "engine/backend/RenderSupport.h"
#include "engine/backend/TextureData.h"

namespace {

constexpr int kSprites = 300;

struct Sprite {
    double x, y, rot, sx, sy, alpha;
    int region;
};

struct Scene {
    engine::Texture sheet;
    std::vector<engine::Texture> regions;
    std::vector<Sprite> sprites;
};

Scene& TheScene() {
    static Scene scene = [] {
        engine::AppConfig c;
        c.headless = std::getenv("QF_BENCH_WINDOW") == nullptr;
        engine::App::Init(c);
        Scene s;
        std::vector<uint32_t> px(256 * 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                px[y * 256 + x] =
                    0xff000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | uint32_t(x ^ y);
        s.sheet = engine::Texture::FromPixels(256, 256, px.data());
        for (int i = 0; i < 4; ++i)
            s.regions.push_back(s.sheet.Region({double(i % 2) * 128, double(i / 2) * 128, 64, 64}));
        for (int i = 0; i < kSprites; ++i)
            s.sprites.push_back({double(i * 37 % 900), double(i * 53 % 600), i * 0.1,
                                 0.5 + (i % 5) * 0.2, 0.6 + (i % 3) * 0.3, 0.3 + (i % 7) * 0.1,
                                 i % 4});
        engine::Stage& stage = engine::App::GetStage();
        for (const Sprite& sp : s.sprites) {
            auto& img = stage.AddChild(std::make_unique<engine::Image>(s.regions[sp.region]));
            img.SetPosition(sp.x, sp.y);
            img.SetRotation(sp.rot);
            img.SetScale(sp.sx, sp.sy);
            img.SetAlpha(sp.alpha);
        }
        return s;
    }();
    return scene;
}

// Waits for the renderer to finish the frame: reading a pixel back needs every draw done.
void Finish(SDL_Renderer* r) {
    SDL_Rect one{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

void EngineDrawPass(benchmark::State& state) {
    TheScene();
    SDL_Renderer* r = engine::backend::Renderer();
    engine::Stage& stage = engine::App::GetStage();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (engine::backend::TheApp().surface) {
            engine::backend::DrawList list;
            {
                engine::RenderSupport recorder(r, &list);
                stage.Render(recorder, engine::Matrix{}, 1.0);
            }
            engine::RenderSupport support(r, nullptr, engine::backend::TheApp().sized.get());
            support.Replay(list);
        } else {
            engine::RenderSupport support(r);
            stage.Render(support, engine::Matrix{}, 1.0);
        }
        SDL_RenderFlush(r);
        Finish(r);
    }
    SDL_ScaleMode sampling;
    SDL_GetTextureScaleMode(TheScene().sheet.data()->sdl(), &sampling);
    state.SetLabel(sampling == SDL_ScaleModeNearest ? "nearest" : "bilinear");
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void RawRenderCopyEx(benchmark::State& state) {
    Scene& s = TheScene();
    SDL_Renderer* r = engine::backend::Renderer();
    SDL_Texture* tex = s.sheet.data()->sdl();
    SDL_ScaleMode sampling;
    SDL_GetTextureScaleMode(tex, &sampling);
    state.SetLabel(sampling == SDL_ScaleModeNearest ? "nearest" : "bilinear");
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Sprite& sp : s.sprites) {
            const engine::Rect& rg = s.regions[sp.region].region();
            SDL_Rect src{int(rg.x), int(rg.y), int(rg.width), int(rg.height)};
            SDL_FRect dst{float(sp.x), float(sp.y), float(rg.width * sp.sx),
                          float(rg.height * sp.sy)};
            SDL_FPoint centre{0, 0};
            SDL_SetTextureAlphaMod(tex, Uint8(sp.alpha * 255));
            SDL_RenderCopyExF(r, tex, &src, &dst, sp.rot * 180.0 / M_PI, &centre, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(r);
        Finish(r);
    }
    SDL_SetTextureAlphaMod(tex, 255);
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void Usage(std::FILE* to) {
    std::fputs(
        "usage: draw_bench [--benchmark_...]\n"
        "  The engine's draw pass against a hand-written loop of SDL_RenderCopyEx calls for the\n"
        "  same 300 rotated, scaled, faded sprites, with the same sampling (the label says\n"
        "  which): on the software renderer, headless, by default; with QF_BENCH_WINDOW=1 in a\n"
        "  real window (needs a display: xvfb-run -a ...), on the GPU renderer with\n"
        "  QUILLFEN_RENDERER=gpu. Options are Google Benchmark's:\n",
        to);
}

void Help() {
    Usage(stdout);
    benchmark::PrintDefaultHelp();
}

}  // namespace

BENCHMARK(EngineDrawPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawRenderCopyEx)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            Help();
            return 0;
        }
    benchmark::Initialize(&argc, argv, Help);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        Usage(stderr);
        std::fputs("  (draw_bench --help lists them)\n", stderr);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
