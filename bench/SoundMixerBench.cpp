// Cost of mixing one display frame's worth of queue top-up (70 ms) with many
// channels playing, limiter included: what pump() spends per frame at worst.
#include <benchmark/benchmark.h>

#include "runtime/Sound.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"

static void BM_MixQueueAhead(benchmark::State& state) {
    auto stage = std::make_shared<rt::Stage>();
    auto& mixer = rt::SoundMixer::install(*stage, true);
    std::vector<float> samples(rt::Sound::kRate * 2, 0.25f);
    auto sound = rt::Sound::fromSamples(std::move(samples), 2);
    for (int i = 0; i < state.range(0); ++i) sound->play(0, 999, {1.2, 0.3});
    for (auto _ : state) {
        auto out = mixer.capture(rt::SoundMixer::kQueueAheadMs);
        benchmark::DoNotOptimize(out.data());
    }
    rt::SoundMixer::uninstall();
}
BENCHMARK(BM_MixQueueAhead)->Arg(1)->Arg(8)->Arg(32);

BENCHMARK_MAIN();
