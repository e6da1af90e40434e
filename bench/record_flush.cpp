// A flush of a 10 kB saved record: synced temporary file, swapped backup,
// rename, folder sync. Target: under 5 ms.
//
// The record goes under $SALON_BENCH_DIR, or the build folder: /tmp is a
// memory file system on many machines, where the syncs touch no disk. The
// label names the folder measured.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "runtime/SharedObject.h"

namespace {

// Builds a record of mixed arrays and strings, then pads it. The loop dumps the record before each
// pass and stops at the first size of 10240 bytes or more, so it overshoots by less than one entry
// of about 110 bytes.
nlohmann::json tenKilobyteRecord() {
    nlohmann::json j = nlohmann::json::object();
    j["expert"] = std::vector<int>(46, 31);
    j["moneyLvl"] = std::vector<int>(46, 123456);
    j["totalUang"] = 987654;
    j["upClerk"] = std::vector<std::string>(5, "placeIM");
    for (int i = 1; i <= 3; ++i) {
        j["saveTime" + std::to_string(i)] = std::vector<std::int64_t>(15, 1767225600000);
        j["upgrade" + std::to_string(i)] = std::vector<int>(11, 2);
    }
    for (int i = 0; j.dump().size() < 10240; ++i) j["pad" + std::to_string(i)] = std::string(100, 'x');
    return j;
}

void BM_RecordFlush(benchmark::State& state) {
    const char* base = std::getenv("SALON_BENCH_DIR");
    std::string tmpl = std::string(base && *base ? base : SALON_BUILD_DIR) + "/salon-bench-XXXXXX";
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError(("cannot make a folder like " + tmpl).c_str());
        return;
    }
    const std::string dir = tmpl;
    state.SetLabel(dir);
    rt::SharedObject::setDataDir(dir);
    rt::SharedObject so("WenaSalonSO");
    so.data = tenKilobyteRecord();
    state.counters["bytes"] = double(so.data.dump().size());
    int n = 0;
    for (auto _ : state) {
        so.data["totalGem"] = ++n;
        if (!so.flush()) state.SkipWithError(so.lastError().c_str());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecordFlush)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
