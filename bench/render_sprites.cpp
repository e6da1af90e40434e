// Software rendering of 200 alpha-blended, scaled sprites through the display
// tree and SdlRenderer, against a plain SDL loop that blits the same texture to
// the same places with the same software renderer. BM_TreeVsRawSdl runs both in
// turn and reports their ratio (target: at most 1.2).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "app/Application.h"
#include "app/Showcase.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/Fonts.h"
#include "runtime/SdlRenderer.h"
#include "runtime/Stage.h"

namespace {

constexpr int kSprites = 200;

struct Placement {
    double x, y, scale, alpha;
};

std::vector<Placement> placements() {
    std::vector<Placement> out;
    // Fixed arithmetic instead of random numbers, so both scenes get the same list on every run.
    // Sprite 7 lands at x 679 and y 371 (7 * 53 = 371) with scale 1.25 and alpha 0.95.
    for (int i = 0; i < kSprites; ++i)
        out.push_back({double((i * 97) % 760), double((i * 53) % 440), 0.75 + (i % 5) * 0.25, 0.5 + (i % 4) * 0.15});
    return out;
}

// A soft round sprite, 64 x 64 pixels at density 2.
std::shared_ptr<rt::BitmapData> spriteImage() {
    auto b = std::make_shared<rt::BitmapData>(64, 64, true, 0, 2.0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The centre lies between pixels 31 and 32, hence 31.5. The distance is scaled so that
            // 1 is the rim: halfway out alpha is 0.75 * 255 = 191, and a corner at about 1.39 gets
            // 0. Without the test for d >= 1 a negative value would be converted to unsigned,
            // which is undefined.
            double d = std::hypot(x - 31.5, y - 31.5) / 32;
            unsigned a = d >= 1 ? 0 : unsigned((1 - d * d) * 255);
            b->setPixel32(x, y, a << 24 | 0xF27A93);
        }
    return b;
}

struct TreeScene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
    rt::SdlRenderer renderer{rt::Stage::kWidth, rt::Stage::kHeight};
    TreeScene() {
        // One image shared by all the bitmaps, as the raw scene shares one texture.
        auto image = spriteImage();
        for (const auto& p : placements()) {
            auto s = std::make_shared<rt::Bitmap>(image);
            s->setPosition(p.x, p.y);
            s->setScaleX(p.scale);
            s->setScaleY(p.scale);
            s->setAlpha(p.alpha);
            stage->addChild(s);
        }
    }
    ~TreeScene() { stage->removeChildren(); }
    void frame() {
        renderer.renderStage(*stage, rt::Matrix{}, 0xFFF4E2);
        renderer.finish();
    }
};

// The initialisers run in the order of declaration, so the surface must stay above the renderer
// that draws into it.
struct RawScene {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = nullptr;
    std::vector<Placement> places = placements();
    RawScene() {
        auto image = spriteImage();
        // This surface borrows the image's pixels instead of copying them. Creating the texture
        // copies them, so both the surface and the image may go when the constructor ends.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image->pixels()), 64, 64, 32,
                                                            64 * 4, SDL_PIXELFORMAT_ARGB8888);
        texture = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    ~RawScene() {
        // The reverse of creation: the texture belongs to the renderer, and the renderer writes
        // into the surface, so the surface goes last.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void frame() {
        SDL_SetRenderDrawColor(renderer, 0xFF, 0xF4, 0xE2, 0xFF);
        SDL_RenderClear(renderer);
        for (const auto& p : places) {
            // Alpha is a property of the one shared texture and has to be set before each copy. It
            // passes through the display object's own quantizing so that both scenes blend with
            // matching values.
            SDL_SetTextureAlphaMod(texture, Uint8(std::lround(rt::DisplayObject::quantizeAlpha(p.alpha) * 255)));
            // The image's 64 pixels at density 2 cover 32 units, so a scale of 0.75 gives 24 units
            // and 1.75 gives 56.
            SDL_FRect dst{float(p.x), float(p.y), float(32 * p.scale), float(32 * p.scale)};
            SDL_RenderCopyExF(renderer, texture, nullptr, &dst, 0, nullptr, SDL_FLIP_NONE);
        }
        // SDL may queue draw commands; flushing makes the blits happen inside the measured frame.
        SDL_RenderFlush(renderer);
    }
};

void BM_DisplayTree200Sprites(benchmark::State& state) {
    TreeScene scene;
    for (auto _ : state) scene.frame();
    // Counts sprites rather than frames, so the reported rate is sprites per second.
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DisplayTree200Sprites)->Unit(benchmark::kMicrosecond);

void BM_RawSdl200Sprites(benchmark::State& state) {
    RawScene scene;
    for (auto _ : state) scene.frame();
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RawSdl200Sprites)->Unit(benchmark::kMicrosecond);

// Both in turn, frame by frame, so that both see the same machine state.
void BM_TreeVsRawSdl(benchmark::State& state) {
    TreeScene tree;
    RawScene raw;
    using clock = std::chrono::steady_clock;
    double treeSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        tree.frame();
        // Ends the tree's share and starts the raw loop's, so no time falls between the two.
        auto t1 = clock::now();
        raw.frame();
        auto t2 = clock::now();
        treeSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["tree_us"] = treeSeconds / double(state.iterations()) * 1e6;
    state.counters["raw_us"] = rawSeconds / double(state.iterations()) * 1e6;
    // Taken from the summed times, so the number of frames cancels out: 0.6 s against 0.5 s gives
    // 1.2. Zero stands for no measured raw time.
    state.counters["ratio"] = rawSeconds > 0 ? treeSeconds / rawSeconds : 0;
}
BENCHMARK(BM_TreeVsRawSdl)->Unit(benchmark::kMicrosecond);

// From nothing to the first rendered frame of the start scene: the stage, the
// showcase (fonts opened cold) and one software-rendered frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
    rt::Fonts::setAssetDir(SALON_ASSET_DIR);
    app::Options options;
    options.headless = true;
    for (auto _ : state) {
        // Inside the loop, since otherwise only the first pass would have to open the fonts.
        rt::Fonts::closeAll();
        app::Application application(options);
        application.root().addChild(std::make_shared<app::Showcase>());
        rt::SdlRenderer renderer(rt::Stage::kWidth, rt::Stage::kHeight);
        application.render(renderer, rt::Matrix{});
        renderer.finish();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
