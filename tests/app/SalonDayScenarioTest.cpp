// The salon day through the automation protocol: every salon opens by the
// show command, and the plain start and --day open a day through the fade.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SalonProcess.h"

namespace {

namespace fs = std::filesystem;
using salontest::runSalon;

// Each salon takes five commands in the script, and the checks find its replies again by that
// stride. Changing the number of commands in the loop means changing the 5 and the offsets below
// as well.
TEST(SalonDayScenario, ShowOpensEverySalonAndDrawsIt) {
    auto dir = salontest::scratchDir("day-shots");
    std::vector<std::string> script;
    for (int s = 1; s <= 3; ++s) {
        script.push_back(R"({"cmd":"show","window":"GameStep3","stage":)" + std::to_string(s) + R"(,"level":9})");
        script.push_back(R"({"cmd":"step","frames":5})");
        script.push_back(R"({"cmd":"screenshot","file":")" + (dir / ("salon" + std::to_string(s) + ".png")).string() +
                         R"("})");
        script.push_back(R"({"cmd":"inspect","path":"GameStep3"})");
        script.push_back(R"({"cmd":"get","path":"GameStep3/tDay","props":["text"]})");
    }
    auto run = runSalon(script, "day-shots", "", false);
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    for (int s = 1; s <= 3; ++s) {
        // For salon 2 this is 5: replies 5 to 9 are its show, step, screenshot, inspect and get,
        // so the fields are in reply 8 and the day's text in reply 9.
        const size_t at = size_t(s - 1) * 5;
        for (size_t i = at; i < at + 5; ++i) EXPECT_TRUE(run.reply(i).value("ok", false)) << run.lines[i];
        auto fields = run.reply(at + 3)["fields"];
        EXPECT_EQ(fields["stage"], s);
        EXPECT_EQ(fields["level"], 9);
        // Level 9 is shown with a leading zero, which a two-digit level would not reveal.
        EXPECT_EQ(run.reply(at + 4)["values"]["text"], "09");
        // A flat picture compresses to very little as PNG, so the size is a cheap sign that the
        // salon was drawn.
        EXPECT_GT(fs::file_size(dir / ("salon" + std::to_string(s) + ".png")), 10000u);
    }
}

TEST(SalonDayScenario, ThePlainStartLeadsThroughMenuMapAndTutorialAndTheDayOptionOpensADay) {
    // The 40 frames let the fade finish before the state is read; the inspect needs GameStep3 to
    // be there already.
    const std::vector<std::string> script = {R"({"cmd":"step","frames":40})", R"({"cmd":"game"})",
                                             R"({"cmd":"inspect","path":"GameStep3"})"};
    // The option reads as stage, then level: 2-5 must give stage 2 and level 5. The last argument
    // turns the showcase off, so the game takes its own start.
    auto day = runSalon(script, "day-start", "--day 2-5", false);
    ASSERT_EQ(day.lines.size(), 3u) << day.err;
    EXPECT_EQ(day.reply(1)["windowKe"], "GameStep3");
    EXPECT_EQ(day.reply(1)["state"], 1);  // playing
    EXPECT_EQ(day.reply(2)["fields"]["stage"], 2);
    EXPECT_EQ(day.reply(2)["fields"]["level"], 5);

    // Without --day the start-up screen comes first, then the menu and the
    // map; on a fresh record its start button opens the tutorial, whose skip
    // goes straight into day 1.
    auto start = runSalon({R"({"cmd":"step","frames":200})", R"({"cmd":"tap","path":"Preloader/bPlay"})",
                           R"({"cmd":"step","frames":40})", R"({"cmd":"game"})",
                           R"({"cmd":"tap","path":"MainMenu/bPlay"})", R"({"cmd":"step","frames":40})",
                           R"({"cmd":"game"})", R"({"cmd":"tap","path":"Task/bStart"})",
                           R"({"cmd":"step","frames":40})", R"({"cmd":"game"})",
                           R"({"cmd":"tap","path":"Tutorial/bSkip"})", R"({"cmd":"step","frames":40})",
                           R"({"cmd":"inspect","path":"GameStep3"})"},
                          "full-start", "", false);
    ASSERT_EQ(start.lines.size(), 13u) << start.err;
    // Comparing the whole array also proves that the window before has gone. The tap on the
    // preloader (reply 1) has no check of its own, but without it the menu would not be alone
    // here.
    EXPECT_EQ(start.reply(3)["windows"], nlohmann::json::array({"windowMainMenu"}));
    // A tap succeeds only if its path exists and nothing covers it, so each of these checks also
    // shows that the fade no longer blocks the button.
    EXPECT_TRUE(start.reply(4).value("ok", false)) << start.lines[4];
    EXPECT_EQ(start.reply(6)["windows"], nlohmann::json::array({"windowTask"}));
    EXPECT_TRUE(start.reply(7).value("ok", false)) << start.lines[7];
    EXPECT_EQ(start.reply(9)["windows"], nlohmann::json::array({"windowTutorial"}));
    EXPECT_TRUE(start.reply(10).value("ok", false)) << start.lines[10];
    EXPECT_EQ(start.reply(12)["fields"]["stage"], 1);
    EXPECT_EQ(start.reply(12)["fields"]["level"], 1);
}

TEST(SalonDayScenario, PauseButtonStopsTheDayUnderThePauseWindow) {
    // The day is inspected twice, right after the tap (2) and ten frames later (4), so that the
    // two counters can be compared. The tap needs no step to take effect: the pause window is
    // already there in reply 2.
    const std::vector<std::string> script = {
        R"({"cmd":"show","window":"GameStep3","stage":1,"level":2})",
        R"({"cmd":"tap","path":"GameStep3/bPause"})",
        R"({"cmd":"inspect","path":"GameStep3"})",
        R"({"cmd":"step","frames":10})",
        R"({"cmd":"inspect","path":"GameStep3"})",
        R"({"cmd":"game"})",
        // The resume button closes the window, and the day goes on.
        R"({"cmd":"tap","path":"GameStep3/PauseScreen/oPanel/bResumeGame"})",
        R"({"cmd":"step","frames":8})",
        R"({"cmd":"game"})",
        R"({"cmd":"inspect","path":"GameStep3"})"};
    auto run = runSalon(script, "day-pause", "", false);
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    // Without the pause window the later replies would say nothing about pausing, so a failed tap
    // ends the test.
    ASSERT_TRUE(run.reply(1).value("ok", false)) << run.lines[1];
    EXPECT_FALSE(run.reply(2)["fields"]["PauseScreen"].is_null());
    EXPECT_EQ(run.reply(4)["fields"]["counterTime"], run.reply(2)["fields"]["counterTime"]);  // stands still
    EXPECT_EQ(run.reply(5)["state"], 3);  // paused
    ASSERT_TRUE(run.reply(6).value("ok", false)) << run.lines[6];
    EXPECT_EQ(run.reply(8)["state"], 1);  // playing again
    // Resuming must clear the field as well as restart the day; eight frames are enough for both.
    EXPECT_TRUE(run.reply(9)["fields"]["PauseScreen"].is_null());
}

}  // namespace
