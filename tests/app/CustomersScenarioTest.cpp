// A whole day of each salon with no player: customers come in, wait, walk
// out, and the day ends with the salon empty; a seed gives the same customers
// again.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/SalonProcess.h"

namespace {

using salontest::runSalon;

// Long enough for the longest day and its last customers' patience.
std::vector<std::string> wholeDay(int salon = 1, int day = 2) {
    std::vector<std::string> script = {R"({"cmd":"show","window":"GameStep3","stage":)" + std::to_string(salon) +
                                       R"(,"level":)" + std::to_string(day) + "}"};
    for (int i = 0; i < 80; ++i) {
        script.push_back(R"({"cmd":"step","frames":100})");
        script.push_back(R"({"cmd":"customers"})");
    }
    script.push_back(R"({"cmd":"inspect","path":"GameStep3"})");
    script.push_back(R"({"cmd":"game"})");
    return script;
}

// One case: the salon and day to show, and the customer classes allowed to appear in it.
struct UnattendedDay {
    int salon, day;
    std::vector<std::string> classes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it when a test
// fails.
void PrintTo(const UnattendedDay& d, std::ostream* os) { *os << "salon " << d.salon << " day " << d.day; }

class CustomersScenario : public ::testing::TestWithParam<UnattendedDay> {};

TEST_P(CustomersScenario, AnUnattendedDayLosesEveryCustomerAndEndsEmpty) {
    const UnattendedDay& d = GetParam();
    const auto script = wholeDay(d.salon, d.day);
    auto run = runSalon(script, "customers-day" + std::to_string(d.salon), "--seed 11", false);
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    size_t most = 0;
    // Visits just the customers replies: with 163 lines the last index is 160, which leaves out
    // inspect and game.
    for (size_t i = 2; i + 2 < script.size(); i += 2) {
        auto reply = run.reply(i);
        ASSERT_TRUE(reply.value("ok", false)) << run.lines[i];
        const auto& list = reply["customers"];
        // The largest number present at one sample, taken every 100 frames; a peak between two
        // samples goes unseen.
        most = std::max(most, list.size());
        for (const auto& c : list) {
            EXPECT_NE(std::find(d.classes.begin(), d.classes.end(), c["class"]), d.classes.end()) << c["class"];
            // The path must carry the customer's own index: indexCust 3 has to be found at
            // GameStep3/cust3.
            EXPECT_EQ(c["path"], "GameStep3/cust" + std::to_string(c["fields"]["indexCust"].get<int>()));
            EXPECT_TRUE(c["fields"]["tunggu"].get<bool>());
        }
    }
    EXPECT_GE(most, 2u) << "both owned chairs are taken during the day";
    // Counted from the end of the script: inspect is second to last, game is last, and the final
    // customers list, read below, is third to last.
    auto day = run.reply(script.size() - 2)["fields"];
    auto game = run.reply(script.size() - 1);
    EXPECT_EQ(day["counterTime"], 0);
    EXPECT_TRUE(day["bolEndOfDay"].get<bool>());
    EXPECT_TRUE(day["arrPanjangCustomer"].empty());
    EXPECT_EQ(day["kursiTunggu"], nlohmann::json::array({0, 0, 0, 0}));
    EXPECT_TRUE(run.reply(script.size() - 3)["customers"].empty());
    EXPECT_FALSE(day["arrCustomer"].empty());
    // Nothing earned: the lose window is up and has cleared the counters.
    EXPECT_FALSE(day["windowLose"].is_null());
    EXPECT_EQ(game["DataGame"]["lost"], 0);
    EXPECT_EQ(game["DataGame"]["served"], 0);
}

// The suffix is built from the salon alone, giving Salon1 to Salon3. Test names must be unique, so
// a second day of the same salon would need the day in its name too.
INSTANTIATE_TEST_SUITE_P(EverySalon, CustomersScenario,
                         ::testing::Values(UnattendedDay{1, 2, {"LEVEL1CUSTOMER"}},
                                           UnattendedDay{2, 7, {"LEVEL2CUSTOMER", "LEVEL2CUSTOMERCOWOK"}},
                                           UnattendedDay{3, 4, {"LEVEL3CUSTOMER", "LEVEL3CUSTOMERCOWOK"}}),
                         [](const auto& info) { return "Salon" + std::to_string(info.param.salon); });

TEST(CustomersSeed, TheSameSeedBringsTheSameCustomers) {
    const auto script = wholeDay();
    auto first = runSalon(script, "customers-seed-a", "--seed 23", false);
    auto second = runSalon(script, "customers-seed-b", "--seed 23", false);
    // The size check on the first run keeps two runs that both broke off early from passing as
    // equal. The comparison then covers the full text of every reply.
    ASSERT_EQ(first.lines.size(), script.size()) << first.err;
    EXPECT_EQ(first.lines, second.lines);
}

}  // namespace
