// Every screen, shown through the real program, and then the run's end: the
// exit handlers destroy what the screens left behind (timers, count-downs,
// the delivery watch). Under the sanitizers a use after free or a leak among
// them aborts the run, so each case must end with status 0 and no report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SalonProcess.h"

namespace {

struct ScreenCase {
    std::string label;
    std::vector<std::string> shows;  // the show commands, in order
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.label; }

std::string show(const std::string& window, int stage, int level) {
    return R"({"cmd":"show","window":")" + window + R"(","stage":)" + std::to_string(stage) +
           R"(,"level":)" + std::to_string(level) + "}";
}

std::vector<ScreenCase> screens() {
    std::vector<ScreenCase> cases = {
        {"Preloader", {show("Preloader", 1, 1)}},
        {"MainMenu", {show("MainMenu", 1, 1)}},
        {"Confirmation", {show("Confirmation", 1, 1)}},
        {"Task", {show("Task", 1, 1)}},
        {"Tutorial", {show("Tutorial", 1, 1)}},
        {"Shop1", {show("Shop1", 1, 2)}},
        {"Shop2", {show("Shop2", 2, 1)}},
        {"Shop3", {show("Shop3", 3, 1)}},
        {"GameStep3_1", {show("GameStep3", 1, 2)}},
        {"GameStep3_2", {show("GameStep3", 2, 4)}},
        {"GameStep3_3", {show("GameStep3", 3, 6)}},
    };
    ScreenCase all{"EveryScreenInTurn", {}};
    for (const auto& c : cases) all.shows.insert(all.shows.end(), c.shows.begin(), c.shows.end());
    cases.push_back(all);
    return cases;
}

class ScreenExit : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenExit, EndsCleanlyAfterShowingIt) {
    const ScreenCase& c = GetParam();
    std::vector<std::string> script;
    for (const auto& s : c.shows) {
        script.push_back(s);
        script.push_back(R"({"cmd":"step","frames":90})");  // the screen's timers run and fire
    }
    auto run = salontest::runSalon(script, "exit-" + c.label, "", false);
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    for (const auto& line : run.lines) EXPECT_NE(line.find("\"ok\":true"), std::string::npos) << line;
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenExit, ::testing::ValuesIn(screens()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
