// A customer dragged from its chair to the wash station with the protocol's
// drag, tapped for the owner, washed and billed, and then asking for a cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SalonProcess.h"

namespace {

using salontest::runSalon;

// Follows a single customer through one service. The script's steps are tuned to this seed and
// stage: 150 frames for the customer to come in and ask, 41 up to the middle of the wash, 60 more
// until it is over.
TEST(ServingScenario, ADraggedCustomerIsWashedByTheOwnerAndBilled) {
    const std::string shot = (salontest::scratchDir("serving-shot") / "wash.png").string();
    const std::vector<std::string> script = {
        R"({"cmd":"show","window":"GameStep3","stage":1,"level":1})",
        R"({"cmd":"step","frames":150})",
        R"({"cmd":"get","path":"GameStep3/cust0/oBalon","props":["currentLabel"]})",
        R"({"cmd":"drag","from":"GameStep3/cust0","to":"GameStep3/oStation1"})",
        R"({"cmd":"inspect","path":"GameStep3/cust0"})",
        R"({"cmd":"step","frames":1})",
        R"({"cmd":"tap","path":"GameStep3/cust0"})",
        R"({"cmd":"step","frames":40})",
        R"({"cmd":"get","path":"GameStep3/cust0","props":["currentLabel"]})",
        R"({"cmd":"inspect","path":"GameStep3"})",
        R"({"cmd":"screenshot","file":")" + shot + R"("})",
        R"({"cmd":"step","frames":60})",
        R"({"cmd":"inspect","path":"GameStep3/cust0"})",
        R"({"cmd":"get","path":"GameStep3/cust0/oBalon","props":["currentLabel","visible"]})",
    };
    auto run = runSalon(script, "serving-wash", "--seed 1", false);
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    // Each command builds on the one before, so the first refusal ends the test.
    for (size_t i = 0; i < script.size(); ++i) ASSERT_TRUE(run.reply(i).value("ok", false)) << run.lines[i];
    // Checks the premise of the drag: the customer must be asking for a bath, as the script takes
    // it to a wash station whatever the balloon says.
    ASSERT_EQ(run.reply(2)["values"]["currentLabel"], "Bath");
    auto placed = run.reply(4)["fields"];
    // Read before any further step, so the drop alone has assigned the station and ended the
    // waiting.
    EXPECT_EQ(placed["tempatCust"], "Bath1");
    EXPECT_FALSE(placed["tunggu"].get<bool>());
    EXPECT_EQ(run.reply(8)["values"]["currentLabel"], "keramas on");
    auto day = run.reply(9)["fields"];
    EXPECT_EQ(day["arrUrutanCust"], nlohmann::json::array({1}));
    EXPECT_EQ(day["arrStation"][1], 1);
    EXPECT_EQ(day["bolAnimasiJalan"][0], 1);
    EXPECT_EQ(day["modulusAnim"][0], 70);
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
    auto washed = run.reply(12)["fields"];
    // The service has added 20, and the customer is idle, draggable and no longer marked as
    // clicked, ready to be taken to the next station.
    EXPECT_EQ(washed["jumKasir"], 20);
    EXPECT_TRUE(washed["idle"].get<bool>());
    EXPECT_TRUE(washed["draggable"].get<bool>());
    EXPECT_FALSE(washed["bolClicked"].get<bool>());
    EXPECT_EQ(run.reply(13)["values"]["currentLabel"], "Cut");
    EXPECT_TRUE(run.reply(13)["values"]["visible"].get<bool>());
}

}  // namespace
