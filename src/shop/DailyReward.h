#pragma once
// The daily gem: one gem for each 24-hour period counted from the player's
// first shop visit, however many periods passed while the game was closed.
// The shop asks for the period when it is built, a count-down (slot 20) to
// its end tells when it has passed, and the reward pop-up shows it on the
// shop. The gem is stored together with the move of the period it pays for,
// so a game killed before the pop-up neither loses the gem nor pays twice.
#include <cstdint>

namespace shop {

class DailyReward {
public:
    DailyReward() = delete;

    static constexpr int jumlahJamRewad = 24;  // hours in a reward period
    static constexpr std::int64_t kPeriodMs = std::int64_t(jumlahJamRewad) * 3600000;
    // A period start further ahead of the clock than this is a clock error.
    static constexpr std::int64_t kClockErrorMs = 24 * 3600000LL;

    // The shop is built: the first visit ever starts the first period and
    // grants its gem; a period start more than a day ahead of the clock (a
    // visit with the clock in the future) starts the period again now, with
    // no gem. Returns the end of the current period, the target of
    // the shop's reward count-down.
    static std::int64_t onShopBuilt();
    // The count-down reached the period's end: the period start moves on by
    // whole periods and one gem is granted. Returns the new period's end.
    static std::int64_t onPeriodEnded();

private:
    // One gem onto the balance with the period start, stored; the pop-up is due.
    static void grant(std::int64_t periodStart);
};

}  // namespace shop
