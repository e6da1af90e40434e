// The game's rules as files: a damaged or missing one stops the load with a
// line naming file, table and row, and the rules loaded before stay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DataGame.h"

namespace {

namespace fs = std::filesystem;
using data::DataGame;
using nlohmann::json;

// One way to spoil the rules and the message it must give. An edit changes the parsed file in a
// single place, so the expected line can be traced to that place.
struct Damage {
    // Becomes part of the test's name and of its scratch folder, so it must be unique and made of
    // letters and digits.
    const char* what;
    const char* file;
    std::function<void(json&)> edit;  // nullptr: the file is removed
    const char* says;                  // a line of the error, whole or its start
};

// GoogleTest finds this by argument lookup, so it has to stay in Damage's namespace. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

std::vector<Damage> damages() {
    // Edits count rows from 0 and messages from 1: days[2] is reported as row 3, and erasing index
    // 44 takes away the last of 45. Some expected lines stop early, such as those ending in "is
    // not one of", because they are compared as beginnings. The last case replaces the whole
    // document with a string, which still parses but is no object of tables.
    return {
        {"missing", "looks", nullptr, "rules/looks.json: cannot be read"},
        {"wrongKind", "days", [](json& j) { j["days"][2]["goal"] = "a lot"; },
         "rules/days.json: days: row 3 (salon 1, day 3): goal: must be a whole number from 1 to 100000"},
        {"outOfBounds", "looks", [](json& j) { j["looks"][0]["hearts"] = 9; },
         "rules/looks.json: looks: row 1 (salon 1, look 1): hearts: must be a whole number from 1 to 5"},
        {"rowMissing", "days", [](json& j) { j["days"].erase(44); },
         "rules/days.json: days: has 44 rows; the game needs 45"},
        {"rowRepeated", "staff", [](json& j) { j["employees"][3]["employee"] = 1; },
         "rules/staff.json: employees: row 4 (employee 1): repeats row 1"},
        {"columnMissing", "payments", [](json& j) { j["payments"][4].erase("tipChange"); },
         "rules/payments.json: payments: row 5 (hearts 4): has no \"tipChange\""},
        {"columnUnknown", "days", [](json& j) { j["salons"][1]["colour"] = 1; },
         "rules/days.json: salons: row 2 (salon 2): \"colour\" is not a column of this table"},
        {"tableMissing", "days", [](json& j) { j.erase("stationPlaces"); }, "rules/days.json: stationPlaces: is missing"},
        {"dayWithoutBag", "looks", [](json& j) { j["bags"][0]["lastDay"] = 1; },
         "rules/looks.json: bags: day 2 of salon 1 has no bag"},
        {"lookOfAnotherSalon", "looks", [](json& j) { j["bags"][0]["girls"] = {1, 9}; },
         "rules/looks.json: bags: row 1 (salon 1, firstDay 1): girls: look 9 is not a look of salon 1"},
        {"soundUnknown", "sounds", [](json& j) { j["sounds"][0]["sound"] = "HONK"; },
         "rules/sounds.json: sounds: row 1 (sound HONK): sound: \"HONK\" is not one of"},
        {"soundOutsideTheAssets", "sounds", [](json& j) { j["sounds"][1]["file"] = "../cash.wav"; },
         "rules/sounds.json: sounds: row 2 (sound CASH): file: must be the name of a file of the asset folder"},
        {"serviceRowMissing", "staff", [](json& j) { j["service"] = json::array(); },
         "rules/staff.json: service: has 0 rows; the game needs 1"},
        {"savingWholeService", "staff", [](json& j) { j["service"][0]["improvedSaving"] = 1; },
         "rules/staff.json: service: row 1: improvedSaving: must be a number from 0 to 0.95"},
        {"deliveryUnknown", "prices", [](json& j) { j["deliveries"][2]["delivery"] = "chair"; },
         "rules/prices.json: deliveries: row 3 (delivery chair): delivery: \"chair\" is not one of"},
        {"deliveryAtOnce", "prices", [](json& j) { j["deliveries"][0]["hours"] = 0; },
         "rules/prices.json: deliveries: row 1 (delivery newStation): hours: must be a whole number from 1 to 720"},
        {"stationOfferedTooEarly", "stations", [](json& j) { j["places"][6]["firstSalon"] = 3; },
         "rules/stations.json: places: row 8 (place 8): firstSalon: comes before place 7's salon 3"},
        {"loopWithoutSound", "stations", [](json& j) { j["places"][3]["loopSound"] = "SOUNDCUT4"; },
         "rules/stations.json: places: row 4 (place 4): loopSound and loopSoundFile: both or neither"},
        {"notJson", "staff", [](json& j) { j = "{"; }, "rules/staff.json: is not an object of tables"},
    };
}

// Gives each case its own copy of the rules folder, contracts included, so the damage never
// touches the build's files or another case.
class DamagedRules : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        // The process number and the case name keep test programs running side by side out of each
        // other's folders. Anything left under the same name by a run that was cut short is
        // removed before copying.
        dir_ = fs::temp_directory_path() / ("salon-rules-" + std::to_string(::getpid()) + "-" + GetParam().what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy(fs::path(SALON_ASSET_DIR) / "rules", dir_ / "rules", fs::copy_options::recursive);
    }
    // The scratch folder goes with the test.
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(DamagedRules, StopTheLoadNamingFileTableAndRowAndKeepTheRulesBefore) {
    const Damage& d = GetParam();
    const fs::path file = dir_ / "rules" / (std::string(d.file) + ".json");
    // An empty edit means that the file itself goes. Any other case is parsed, changed and written
    // back; the temporary stream closes at the end of its statement, so the file is complete
    // before the load reads it.
    if (!d.edit) {
        fs::remove(file);
    } else {
        json j = json::parse(std::ifstream(file));
        d.edit(j);
        std::ofstream(file) << j.dump(1);
    }
    // Stays empty when the load does not throw, and then the comparison below fails, since an
    // empty text contains no expected line.
    std::string error;
    try {
        DataGame::loadRules(dir_.string());
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    // One line of the error is (or begins with) the expected one.
    EXPECT_TRUE(error.rfind(d.says, 0) == 0 || error.find(std::string("\n") + d.says) != std::string::npos) << error;
    // The same words from the build's check.
    bool named = false;
    // checkRules returns its problems as a list, one text each, so here the expected line must
    // begin an entry instead of standing somewhere in a longer message.
    for (const auto& p : DataGame::checkRules((dir_ / "rules").string(), (dir_ / "rules" / "contracts").string()))
        named = named || p.rfind(d.says, 0) == 0;
    EXPECT_TRUE(named);
    // 250 is the goal loaded at start-up for salon 1, day 3. Finding it after the failed load
    // shows that a load replaces nothing until the files have passed.
    EXPECT_EQ(DataGame::tableAt("goal1", 3), 250) << "the rules loaded before stay";
    EXPECT_EQ(DataGame::CLICKSOUND, "click.wav");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedRules, ::testing::ValuesIn(damages()),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Rules, TheBuildsRulesAgreeWithTheirContractsAndLoadAgain) {
    const fs::path rules = fs::path(SALON_ASSET_DIR) / "rules";
    EXPECT_TRUE(DataGame::checkRules(rules.string(), (rules / "contracts").string()).empty());
    // Loading over rules already in place must work too; the values are the same, so tests that
    // run later notice nothing.
    DataGame::loadRules(SALON_ASSET_DIR);
    EXPECT_TRUE(DataGame::rulesLoaded());
    EXPECT_EQ(DataGame::tableAt("goalex2", 15), 1435);
}

}  // namespace
