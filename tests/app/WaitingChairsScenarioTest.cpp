// Every customer on a waiting chair can be picked up by the protocol's drag,
// in every salon: nothing of the salon's drawing (the staff-room sign, the
// furniture) may take the press meant for a waiting customer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/SalonProcess.h"

namespace {

using salontest::runSalon;

TEST(WaitingChairsScenario, TheCustomerOnEachWaitingChairOfEachSalonCanBeDragged) {
    for (int salon = 1; salon <= 3; ++salon) {
        SCOPED_TRACE("salon " + std::to_string(salon));
        const std::string name = "waiting-chairs-" + std::to_string(salon);
        auto data = salontest::scratchDir(name) / "data";
        std::filesystem::create_directories(data);
        // All four chairs owned and the staff hired, so the staff-room sign is in use.
        std::ofstream(data / "WenaSalonSO.json")
            << R"({"stageBuka":3,"levelBuka":1,"equipKursi":[true,true,true,true],)"
               R"("clerk":[true,true,true,true,true]})";
        std::vector<std::string> script = {
            R"({"cmd":"show","window":"GameStep3","stage":)" + std::to_string(salon) + R"(,"level":6})",
            R"({"cmd":"step","frames":1000})",
            R"({"cmd":"customers"})",
        };
        // The first four to come in sit on chairs 0 to 3; each is picked up
        // and dropped on the floor, from where it goes back to its chair.
        for (int c = 0; c < 4; ++c) {
            script.push_back(R"({"cmd":"drag","from":"GameStep3/cust)" + std::to_string(c) + R"(","to":[400,470]})");
            script.push_back(R"({"cmd":"step","frames":40})");
        }
        auto run = runSalon(script, name, "--seed 3", false);
        ASSERT_EQ(run.lines.size(), script.size()) << run.err;
        std::vector<std::string> seated;
        const auto customers = run.reply(2)["customers"];
        for (const auto& c : customers) {
            const std::string where = c["fields"].value("tempatCust", "");
            if (where.rfind("tunggu", 0) == 0) seated.push_back(where);
        }
        std::sort(seated.begin(), seated.end());
        ASSERT_EQ(seated, (std::vector<std::string>{"tunggu0", "tunggu1", "tunggu2", "tunggu3"}));
        for (size_t i = 3; i < script.size(); i += 2) EXPECT_TRUE(run.reply(i).value("ok", false)) << run.lines[i];
    }
}

}  // namespace
