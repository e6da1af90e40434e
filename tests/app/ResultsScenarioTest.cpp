// A salon-1 day played through the protocol with no customer served: the
// pause and its leave-day warning are opened and closed again, the day runs
// out and ends in the lose window, and try again leads to the day map with
// nothing stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SalonProcess.h"

namespace {

using salontest::runSalon;

TEST(ResultsScenario, AnUnservedDayIsLostAndTryAgainLeavesForTheMapStoringNothing) {
    const auto shot = (salontest::scratchDir("results-shot") / "lose.png").string();
    const std::vector<std::string> script = {
        R"({"cmd":"show","window":"GameStep3","stage":1,"level":1})",
        R"({"cmd":"record","stored":true})",
        R"({"cmd":"step","frames":100})",
        R"({"cmd":"tap","path":"GameStep3/bPause"})",
        R"({"cmd":"step","frames":10})",
        R"({"cmd":"tap","path":"GameStep3/PauseScreen/oPanel/bBacktoMap"})",
        R"({"cmd":"step","frames":10})",
        R"({"cmd":"inspect","path":"GameStep3"})",  // 7: the warning over the pause
        R"({"cmd":"tap","path":"GameStep3/winWarning/bNoWarning"})",
        R"({"cmd":"tap","path":"GameStep3/PauseScreen/oPanel/bResumeGame"})",
        R"({"cmd":"step","frames":10})",
        R"({"cmd":"game"})",  // 11: playing again
        R"({"cmd":"step","frames":3000})",
        R"({"cmd":"inspect","path":"GameStep3"})",  // 13: the lose window
        R"({"cmd":"screenshot","file":")" + shot + R"("})",
        R"({"cmd":"tap","path":"GameStep3/bPause"})",  // 15: no pause over the result
        R"({"cmd":"inspect","path":"GameStep3"})",
        R"({"cmd":"tap","path":"GameStep3/windowLose/bTryAgain"})",
        R"({"cmd":"game"})",  // 18: fading to the map
        R"({"cmd":"step","frames":30})",
        R"({"cmd":"game"})",  // 20
        R"({"cmd":"record","stored":true})",
    };
    auto run = runSalon(script, "results-lose", "--seed 5", false);
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    for (size_t i = 0; i < script.size(); ++i) {
        if (i == 15) continue;
        EXPECT_TRUE(run.reply(i).value("ok", false)) << script[i] << " -> " << run.lines[i];
    }

    auto warned = run.reply(7)["fields"];
    EXPECT_EQ(warned["winWarning"], "GameStep3/winWarning");
    EXPECT_EQ(warned["PauseScreen"], "GameStep3/PauseScreen");
    EXPECT_EQ(run.reply(11)["state"], 1);

    auto ended = run.reply(13)["fields"];
    EXPECT_TRUE(ended["bolEndOfDay"].get<bool>());
    EXPECT_EQ(ended["windowLose"], "GameStep3/windowLose");
    EXPECT_TRUE(ended["windowWin"].is_null());
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(run.reply(16)["fields"]["PauseScreen"].is_null());

    EXPECT_EQ(run.reply(18)["state"], 4);
    EXPECT_EQ(run.reply(18)["windowKe"], "Task");
    auto after = run.reply(20);
    EXPECT_EQ(after["windowDari"], "GameStep3");
    EXPECT_EQ(after["windows"], nlohmann::json::array({"windowTask"})) << "the salon day is gone, the map shows";
    EXPECT_EQ(after["DataGame"]["lost"], 0);
    EXPECT_EQ(after["DataGame"]["served"], 0);
    EXPECT_EQ(run.reply(21)["record"], run.reply(1)["record"]) << "a lost day stores nothing";
}

}  // namespace
