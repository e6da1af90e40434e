#include <gtest/gtest.h>

#include <filesystem>

#include "app/SalonProcess.h"

namespace {

using nlohmann::json;
using salontest::runSalon;

// The good commands of the runtime, in one run: each answers once, in order.
TEST(Protocol, AnswersEveryGoodCommandOnceInOrder) {
    auto dir = salontest::scratchDir("good");
    std::string shot = (dir / "shot.png").string();
    auto run = runSalon({R"({"cmd":"step","frames":3})",
                         R"({"cmd":"get","path":"Showcase/tCount","props":["text","class","visible","numChildren","currentFrame"]})",
                         R"({"cmd":"tap","path":"Showcase/bOpen"})",
                         R"({"cmd":"get","path":"Showcase/tCount","props":["text"]})",
                         R"({"cmd":"inspect","path":"Showcase"})",
                         R"({"cmd":"tree","path":"","depth":1})",
                         R"({"cmd":"get","path":"#0/#0","props":["name","x","width"]})",
                         R"({"cmd":"pointer","action":"move","x":400,"y":400})",
                         R"({"cmd":"inspect","path":"Showcase/bOpen"})",
                         R"({"cmd":"drag","from":[10,10],"to":"Showcase/bOpen","steps":4})",
                         R"({"cmd":"key","key":"back"})",
                         R"({"cmd":"lifecycle","event":"deactivate"})",
                         R"({"cmd":"screenshot","file":")" + shot + R"("})",
                         R"({"cmd":"quit"})",
                         R"({"cmd":"step","frames":1})"},
                        "good");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 14u) << run.err;  // nothing after quit
    for (size_t i = 0; i < run.lines.size(); ++i) {
        json r = run.reply(i);
        EXPECT_TRUE(r["ok"].get<bool>()) << run.lines[i];
        EXPECT_EQ(run.lines[i].rfind("{\"ok\":true,\"frame\":", 0), 0u) << run.lines[i];
    }
    EXPECT_EQ(run.reply(0)["frame"], 3);
    json values = run.reply(1)["values"];
    EXPECT_EQ(values["text"], "The doors are still closed");
    EXPECT_EQ(values["class"], "TextField");
    EXPECT_EQ(values["visible"], true);
    EXPECT_TRUE(values["numChildren"].is_null());
    EXPECT_TRUE(values["currentFrame"].is_null());

    json tap = run.reply(2);
    EXPECT_EQ(tap["frame"], 3);  // a tap runs no tick
    EXPECT_NEAR(tap["x"].get<double>(), 400, 1);
    EXPECT_NEAR(tap["y"].get<double>(), 400, 3);
    EXPECT_EQ(run.reply(3)["values"]["text"], "Doors opened once: welcome!");
    EXPECT_EQ(run.reply(4)["class"], "Showcase");
    EXPECT_EQ(run.reply(4)["fields"]["clicks"], 1);
    EXPECT_EQ(run.reply(4)["fields"]["button"], "Showcase/bOpen");

    json tree = run.reply(5)["tree"];
    EXPECT_EQ(tree["name"], "root");
    ASSERT_EQ(tree["children"].size(), 2u);  // the showcase and the root's overlay
    EXPECT_EQ(tree["children"][0]["name"], "Showcase");
    EXPECT_EQ(tree["children"][0]["class"], "Showcase");
    EXPECT_FALSE(tree["children"][0].contains("children"));  // depth 1 stops there

    json byIndex = run.reply(6)["values"];
    EXPECT_EQ(byIndex["name"], "oWall");
    EXPECT_EQ(byIndex["x"], 0);
    EXPECT_TRUE(byIndex["x"].is_number_integer());
    EXPECT_EQ(byIndex["width"], 800);

    EXPECT_EQ(run.reply(8)["fields"]["hovered"], true);
    EXPECT_EQ(run.reply(9)["frame"], 3 + 5);  // down, a tick, then a tick after each of 4 moves
    EXPECT_TRUE(std::filesystem::file_size(shot) > 1000);
}

struct BadCase {
    const char* command;
    const char* errorPart;
};

class ProtocolErrors : public ::testing::TestWithParam<BadCase> {};

// Every bad command is one error line naming the fault, and the run goes on.
TEST(Protocol, BadCommandsAreErrorLinesAndTheRunGoesOn) {
    const std::vector<BadCase> cases = {
        {"{\"cmd\":\"step\",", "malformed JSON"},
        {"[1,2]", "JSON object"},
        {R"({"frames":3})", "missing field 'cmd'"},
        {R"({"cmd":"dance"})", "unknown command 'dance'"},
        {R"({"cmd":"show","window":"Nowhere"})", "'Nowhere' is not a window the game shows"},
        {R"({"cmd":"record","stored":1})", "'stored' must be true or false"},
        {R"({"cmd":"get","path":"Showcase"})", "missing field 'props'"},
        {R"({"cmd":"get","path":"Showcase","props":["colour"]})", "unknown property 'colour'"},
        {R"({"cmd":"pointer","action":"down","x":3})", "missing field 'y'"},
        {R"({"cmd":"pointer","action":"hover","x":3,"y":4})", "'action' must be"},
        {R"({"cmd":"step","frames":-2})", "'frames' must be a whole number"},
        {R"({"cmd":"step","frames":"many"})", "'frames' must be a number"},
        {R"({"cmd":"get","path":"Showcase/nothing","props":["x"]})", "no 'nothing' in 'Showcase'"},
        {R"({"cmd":"get","path":"Showcase/tTitle/deeper","props":["x"]})", "it has no children"},
        {R"({"cmd":"inspect","path":"#7"})", "no child #7 in the root"},
        {R"({"cmd":"tap","path":"Showcase/bOpen/tLabel"})", "is covered by 'Showcase/bOpen'"},
        {R"({"cmd":"lifecycle","event":"sleep"})", "'event' must be"},
        {R"({"cmd":"screenshot","file":"/nonexistent-folder/x.png"})", "cannot write the screenshot"},
    };
    std::vector<std::string> script;
    for (const auto& c : cases) script.push_back(c.command);
    script.push_back(R"({"cmd":"step","frames":2})");
    auto run = runSalon(script, "bad");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), cases.size() + 1) << run.err;
    for (size_t i = 0; i < cases.size(); ++i) {
        json r = run.reply(i);
        EXPECT_FALSE(r["ok"].get<bool>()) << cases[i].command;
        EXPECT_EQ(r["frame"], 0) << cases[i].command;
        EXPECT_NE(r["error"].get<std::string>().find(cases[i].errorPart), std::string::npos)
            << cases[i].command << " -> " << run.lines[i];
    }
    EXPECT_EQ(run.reply(cases.size())["ok"], true);
    EXPECT_EQ(run.reply(cases.size())["frame"], 2);
}

// The showcase's heart takes no input (hits pass through it), so neither it
// nor its drawings can be tapped; the plain drawings of the wall can, through
// the showcase that takes their hits.
TEST(Protocol, TapReachesOnlyWhatTakesTheHit) {
    auto run = runSalon({R"({"cmd":"tap","path":"Showcase/oHeart"})", R"({"cmd":"tap","path":"Showcase/oHeart/#0"})",
                         R"({"cmd":"tap","path":"Showcase/oWall"})"},
                        "passes");
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_FALSE(run.reply(0)["ok"].get<bool>()) << run.lines[0];
    EXPECT_NE(run.lines[0].find("is covered by 'Showcase'"), std::string::npos) << run.lines[0];
    EXPECT_FALSE(run.reply(1)["ok"].get<bool>()) << run.lines[1];
    EXPECT_TRUE(run.reply(2)["ok"].get<bool>()) << run.lines[2];
}

// A drag goes through the stage's real input path: the showcase's coin
// follows the pointer and stays where it is let go.
TEST(Protocol, DragMovesWhatFollowsThePointer) {
    auto run = runSalon({R"({"cmd":"step","frames":10})", R"({"cmd":"drag","from":"Showcase/oCoin","to":[400,300],"steps":5})",
                         R"({"cmd":"get","path":"Showcase/oCoin","props":["x","y"]})", R"({"cmd":"step","frames":1})",
                         R"({"cmd":"get","path":"Showcase/oCoin","props":["x","y"]})", R"({"cmd":"step","frames":20})",
                         R"({"cmd":"get","path":"Showcase/oCoin","props":["x","y"]})"},
                        "drag");
    ASSERT_EQ(run.lines.size(), 7u) << run.err;
    json dropped = run.reply(2)["values"];
    EXPECT_NEAR(dropped["x"].get<double>(), 400, 1) << run.lines[2];
    EXPECT_NEAR(dropped["y"].get<double>(), 300, 1) << run.lines[2];
    json next = run.reply(4)["values"];
    EXPECT_NEAR(next["y"].get<double>(), 300, 2) << run.lines[4];  // no jump when let go
    json later = run.reply(6)["values"];
    EXPECT_EQ(later["x"], dropped["x"]);
    EXPECT_NEAR(later["y"].get<double>(), 300, 21);
}

TEST(Protocol, EndOfInputEndsTheRunCleanly) {
    auto run = runSalon({R"({"cmd":"step","frames":5})", "", "   "}, "eof");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u);  // blank lines are no commands
    EXPECT_EQ(run.reply(0)["frame"], 5);
}

TEST(Protocol, FramesOptionEndsAHeadlessRun) {
    auto run = runSalon({R"({"cmd":"step","frames":100})", R"({"cmd":"step","frames":1})"}, "frames", "--frames 7");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.reply(0)["frame"], 7);
}

}  // namespace
