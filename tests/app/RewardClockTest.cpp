// The daily gem through the real program when the device's clock was wrong
// for one visit: a shop seen in 2100 must not hold the gem back until then.
#include <gtest/gtest.h>

#include "app/SalonProcess.h"

namespace {

using nlohmann::json;

constexpr std::int64_t kDay = 24 * 3600000LL;
constexpr std::int64_t kPresent = 1767225600000;  // 2026-01-01
constexpr std::int64_t kFuture = 4102444800000;   // 2100-01-01

TEST(RewardClock, AVisitWithTheClockInTheFutureDoesNotLockTheGemAway) {
    const std::string shop = R"({"cmd":"show","window":"Shop1","stage":1,"level":2})";
    auto run = salontest::runSalon(
        {R"({"cmd":"clock","set_ms":)" + std::to_string(kPresent) + "}", shop, R"({"cmd":"step","frames":30})",
         R"({"cmd":"clock","set_ms":)" + std::to_string(kFuture) + "}", shop, R"({"cmd":"step","frames":120})",
         R"({"cmd":"clock","set_ms":)" + std::to_string(kPresent + 3600000) + "}", shop,
         R"({"cmd":"step","frames":30})", R"({"cmd":"record","stored":true})",
         R"({"cmd":"clock","advance_ms":)" + std::to_string(kDay + 1000) + "}", R"({"cmd":"step","frames":180})",
         R"({"cmd":"record","stored":true})"},
        "reward-clock", "", false);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 13u) << run.err;
    json back = run.reply(9)["record"];
    EXPECT_EQ(back["tanggalBuka"], kPresent + 3600000) << "the period starts again at the present";
    EXPECT_EQ(back["totalGem"], 2) << "the first visit's gem and the future's one, none for the restart";
    EXPECT_EQ(run.reply(12)["record"]["totalGem"], 3) << "a day later, the next gem";
}

}  // namespace
