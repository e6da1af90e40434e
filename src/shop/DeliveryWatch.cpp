/*
 * Polls the saved end times once a second and completes the deliveries that are due. One timer
 * serves the whole process: start creates it, stop destroys it, and check does the work and can
 * also be called directly.
 */
#include "shop/DeliveryWatch.h"

#include <memory>

#include "data/DataGame.h"
#include "platform/Services.h"
#include "runtime/Timer.h"
#include "shop/Deliveries.h"

namespace shop {

namespace {
std::unique_ptr<rt::Timer> ticker;
}

void DeliveryWatch::start() {
    if (ticker) return;
    ticker = std::make_unique<rt::Timer>(1000);
    ticker->addEventListener(rt::Timer::TIMER, [](rt::Event&) { check(); });
    ticker->start();
}

void DeliveryWatch::stop() { ticker.reset(); }

bool DeliveryWatch::running() { return ticker != nullptr; }

void DeliveryWatch::check() {
    if (!platform::Services::installed()) return;
    const platform::Clock& clock = *platform::Services::get().clock;
    const std::int64_t now = clock.localMs(clock.nowUtcMs());
    const int salon = data::DataGame::stageNow >= 1 && data::DataGame::stageNow <= 3 ? data::DataGame::stageNow : 1;
    for (int slot = 1; slot <= 14; ++slot) {
        const std::int64_t end = Deliveries::endOf(slot, salon);
        // Less than a second left counts as due: 999 ms completes now, 1000 ms waits for a later
        // check.
        if (end != 0 && clock.localMs(end) - now < 1000) Deliveries::complete(slot);
    }
}

}  // namespace shop
