// Starting the day's music as a screen change does, side by side: the
// rendered WAV decoded whole (how the game played it before it shipped Ogg
// Vorbis), the shipped Ogg file decoded whole, and the Ogg file streamed
// (read and opened, and the first 70 ms a device queue asks for mixed).
// Counters: the memory the sound holds (samples or the compressed file).
// Then the cost of a frame of that music once it plays, both ways.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"

namespace {

enum Way { kWavWhole, kOggWhole, kOggStreamed };

void BM_StartTheDaysMusic(benchmark::State& state) {
    const auto way = static_cast<Way>(state.range(0));
    const std::string path = way == kWavWhole ? std::string(SALON_RENDERED_SOUND_DIR) + "/bgm.wav"
                                              : std::string(SALON_ASSET_DIR) + "/sounds/bgm.ogg";
    auto stage = std::make_shared<rt::Stage>();
    auto& mixer = rt::SoundMixer::install(*stage, true);
    double held = 0;
    for (auto _ : state) {
        auto sound = way == kOggStreamed ? rt::Sound::stream(path) : rt::Sound::load(path);
        if (!sound) {
            state.SkipWithError("the day's music did not load");
            break;
        }
        auto channel = sound->play(0, 999, {0.5, 0});
        auto out = mixer.capture(rt::SoundMixer::kQueueAheadMs);
        benchmark::DoNotOptimize(out.data());
        channel->stop();
        held = double(sound->bytesHeld());
    }
    state.counters["held_MB"] = held / (1 << 20);
    rt::SoundMixer::uninstall();
}
BENCHMARK(BM_StartTheDaysMusic)
    ->ArgName("wav_ogg_streamed")
    ->Arg(kWavWhole)
    ->Arg(kOggWhole)
    ->Arg(kOggStreamed)
    ->Unit(benchmark::kMillisecond);

// A frame of playing music: the clock moves one tick (50 ms) and the next
// 70 ms are mixed, as a device's queue top-up asks, from the Ogg file
// decoded whole or streamed (decoding what the tick brought).
void BM_MixAFrameOfTheDaysMusic(benchmark::State& state) {
    const bool streamed = state.range(0) != 0;
    const std::string path = std::string(SALON_ASSET_DIR) + "/sounds/bgm.ogg";
    auto stage = std::make_shared<rt::Stage>();
    stage->setFrameRate(20);
    auto& mixer = rt::SoundMixer::install(*stage, true);
    auto sound = streamed ? rt::Sound::stream(path) : rt::Sound::load(path);
    auto channel = sound ? sound->play(0, 999, {0.5, 0}) : nullptr;
    for (auto _ : state) {
        stage->tick();
        auto out = mixer.capture(rt::SoundMixer::kQueueAheadMs);
        benchmark::DoNotOptimize(out.data());
    }
    rt::SoundMixer::uninstall();
}
BENCHMARK(BM_MixAFrameOfTheDaysMusic)->ArgName("streamed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
