// The options window as a player reaches it: from the main menu's gear and
// from the pause window's, its controls through taps, and what it set read
// back by the next run on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SalonProcess.h"

namespace {

using nlohmann::json;
using salontest::runSalon;

// Replies are numbered from 0 in the order of the commands, so i is the command's place in the
// script.
json fieldsOf(const salontest::SalonRun& run, size_t i) { return run.reply(i).at("fields"); }

}  // namespace

TEST(OptionsWindow, TapsChangeTheOptionsAndTheNextRunKeepsThem) {
    const std::string name = "options-window";
    // The taps below are steps from the starting values, so settings kept from an earlier test run
    // would shift the result. The folder is emptied once, here, and not between the two runs.
    std::filesystem::remove_all(salontest::scratchDir(name));
    auto first = runSalon({R"({"cmd":"show","window":"MainMenu"})",
                           R"({"cmd":"tap","path":"MainMenu/bOptions"})",
                           R"({"cmd":"step","frames":8})",
                           R"({"cmd":"tap","path":"Options/bMusicDown"})",
                           R"({"cmd":"tap","path":"Options/bMusicDown"})",
                           R"({"cmd":"tap","path":"Options/bEffectsDown"})",
                           R"({"cmd":"tap","path":"Options/bRememberMute"})",
                           R"({"cmd":"tap","path":"Options/bReducedMotion"})",
                           R"({"cmd":"tap","path":"Options/bHudScale"})",
                           R"({"cmd":"tap","path":"Options/bKeepProportions"})",
                           R"({"cmd":"inspect","path":"Options"})",
                           R"({"cmd":"get","path":"Options/tMusicVolume","props":["text"]})",
                           R"({"cmd":"tap","path":"Options/bCloseOptions"})",
                           R"({"cmd":"get","path":"Options","props":["name"]})"},
                          name, "", false);
    ASSERT_EQ(first.lines.size(), 14u) << first.err;
    // Two taps down on the music give 80 and one on the effects 90, ten a tap from 100. The
    // switches show one tap each, and fullScreen, which no tap touches, is listed to show that it
    // stays off.
    const json expected = {{"musicVolume", 80},   {"effectsVolume", 90},   {"rememberMute", true},
                           {"reducedMotion", true}, {"hudScale", 125},      {"fullScreen", false},
                           {"keepProportions", false}};
    json fields = fieldsOf(first, 10);
    for (auto& [key, value] : expected.items()) EXPECT_EQ(fields.at(key), value) << key;
    EXPECT_EQ(first.reply(11)["values"]["text"], "80 %");
    EXPECT_FALSE(first.reply(13)["ok"].get<bool>());  // closed

    // Nothing is changed in this run before the inspect, so the values can only come from what the
    // first run stored in the shared folder.
    auto second = runSalon({R"({"cmd":"show","window":"MainMenu"})",
                            R"({"cmd":"tap","path":"MainMenu/bOptions"})",
                            R"({"cmd":"inspect","path":"Options"})"},
                           name, "", false);
    ASSERT_EQ(second.lines.size(), 3u) << second.err;
    fields = fieldsOf(second, 2);
    for (auto& [key, value] : expected.items()) EXPECT_EQ(fields.at(key), value) << key;
}

TEST(OptionsWindow, OpensOverThePausedDayWhichStaysPaused) {
    // The time text is read 20 frames after the pause, then again once the options window has been
    // open for 60 more. Had the day run on beneath it, the two readings, replies 4 and 8, would be
    // free to differ.
    auto run = runSalon({R"({"cmd":"show","window":"GameStep3","stage":1,"level":2})",
                         R"({"cmd":"step","frames":80})",
                         R"({"cmd":"tap","path":"GameStep3/bPause"})",
                         R"({"cmd":"step","frames":20})",
                         R"({"cmd":"get","path":"GameStep3/tTime","props":["text"]})",
                         R"({"cmd":"tap","path":"GameStep3/PauseScreen/oPanel/bOptions"})",
                         R"({"cmd":"step","frames":60})",
                         R"({"cmd":"game"})",
                         R"({"cmd":"get","path":"GameStep3/tTime","props":["text"]})",
                         R"({"cmd":"tap","path":"Options/bCloseOptions"})",
                         R"({"cmd":"get","path":"GameStep3/PauseScreen","props":["currentFrame"]})"},
                        "options-pause", "", false);
    ASSERT_EQ(run.lines.size(), 11u) << run.err;
    EXPECT_EQ(run.reply(7)["state"], 3);  // STATE_PAUSED
    EXPECT_EQ(run.reply(4)["values"], run.reply(8)["values"]);
    EXPECT_EQ(run.reply(10)["values"]["currentFrame"], 7);  // the pause window at rest beneath
}

// Reduced motion only stills drawing: a day played by the same script, with
// the option off and on, answers every command the same but one, the day's
// effects layer, which draws nothing with the option on.
TEST(OptionsWindow, ReducedMotionLeavesEveryReplyOfAPlayedDayTheSame) {
    std::vector<std::string> script = {R"({"cmd":"show","window":"GameStep3","stage":1,"level":1})"};
    // Each round adds five commands, so the script has 1 + 40 * 5 + 2 = 203. No reply is required
    // to be ok: a drag or tap that finds no customer is as good a comparison, so long as both runs
    // answer it alike.
    for (int i = 0; i < 40; ++i) {
        script.push_back(R"({"cmd":"step","frames":25})");
        script.push_back(R"({"cmd":"customers"})");
        // The first waiting customer goes to the wash, then is tapped for service.
        script.push_back(R"({"cmd":"drag","from":"GameStep3/cust0","to":"GameStep3/oStation1","steps":4})");
        script.push_back(R"({"cmd":"tap","path":"GameStep3/oStation1"})");
        script.push_back(R"({"cmd":"game"})");
    }
    script.push_back(R"({"cmd":"record"})");
    // This must stay the last command: it is the one reply that has to differ, and pop_back takes
    // it off both lists before they are compared.
    script.push_back(R"({"cmd":"get","path":"GameStep3/oEffects","props":["numChildren"]})");
    auto play = [&](bool reduced) {
        const std::string name = reduced ? "motion-reduced" : "motion-full";
        auto dir = salontest::scratchDir(name);
        // Both data folders start with nothing but settings.json, so the option is the only
        // difference between them. The stream is a temporary and closes at the end of its
        // statement, which puts the text in the file before the game starts.
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        std::ofstream(dir / "data" / "settings.json") << (reduced ? R"({"reducedMotion":true})" : "{}");
        return runSalon(script, name, "", false);
    };
    auto full = play(false);
    auto reduced = play(true);
    ASSERT_EQ(full.lines.size(), script.size()) << full.err;
    ASSERT_EQ(reduced.lines.size(), script.size()) << reduced.err;
    const size_t effects = script.size() - 1;
    // Without this check the zero below would prove little, as a day that never drew an effect
    // would give it too.
    EXPECT_GT(full.reply(effects)["values"]["numChildren"], 0) << "the effects draw with the option off";
    EXPECT_EQ(reduced.reply(effects)["values"]["numChildren"], 0) << "and nothing with it on";
    // The rest is compared as raw lines, so the frame numbers and the text of any error must agree
    // as well as the values.
    full.lines.pop_back();
    reduced.lines.pop_back();
    EXPECT_EQ(full.lines, reduced.lines);
}

// A dropped file is imported only after the player's yes, and only before
// play has begun: the map and the screens after it hold what they read of
// the record and would store it back over the imported one.
TEST(OptionsWindow, ADroppedFileAsksFirstAndOnlyTheMenuMayReplaceProgress) {
    const std::string name = "options-drop";
    std::filesystem::remove_all(salontest::scratchDir(name));
    // The script has to name the exported file before the run has made it, so the name is fixed
    // here from the time the run's clock starts at. Reply 1 then confirms it; otherwise the later
    // drop would be of some other file.
    const std::string file = (salontest::scratchDir(name) / "data" / "progress-20260101-000000.json").string();
    // The first drop, on the menu, goes through question, yes and result. Then the map is shown
    // and the same file is tried again by command and by drop: the command is refused with an
    // error, while the drop opens the window without its yes button.
    auto run = runSalon({R"({"cmd":"show","window":"MainMenu"})",
                         R"({"cmd":"export"})",
                         json{{"cmd", "drop"}, {"file", file}}.dump(),
                         R"({"cmd":"step","frames":8})",
                         R"({"cmd":"get","path":"OptionsImport/tImportText","props":["text"]})",
                         R"({"cmd":"tap","path":"OptionsImport/bYesImport"})",
                         R"({"cmd":"get","path":"OptionsImport/tImportText","props":["text"]})",
                         R"({"cmd":"tap","path":"OptionsImport/bOkImport"})",
                         R"({"cmd":"show","window":"Task"})",
                         json{{"cmd", "import"}, {"file", file}}.dump(),
                         json{{"cmd", "drop"}, {"file", file}}.dump(),
                         R"({"cmd":"get","path":"OptionsImport/bYesImport","props":["visible"]})"},
                        name, "", false);
    ASSERT_EQ(run.lines.size(), 12u) << run.err;
    EXPECT_EQ(run.reply(1)["file"], file);
    // rfind with position 0 can match at the start alone, so this tests how the text begins and
    // leaves the rest of it free.
    EXPECT_EQ(run.reply(4)["values"]["text"].get<std::string>().rfind("Replace your progress", 0), 0u);
    EXPECT_EQ(run.reply(6)["values"]["text"].get<std::string>().rfind("Progress imported from", 0), 0u);
    EXPECT_FALSE(run.reply(9)["ok"].get<bool>());
    EXPECT_NE(run.reply(9)["error"].get<std::string>().find("only from the main menu"), std::string::npos);
    EXPECT_EQ(run.reply(11)["values"]["visible"], false);  // only OK is offered
}

// The larger HUD grows the day's HUD by a quarter from its corner and leaves
// the pause button and the salon where they are.
TEST(OptionsWindow, TheLargerHudGrowsTheHudAlone) {
    auto measure = [](int scale) {
        const std::string name = "hud-" + std::to_string(scale);
        auto dir = salontest::scratchDir(name);
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        std::ofstream(dir / "data" / "settings.json") << json{{"hudScale", scale}}.dump();
        auto run = runSalon({R"({"cmd":"show","window":"GameStep3","stage":1,"level":2})",
                             R"({"cmd":"get","path":"GameStep3/tMoney","props":["x","y","width","height"]})",
                             R"({"cmd":"get","path":"GameStep3/bPause","props":["x","y","width","height"]})",
                             R"({"cmd":"get","path":"GameStep3/oStation1","props":["x","y","width","height"]})"},
                            name, "", false);
        // EXPECT, not ASSERT: gtest's fatal checks return from the function without a value, and
        // this lambda has one to return.
        EXPECT_EQ(run.lines.size(), 4u) << run.err;
        return run;
    };
    auto normal = measure(100), larger = measure(125);
    const json a = normal.reply(1)["values"], b = larger.reply(1)["values"];
    EXPECT_NEAR(b["width"].get<double>(), a["width"].get<double>() * 1.25, 0.01);
    // The HUD grows about the point x = 6, so distances from there are scaled, not x itself: a
    // field at 46 would move to 6 + 40 * 1.25 = 56.
    EXPECT_NEAR(b["x"].get<double>() - 6, (a["x"].get<double>() - 6) * 1.25, 0.01);
    EXPECT_EQ(normal.reply(2)["values"], larger.reply(2)["values"]);
    EXPECT_EQ(normal.reply(3)["values"], larger.reply(3)["values"]);

    // Switched on over the paused day, it shows at once; off again, as before.
    std::filesystem::remove_all(salontest::scratchDir("hud-live"));
    // The folder was just emptied, so the scale starts at its normal 100; the first tap takes it
    // to 125 and the second back.
    auto live = runSalon({R"({"cmd":"show","window":"GameStep3","stage":1,"level":2})",
                          R"({"cmd":"step","frames":80})",
                          R"({"cmd":"tap","path":"GameStep3/bPause"})",
                          R"({"cmd":"step","frames":20})",
                          R"({"cmd":"tap","path":"GameStep3/PauseScreen/oPanel/bOptions"})",
                          R"({"cmd":"step","frames":8})",
                          R"({"cmd":"tap","path":"Options/bHudScale"})",
                          R"({"cmd":"get","path":"GameStep3/tMoney","props":["x","y","width","height"]})",
                          R"({"cmd":"tap","path":"Options/bHudScale"})",
                          R"({"cmd":"get","path":"GameStep3/tMoney","props":["x","y","width","height"]})"},
                         "hud-live", "", false);
    ASSERT_EQ(live.lines.size(), 10u) << live.err;
    // Compared exactly with the first two runs: switching the scale during the day must lay the
    // field out just as starting with it does, and switching back must leave no rounding behind.
    EXPECT_EQ(live.reply(7)["values"], b);
    EXPECT_EQ(live.reply(9)["values"], a);
}

// The window belongs to the screen it was opened over: a change of screen
// that passes it by (the automation's show) takes it away, while the exit
// confirmation, which opens over it, leaves it in place.
TEST(OptionsWindow, GoesWithTheScreenItWasOpenedOver) {
    const std::string name = "options-screens";
    std::filesystem::remove_all(salontest::scratchDir(name));
    // Two visits are made. The first opens the options over the main menu and leaves by show for
    // the map; the second opens them over a paused day, where the back key brings up the exit
    // confirmation, and then leaves for the main menu.
    auto run = runSalon({R"({"cmd":"show","window":"MainMenu"})",
                         R"({"cmd":"tap","path":"MainMenu/bOptions"})",
                         R"({"cmd":"step","frames":8})",
                         R"({"cmd":"show","window":"Task"})",
                         R"({"cmd":"get","path":"Options","props":["name"]})",
                         R"({"cmd":"show","window":"GameStep3","stage":1,"level":2})",
                         R"({"cmd":"step","frames":80})",
                         R"({"cmd":"tap","path":"GameStep3/bPause"})",
                         R"({"cmd":"step","frames":20})",
                         R"({"cmd":"tap","path":"GameStep3/PauseScreen/oPanel/bOptions"})",
                         R"({"cmd":"step","frames":8})",
                         R"({"cmd":"key","key":"back"})",
                         R"({"cmd":"step","frames":3})",
                         R"({"cmd":"get","path":"Options","props":["name"]})",
                         R"({"cmd":"key","key":"back"})",
                         R"({"cmd":"show","window":"MainMenu"})",
                         R"({"cmd":"get","path":"Options","props":["name"]})",
                         R"({"cmd":"tap","path":"MainMenu/bOptions"})",
                         R"({"cmd":"get","path":"Options","props":["name"]})"},
                        name, "", false);
    ASSERT_EQ(run.lines.size(), 19u) << run.err;
    // Replies 4 and 16 are the two lookups that must find no window; every other command has to
    // succeed, or the later lookups would test some other screen.
    for (size_t i = 0; i < run.lines.size(); ++i) {
        if (i == 4 || i == 16) continue;
        EXPECT_TRUE(run.reply(i)["ok"].get<bool>()) << run.lines[i];
    }
    EXPECT_FALSE(run.reply(4)["ok"].get<bool>()) << "left over the map";
    EXPECT_EQ(run.reply(13)["values"]["name"], "Options") << "closed by the exit confirmation";
    EXPECT_FALSE(run.reply(16)["ok"].get<bool>()) << "left over the main menu";
    EXPECT_EQ(run.reply(18)["values"]["name"], "Options") << "the gear opens it again";
}
