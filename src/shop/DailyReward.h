#pragma once
// The daily gem: one gem for each 24-hour period counted from the player's
// first shop visit, however many periods passed while the game was closed.
// The shop asks for the period when it is built, a count-down (slot 20) to
// its end tells when it has passed, and the reward is granted on the shop.
#include <cstdint>

namespace shop {

class DailyReward {
public:
    DailyReward() = delete;

    static constexpr int jumlahJamRewad = 24;  // hours in a reward period
    static constexpr std::int64_t kPeriodMs = std::int64_t(jumlahJamRewad) * 3600000;

    // The shop is built: the first visit ever starts the first period and a
    // reward is due at once. Returns the end of the current period, the
    // target of the shop's reward count-down.
    static std::int64_t onShopBuilt();
    // The count-down reached the period's end: the period start moves on by
    // whole periods and one reward falls due. Returns the new period's end.
    static std::int64_t onPeriodEnded();
    // One gem onto the balance, stored.
    static void grant();
};

}  // namespace shop
