// One logic tick (Stage::tick, the same path as play) of a tree of 1,000
// playing clips built by the library from a layout: ten groups of 24 frames,
// each holding 99 clips of 12 frames whose drawings tween across. Target:
// under 100 microseconds a tick.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "runtime/Library.h"
#include "runtime/Stage.h"

namespace {

// Builds a document with two symbols. BENCH_LEAF moves a 4 x 4 rectangle from x 0 to x 20 between
// its keys at frames 1 and 12; BENCH_GROUP places 99 of those leaves, each on a layer of its own.
nlohmann::json layout() {
    using nlohmann::json;
    json leaf = {{"labels", {{"walk", 1}, {"back", 7}}},
                 {"layers", json::array({{{"name", "art"},
                                          {"spans", json::array({{{"id", "d"},
                                                                  {"shape", {{"kind", "rect"}, {"w", 4}, {"h", 4}}},
                                                                  {"from", 1},
                                                                  {"to", 12},
                                                                  {"keys", json::array({{{"frame", 1}, {"x", 0}, {"tween", true}},
                                                                                        {{"frame", 12}, {"x", 20}}})}}})}}})}};
    json layers = json::array();
    // Each leaf spans all 24 frames of the group, twice its own 12, and has a single key, so the
    // group never moves it. Leaf 12 sits at x 96, y 2.
    for (int i = 0; i < 99; ++i)
        layers.push_back({{"name", "l" + std::to_string(i)},
                          {"spans", json::array({{{"id", "c"},
                                                  {"name", "oLeaf" + std::to_string(i)},
                                                  {"symbol", "BENCH_LEAF"},
                                                  {"from", 1},
                                                  {"to", 24},
                                                  {"keys", json::array({{{"frame", 1}, {"x", i * 8}, {"y", i % 10}}})}}})}});
    json group = {{"labels", {{"idle", 1}, {"turn", 13}}}, {"layers", layers}};
    // The leaf's key here must match the symbol name used in the group's spans.
    return {{"symbols", {{"BENCH_LEAF", leaf}, {"BENCH_GROUP", group}}}};
}

void BM_TickThousandClips(benchmark::State& state) {
    std::vector<std::string> problems;
    auto lib = rt::Library::fromDocuments("/nonexistent", {{"layouts/bench.json", layout()}}, problems);
    // A layout with problems would measure some other tree, so the first problem is reported and
    // nothing is timed.
    if (!problems.empty()) {
        state.SkipWithError(problems.front().c_str());
        return;
    }
    rt::Stage stage;
    for (int g = 0; g < 10; ++g) stage.addChild(lib->make("BENCH_GROUP"));
    for (int i = 0; i < 30; ++i) stage.tick();  // past the first loop
    for (auto _ : state) stage.tick();
    // Written out by hand: 10 groups of 1 + 99 clips. Change it together with the loop counts.
    state.counters["clips"] = 1000;
}
BENCHMARK(BM_TickThousandClips)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
