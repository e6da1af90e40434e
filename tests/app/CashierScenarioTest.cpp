// The cashier desk through the protocol: a tap reaches the desk, the day's
// inspect shows the cashier's fields, and an empty queue gives no order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SalonProcess.h"

namespace {

using salontest::runSalon;

TEST(CashierScenario, ATapOnTheDeskWithNobodyToPayGivesNoOrder) {
    const std::vector<std::string> script = {
        R"({"cmd":"show","window":"GameStep3","stage":1,"level":1})",
        R"({"cmd":"step","frames":100})",
        R"({"cmd":"tap","path":"GameStep3/oKasir"})",
        R"({"cmd":"step","frames":1})",
        R"({"cmd":"inspect","path":"GameStep3"})",
    };
    auto run = runSalon(script, "cashier-desk", "--seed 1", false);
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    for (size_t i = 0; i < script.size(); ++i) ASSERT_TRUE(run.reply(i).value("ok", false)) << run.lines[i];
    auto day = run.reply(4)["fields"];
    EXPECT_EQ(day["arrUrutanCust"], nlohmann::json::array());
    EXPECT_EQ(day["arrAntrian"], nlohmann::json::array());
    EXPECT_EQ(day["jumAntrian"], 0);
    EXPECT_EQ(day["jumUang"], 0);
    EXPECT_EQ(day["bolAnimHilangCustomer"], false);
    EXPECT_EQ(day["arrCongratz"], nlohmann::json::array());
}

}  // namespace
