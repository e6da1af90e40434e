// A busy salon-3 day on the same tick path as play: every station and chair
// owned, every employee hired, the clock running and customers arriving.
// Reports logic ticks per second with rendering off, the software render time
// of one busy frame, and the peak memory of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

#include "actors/Customer.h"
#include "HeadlessGame.h"
#include "data/DataGame.h"
#include "day/screen/GameStep3.h"
#include "runtime/Library.h"
#include "runtime/SdlRenderer.h"
#include "runtime/Stage.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"

namespace {

using data::DataGame;

struct BusyDay {
    BusyDay()
        : game([] {
              for (int s = 1; s <= 10; ++s) {
                  DataGame::setFlag("equip", s, true);
                  for (int salon = 1; salon <= 3; ++salon) DataGame::setNum("upgrade" + std::to_string(salon), s, 3);
              }
              for (int k = 0; k <= 3; ++k) DataGame::setFlag("equipKursi", k, true);
              for (int e = 1; e <= 4; ++e) DataGame::setFlag("clerk", e, true);
          }),
          stage(game.stage),
          root(game.root) {
        DataGame::stageNow = 3;
        DataGame::levelNow = 15;
        screen = std::dynamic_pointer_cast<day::GameStep3>(shell::WindowRegistry::instance().create("GameStep3"));
        root->addChild(screen);
    }
    ~BusyDay() {
        root->removeChild(screen.get());
        screen.reset();
    }
    bool over() const { return screen->dayEnded(); }

    bench::HeadlessGame game;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<shell::Main> root;
    std::shared_ptr<day::GameStep3> screen;
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kB on Linux
}

void BM_WholeSalon3DayTicks(benchmark::State& state) {
    long long ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto day = std::make_unique<BusyDay>();
        state.ResumeTiming();
        for (int i = 0; i < 20000 && !day->over(); ++i) {
            day->stage->tick();
            ++ticks;
        }
        state.PauseTiming();
        day.reset();
        state.ResumeTiming();
    }
    state.counters["ticks_per_second"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    state.counters["ticks_per_day"] = double(ticks) / double(state.iterations());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WholeSalon3DayTicks)->Unit(benchmark::kMillisecond)->Iterations(3);

// Plays like a quick player: every waiting customer is put on a free station
// of the kind it asks for and tapped for the owner, so stations are busy,
// hearts and balloons show and the owner walks.
void serveWaiting(day::GameStep3& screen) {
    auto waiting = screen.arrCustomerKursiTunggu();
    for (const auto& object : waiting) {
        auto* c = dynamic_cast<actors::Customer*>(object.get());
        auto* balloon = c ? dynamic_cast<rt::MovieClip*>(c->getChildByName("oBalon").get()) : nullptr;
        if (!balloon || !balloon->visible() || !c->draggable) continue;
        for (int p = 1; p <= 10; ++p) {
            auto station = screen.getChildByName("oStation" + std::to_string(p));
            if (!station || !station->visible() || screen.stations().taken(p)) continue;
            if (day::GameStep3::requestLabel(p) != balloon->currentLabel()) continue;
            const rt::Rectangle b = station->getBounds(&screen);
            c->setPosition(b.x + b.width / 2, b.y + b.height / 2 + 40);
            if (!screen.placeCustomer(object)) continue;
            screen.cekTempat(*c);
            c->tappable = true;
            screen.onClickCustomer(object);
            break;
        }
    }
}

void BM_BusySalon3FrameSoftwareRender(benchmark::State& state) {
    BusyDay day;
    // Customers in and served for a while, chairs full.
    for (int i = 0; i < 1500; ++i) {
        day.stage->tick();
        if (i % 10 == 0) serveWaiting(*day.screen);
    }
    int busy = 0;
    for (int p = 1; p <= 10; ++p) busy += day.screen->stations().taken(p) ? 1 : 0;
    rt::SdlRenderer renderer(rt::Stage::kWidth, rt::Stage::kHeight);
    for (auto _ : state) {
        renderer.renderStage(*day.stage, {}, 0xFFFFFF);
        renderer.finish();
    }
    state.counters["customers"] = double(day.screen->arrivals().inside());
    state.counters["stations_busy"] = busy;
    state.counters["box_open"] = day.screen->oBox && day.screen->oBox->visible() ? 1 : 0;
}
BENCHMARK(BM_BusySalon3FrameSoftwareRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
