/*
 * Drives the real game binary with scripts of JSON commands, one a line, and checks the reply
 * lines, the exit status and what is left on disk. A good command is answered by a line with ok,
 * the frame and its own values, a bad one by a line with an error, and replies are matched to
 * commands by position. Frame numbers come from the ticks that commands such as step and drag run,
 * so they can be expected exactly. Beside plain commands and refusals, the tests cover the clock's
 * limits, screenshots over links, taps, drags and the ways a run ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/SalonProcess.h"

namespace {

using nlohmann::json;
using salontest::runSalon;

// The good commands of the runtime, in one run: each answers once, in order.
TEST(Protocol, AnswersEveryGoodCommandOnceInOrder) {
    auto dir = salontest::scratchDir("good");
    std::string shot = (dir / "shot.png").string();
    // The commands build on each other: the text of tCount is read before and after the tap, and
    // the pointer is moved to 400,400, where the button is, before its hovered field is read. The
    // step after quit is there to go unanswered.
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
        // The start of the line is checked as text, since parsed JSON would not show the order: ok
        // comes first, then frame.
        EXPECT_EQ(run.lines[i].rfind("{\"ok\":true,\"frame\":", 0), 0u) << run.lines[i];
    }
    EXPECT_EQ(run.reply(0)["frame"], 3);
    json values = run.reply(1)["values"];
    EXPECT_EQ(values["text"], "The doors are still closed");
    EXPECT_EQ(values["class"], "TextField");
    EXPECT_EQ(values["visible"], true);
    // Known properties that a text field lacks are given as null; a name that is no property at
    // all is an error, as the bad cases below show.
    EXPECT_TRUE(values["numChildren"].is_null());
    EXPECT_TRUE(values["currentFrame"].is_null());

    json tap = run.reply(2);
    EXPECT_EQ(tap["frame"], 3);  // a tap runs no tick
    EXPECT_NEAR(tap["x"].get<double>(), 400, 1);
    EXPECT_NEAR(tap["y"].get<double>(), 400, 3);
    EXPECT_EQ(run.reply(3)["values"]["text"], "Doors opened once: welcome!");
    EXPECT_EQ(run.reply(4)["class"], "Showcase");
    EXPECT_EQ(run.reply(4)["fields"]["clicks"], 1);
    // An object held in a field is written as its display path, the same text that tap and get
    // take.
    EXPECT_EQ(run.reply(4)["fields"]["button"], "Showcase/bOpen");

    json tree = run.reply(5)["tree"];
    EXPECT_EQ(tree["name"], "root");
    ASSERT_EQ(tree["children"].size(), 2u);  // the showcase and the root's overlay
    EXPECT_EQ(tree["children"][0]["name"], "Showcase");
    EXPECT_EQ(tree["children"][0]["class"], "Showcase");
    EXPECT_FALSE(tree["children"][0].contains("children"));  // depth 1 stops there

    // #0/#0 goes by place: the first child of the root's first child, which the tree above shows
    // to be Showcase. The x is a plain 0, as whole numbers are written without a decimal point.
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
    std::string command;
    const char* errorPart;
};

class ProtocolErrors : public ::testing::TestWithParam<BadCase> {};

// Every bad command is one error line naming the fault, and the run goes on.
TEST(Protocol, BadCommandsAreErrorLinesAndTheRunGoesOn) {
    // The kind of number decides the message. 1e400 fits no double and is refused while parsing,
    // as malformed; 1e300 parses but is no possible frame count; 9223372036854775807 fits 64 bits
    // and is refused all the same. For screenshots, a name with nothing before its .png is refused
    // like one without the ending.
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
        // Numbers at the edges: beyond a double, beyond 64 bits, beyond the stage.
        {R"({"cmd":"game","x":1e400})", "malformed JSON"},
        {R"({"cmd":"step","frames":-1e400})", "malformed JSON"},
        {R"({"cmd":"step","frames":1e300})", "'frames' must be a whole number"},
        {R"({"cmd":"step","frames":9223372036854775807})", "'frames' must be a whole number"},
        {R"({"cmd":"step","frames":18446744073709551616})", "'frames' must be a whole number"},
        {R"({"cmd":"step","frames":0.5})", "'frames' must be a whole number"},
        {R"({"cmd":"tree","depth":1e19})", "'depth' must be a whole number"},
        {R"({"cmd":"pointer","action":"down","x":1e308,"y":4})", "stage coordinate"},
        {R"({"cmd":"drag","from":[-1e300,0],"to":[0,0]})", "stage coordinate"},
        {R"({"cmd":"clock","advance_ms":1e16})", "whole number of milliseconds"},
        // Texts: nesting, control characters, bad UTF-8, lone surrogates.
        {std::string(100000, '['), "nested deeper"},
        {"{\"cmd\":\"key\",\"key\":\"" + std::string(2 << 20, 'k') + "\"}", "shorter than"},
        {"{\"cmd\":\"key\",\"key\":\"\xff\xfe\"}", "malformed JSON"},
        {R"({"cmd":"key","key":"\ud800"})", "malformed JSON"},
        {R"({"cmd":"get","path":"Showcase/\u0000","props":["x"]})", "no '"},
        {R"({"cmd":"screenshot","file":"shot\u0007.png"})", "control characters"},
        {R"({"cmd":"screenshot","file":"-"})", ".png"},
        {R"({"cmd":"screenshot","file":"shot.png","width":0,"height":480})", "'width' must be a whole number from 1 to 4096"},
        {R"({"cmd":"screenshot","file":"shot.png","width":1280,"height":100000})", "'height' must be a whole number from 1 to 4096"},
        {R"({"cmd":"screenshot","file":"/dev/stdout"})", ".png"},
        {R"({"cmd":"screenshot","file":"WenaSalonSO.json"})", ".png"},
        {R"({"cmd":"screenshot","file":"/dev/null/.png"})", ".png"},
    };
    std::vector<std::string> script;
    for (const auto& c : cases) script.push_back(c.command);
    // The good command at the end proves that the run survived. It reaches frame 2 only if none of
    // the refused steps ran a tick, which the frame 0 in each error reply shows as well.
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

// The wall clock stays within what a command may set: a step past it is
// refused and changes nothing.
TEST(Protocol, TheClockRefusesStepsThatWouldOverflow) {
    // The clock takes 9e15 ms but not one more. It is then set to -9e15, from where a further
    // -9e15 is refused too. The last step gives -9e15 + 9e15 = 0; had the refused one counted, it
    // would end at -9e15.
    auto run = runSalon({R"({"cmd":"clock","set_ms":9000000000000000})", R"({"cmd":"clock","advance_ms":1})",
                         R"({"cmd":"clock","set_ms":-9000000000000000})", R"({"cmd":"clock","advance_ms":-9000000000000000})",
                         R"({"cmd":"clock","advance_ms":9000000000000000})"},
                        "clock-edges");
    ASSERT_EQ(run.lines.size(), 5u) << run.err;
    EXPECT_TRUE(run.reply(0)["ok"].get<bool>()) << run.lines[0];
    EXPECT_FALSE(run.reply(1)["ok"].get<bool>()) << run.lines[1];
    EXPECT_NE(run.lines[1].find("beyond"), std::string::npos) << run.lines[1];
    EXPECT_FALSE(run.reply(3)["ok"].get<bool>()) << run.lines[3];
    EXPECT_TRUE(run.reply(4)["ok"].get<bool>()) << run.lines[4];
    EXPECT_EQ(run.reply(4)["utc_ms"], 0);
}

// A screenshot replaces a plain file and never writes through a link: a
// name linked to a device is refused, and a hard link to another file leaves
// that file as it was.
TEST(Protocol, AScreenshotNeverWritesThroughALink) {
    namespace fs = std::filesystem;
    auto dir = salontest::scratchDir("shot-links");
    // A link left by an earlier run would make create_symlink or create_hard_link throw, so each
    // name is cleared first.
    fs::remove(dir / "dev.png");
    fs::create_symlink("/dev/null", dir / "dev.png");
    std::ofstream(dir / "precious.txt") << "keep me";
    fs::remove(dir / "linked.png");
    fs::create_hard_link(dir / "precious.txt", dir / "linked.png");
    auto run = runSalon({R"({"cmd":"screenshot","file":")" + (dir / "dev.png").string() + R"("})",
                         R"({"cmd":"screenshot","file":")" + (dir / "linked.png").string() + R"("})"},
                        "shot-links");
    ASSERT_EQ(run.lines.size(), 2u) << run.err;
    EXPECT_FALSE(run.reply(0)["ok"].get<bool>());
    EXPECT_NE(run.lines[0].find("not a plain file"), std::string::npos) << run.lines[0];
    EXPECT_TRUE(run.reply(1)["ok"].get<bool>()) << run.lines[1];
    // A hard link is a second name for the same file, so writing into linked.png in place would
    // have changed precious.txt. That the text is kept and linked.png is now over 1000 bytes shows
    // that the picture got a file of its own.
    std::ifstream in(dir / "precious.txt");
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "keep me");
    EXPECT_GT(fs::file_size(dir / "linked.png"), 1000u);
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
    // The coin's place is read right after the drag, one tick later and 20 ticks after that, to
    // catch a jump at release as well as later drift.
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
    // x has to hold exactly, but y may have moved by up to 21 after the 21 ticks since the drop,
    // so its margin is wider at each reading: 1, 2, then 21.
    EXPECT_EQ(later["x"], dropped["x"]);
    EXPECT_NEAR(later["y"].get<double>(), 300, 21);
}

// What ends a headless run cleanly (status 0), after exactly one reply
// naming the frame it stopped on.
struct RunEnd {
    // Names the scratch folder and, through the generator below, the test itself, so it must be
    // unique and made of letters, digits or underscores.
    const char* name;
    std::vector<std::string> script;
    const char* options;
    int frame;
};

// gtest finds this by its name and argument type and prints the case with it; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const RunEnd& e, std::ostream* os) { *os << e.name; }

class ProtocolRunEnds : public ::testing::TestWithParam<RunEnd> {};

TEST_P(ProtocolRunEnds, CleanlyAfterOneReply) {
    const RunEnd& e = GetParam();
    auto run = runSalon(e.script, std::string("end-") + e.name, e.options);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u) << run.err;
    EXPECT_EQ(run.reply(0)["frame"], e.frame);
}

// With --frames 7 the step of 100 is cut short: its reply gives frame 7 and the second command is
// never answered. In the other case the two blank lines bring neither a reply nor an error, and
// the input's end closes the run at frame 5.
INSTANTIATE_TEST_SUITE_P(
    Ends, ProtocolRunEnds,
    ::testing::Values(
        // Blank lines are no commands.
        RunEnd{"EndOfInput", {R"({"cmd":"step","frames":5})", "", "   "}, "", 5},
        // The second command comes after the last frame.
        RunEnd{"FramesOption", {R"({"cmd":"step","frames":100})", R"({"cmd":"step","frames":1})"}, "--frames 7", 7}),
    [](const auto& info) { return std::string(info.param.name); });

// A script that cannot be read is a bad option value: one line naming it,
// status 2, no crash.
TEST(Protocol, AScriptThatIsAFolderEndsTheRunWithAMessage) {
    auto dir = salontest::scratchDir("script-folder");
    // Run through the shell rather than runSalon, since here --script is itself the folder. The
    // quotes keep paths with spaces whole; replies are thrown away and the error text is kept in a
    // file.
    std::string cmd = std::string("'") + SALON_BINARY + "' --headless --showcase --data-dir '" + (dir / "data").string() +
                      "' --script '" + dir.string() + "' >/dev/null 2>'" + (dir / "err.txt").string() + "'";
    int st = std::system(cmd.c_str());
    // system() gives a wait status, not an exit code; WEXITSTATUS has meaning only once WIFEXITED
    // holds.
    ASSERT_TRUE(WIFEXITED(st)) << "the game died of a signal";
    EXPECT_EQ(WEXITSTATUS(st), 2);
    std::ifstream in(dir / "err.txt");
    std::string err((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(err.find("--script: cannot read"), std::string::npos) << err;
}


}  // namespace
