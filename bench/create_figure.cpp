// Making a customer figure from the built layouts (the day makes one per
// arrival, inside a frame), and loading the whole library at start-up.
#include <benchmark/benchmark.h>

#include "runtime/Library.h"

namespace {

void BM_LoadLibrary(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rt::Library::load(SALON_ASSET_DIR));
}
BENCHMARK(BM_LoadLibrary)->Unit(benchmark::kMillisecond);

void BM_CreateCustomerFigure(benchmark::State& state) {
    auto library = rt::Library::load(SALON_ASSET_DIR);
    if (!library->find("LEVEL1CUSTOMER")) {
        state.SkipWithError("no LEVEL1CUSTOMER in the built layouts");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(library->make("LEVEL1CUSTOMER"));
}
BENCHMARK(BM_CreateCustomerFigure)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
