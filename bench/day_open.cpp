// Opening a salon day to its first full frame, as the window manager opens
// it, drawn by the software renderer: the first time in the run (nothing
// decoded), and again after another screen, once with the day's art released
// in between and decoded anew as its scene opens, once with every decoded
// image kept for the whole run (an art budget without limit). Also the
// decoded art the day holds once open.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "data/DataGame.h"
#include "runtime/BitmapData.h"
#include "runtime/Library.h"
#include "runtime/SdlRenderer.h"
#include "runtime/Stage.h"
#include "shell/Main.h"

namespace {

using data::DataGame;

struct Game {
    Game() : stage(game.stage), root(game.root) {
        DataGame::stageNow = 2;
        DataGame::levelNow = 5;
    }
    ~Game() {
        root->KillWindow("GameStep3");
        rt::Library::setArtBudget(0);
    }
    // The day's window made, placed and drawn once.
    void openDay(rt::SdlRenderer& renderer) {
        root->ShowWindow("GameStep3");
        renderer.renderStage(*stage, {}, 0xFFFFFF);
        renderer.finish();
    }
    // Off to another screen: the day goes, memory is released as the
    // root's timer does.
    void leaveDay() {
        root->KillWindow("GameStep3");
        rt::Library::current()->openScene("another screen");
        rt::Library::releaseUnused();
    }

    bench::HeadlessGame game;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<shell::Main> root;
};

void BM_OpenDayFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();  // a library with nothing decoded
        rt::SdlRenderer renderer(rt::Stage::kWidth, rt::Stage::kHeight);
        state.ResumeTiming();
        game->openDay(renderer);
        state.PauseTiming();
        state.counters["decoded_MB"] = double(rt::Library::current()->decodedBytes()) / (1 << 20);
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDayFirstTime)->Unit(benchmark::kMillisecond)->Iterations(5);

// Arg 0: the day's art released while away (the game); 1: kept.
void BM_OpenDayAgain(benchmark::State& state) {
    Game game;
    rt::Library::setArtBudget(state.range(0) ? std::numeric_limits<std::size_t>::max() : 0);
    {
        rt::SdlRenderer first(rt::Stage::kWidth, rt::Stage::kHeight);
        game.openDay(first);
    }
    for (auto _ : state) {
        state.PauseTiming();
        game.leaveDay();
        state.counters["decoded_MB_away"] = double(rt::Library::current()->decodedBytes()) / (1 << 20);
        // A renderer of its own each time, so both cases upload the same
        // textures and differ only in decoding.
        rt::SdlRenderer renderer(rt::Stage::kWidth, rt::Stage::kHeight);
        state.ResumeTiming();
        game.openDay(renderer);
    }
    state.counters["decoded_MB_open"] = double(rt::Library::current()->decodedBytes()) / (1 << 20);
}
BENCHMARK(BM_OpenDayAgain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// A day played for a minute with every frame drawn, left, opened again and
// played again: the decodes in the second day's frames (after its opening
// frame), which a window would show as stutter.
// Arg as for BM_OpenDayAgain.
void BM_DecodesInTheFramesOfADayOpenedAgain(benchmark::State& state) {
    Game game;
    rt::Library::setArtBudget(state.range(0) ? std::numeric_limits<std::size_t>::max() : 0);
    rt::SdlRenderer renderer(rt::Stage::kWidth, rt::Stage::kHeight);
    auto play = [&] {
        game.openDay(renderer);
        const std::uint64_t before = rt::BitmapData::decodes();
        for (int i = 0; i < 1200; ++i) {
            game.stage->tick();
            renderer.renderStage(*game.stage, {}, 0xFFFFFF);
            renderer.finish();
        }
        return rt::BitmapData::decodes() - before;
    };
    std::uint64_t first = 0, again = 0;
    for (auto _ : state) {
        first = play();
        game.leaveDay();
        again = play();
        game.leaveDay();
    }
    state.counters["decodes_first_day"] = double(first);
    state.counters["decodes_day_again"] = double(again);
}
BENCHMARK(BM_DecodesInTheFramesOfADayOpenedAgain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
