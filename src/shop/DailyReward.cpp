#include "shop/DailyReward.h"

#include "data/Actions.h"
#include "data/DataGame.h"
#include "platform/Services.h"

namespace shop {

using data::DataGame;

namespace {

std::int64_t now() { return platform::Services::installed() ? platform::Services::get().clock->nowUtcMs() : 0; }

}  // namespace

std::int64_t DailyReward::onShopBuilt() {
    const std::int64_t start = DataGame::num("tanggalBuka");
    if (start == 0 && now() > 0) {
        grant(now());
    } else if (now() > 0 && start - now() > kClockErrorMs) {
        // Stored while the device's clock was far ahead: counting to that date
        // would hold the gem back until then. The period starts again now,
        // without a gem of its own.
        DataGame::setNum("tanggalBuka", now());
        DataGame::store();
    }
    return DataGame::num("tanggalBuka") + kPeriodMs;
}

std::int64_t DailyReward::onPeriodEnded() {
    const std::int64_t start = DataGame::num("tanggalBuka");
    const std::int64_t periods = (now() - start) / kPeriodMs;
    // The count-down runs on the local clock: after a change of the UTC
    // offset it can end before a whole period of real time has passed. Then
    // nothing is due yet; granting would repeat on every tick to the same end.
    if (periods < 1) return start + kPeriodMs;
    grant(start + periods * kPeriodMs);
    return DataGame::num("tanggalBuka") + kPeriodMs;
}

void DailyReward::grant(std::int64_t periodStart) {
    // The period's start is stored with the gem.
    DataGame::setNum("tanggalBuka", periodStart);
    data::Actions::grantGems(1);
    DataGame::isTodayReward = true;
}

}  // namespace shop
