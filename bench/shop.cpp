// The salon shop on the same tick path as play, salon 3 with employees shown.
// BM_OpenShop: the shop built (as under the fade's cover), its first tick and
// its first software-rendered frame, with every delivery pending.
// BM_ShopTick/0 and /1: ticks of a shop with nothing pending and with every
// count-down running (ten stations, four employees, the reward period); each
// second of ticks lets every count-down fire once. The difference per tick is
// what the count-downs cost.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/DataGame.h"
#include "platform/Services.h"
#include "runtime/Fonts.h"
#include "runtime/Library.h"
#include "runtime/SdlRenderer.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"
#include "runtime/SteppedTimeSource.h"
#include "runtime/TimerScheduler.h"
#include "shell/Main.h"
#include "shell/ShellWindows.h"
#include "shop/Shop.h"
#include "shop/ShopWindows.h"
#include "ui/SoundGame.h"
#include "ui/UiClasses.h"

namespace {

namespace fs = std::filesystem;
using data::DataGame;

struct ShopBench {
    explicit ShopBench(bool pending) {
        std::string pattern = (fs::temp_directory_path() / "salon-shop-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        platform::Services::install(platform::Services::scripted(dir, 3));
        DataGame::reset();
        DataGame::LOAD();
        DataGame::setNum("stageBuka", 3);
        const std::int64_t far = platform::Services::get().clock->nowUtcMs() + 5 * 3600000LL;
        if (pending)
            for (int slot = 1; slot <= 14; ++slot)
                for (const char* key : {"saveTime1", "saveTime2", "saveTime3"}) DataGame::setNum(key, slot, far);
        // A reward period under way: its count-down runs too.
        DataGame::setNum("tanggalBuka", platform::Services::get().clock->nowUtcMs());
        static bool loaded = false;
        if (!loaded) {
            rt::Fonts::setAssetDir(SALON_ASSET_DIR);
            rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
            data::DataGame::loadRules(SALON_ASSET_DIR);
            loaded = true;
        }
        shell::registerShellClasses();
        ui::registerUiClasses();
        shop::registerShopClasses();
        ui::SoundGame::reset();
        ui::SoundGame::setAssetDir(std::string(SALON_ASSET_DIR) + "/sounds");
        time = std::make_shared<rt::SteppedTimeSource>();
        rt::TimerScheduler::instance().setTimeSource(time);
        stage = std::make_shared<rt::Stage>();
        rt::TimerScheduler::instance().installOn(*stage);
        rt::SoundMixer::install(*stage, true);
        root = std::make_shared<shell::Main>();
        stage->addChild(root);
        shop::installRewardCheck(*root);
        root->start("");
        root->state = shell::Main::STATE_GAME;
        root->windowKe = "Shop3";
        DataGame::stageNow = 3;
    }
    ~ShopBench() {
        root->KillWindow("Shop3");
        stage->removeChildren();
        rt::SoundMixer::uninstall();
        rt::TimerScheduler::instance().setTimeSource(nullptr);
        platform::Services::uninstall();
        DataGame::reset();
        fs::remove_all(dir);
    }
    void open() { root->ShowWindow("Shop3"); }
    void tick() {
        time->advanceFrame(20);
        stage->tick();
    }

    std::string dir;
    std::shared_ptr<rt::SteppedTimeSource> time;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<shell::Main> root;
};

void BM_OpenShop(benchmark::State& state) {
    ShopBench bench(true);
    rt::SdlRenderer renderer(rt::Stage::kWidth, rt::Stage::kHeight);
    for (auto _ : state) {
        bench.open();
        bench.tick();
        renderer.renderStage(*bench.stage, {}, 0xFFFFFF);
        renderer.finish();
        state.PauseTiming();
        bench.root->KillWindow("Shop3");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenShop)->Unit(benchmark::kMillisecond);

void BM_ShopTick(benchmark::State& state) {
    ShopBench bench(state.range(0) != 0);
    bench.open();
    for (int i = 0; i < 40; ++i) bench.tick();  // past the opening
    long long ticks = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) bench.tick();  // one second: every count-down fires once
        ticks += 20;
    }
    auto* s = shop::Shop::GetInstance();
    int running = s && s->CDReward ? 1 : 0;
    if (s) {
        for (const auto& c : s->cd) running += c ? 1 : 0;
        for (const auto& c : s->cdClerk) running += c ? 1 : 0;
    }
    state.counters["count_downs"] = running;
    // Seconds per tick.
    state.counters["per_tick"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShopTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
