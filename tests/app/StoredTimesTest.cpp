// Stored moments beyond what the game's clock can read, through the real
// program: a damaged record's are read within bounds (the shop shows, the
// day's gem is not locked away, nothing overflows in a zone east of UTC), and
// an import holding one is refused with the player's progress unchanged.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/SalonProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::int64_t kPresent = 1767225600000;  // 2026-01-01, the scripted clock's start
constexpr std::int64_t kFarBeyond = std::numeric_limits<std::int64_t>::max();

json deliveries(std::int64_t end) {
    json slots = json::array();
    for (int i = 0; i < 15; ++i) slots.push_back(i == 1 || i == 11 ? end : 0);
    return slots;
}

struct TimeCase {
    std::string label;
    json keys;  // laid over a record with progress
};
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.label; }

std::vector<TimeCase> cases() {
    return {
        {"PeriodStartAtTheEndOf64Bits", {{"tanggalBuka", kFarBeyond}}},
        {"PeriodStartJustBeyondTheClock", {{"tanggalBuka", 9'000'000'000'000'001}}},
        {"PeriodStartAsAHugeFloat", {{"tanggalBuka", 9.2e18}}},
        {"DeliveriesAtTheEndOf64Bits",
         {{"saveTime1", deliveries(kFarBeyond)}, {"saveTime2", deliveries(kFarBeyond)}, {"saveTime3", deliveries(kFarBeyond)}}},
        {"DeliveryBeforeTheClock", {{"saveTime2", deliveries(-1)}}},
    };
}

json recordWith(const json& keys) {
    json record = {{"totalUang", 3343}, {"totalGem", 4}, {"stageBuka", 1}, {"levelBuka", 9}};
    for (auto& [k, v] : keys.items()) record[k] = v;
    return record;
}

class StoredTimes : public ::testing::TestWithParam<TimeCase> {};

// A zone seven hours east of UTC: the local clock reads ahead of UTC, where
// a moment at the end of 64 bits overflowed.
TEST_P(StoredTimes, ADamagedRecordsTimesAreReadWithinTheClock) {
    const std::string name = "times-" + GetParam().label;
    fs::path data = salontest::scratchDir(name) / "data";
    fs::create_directories(data);
    std::ofstream(data / "WenaSalonSO.json") << recordWith(GetParam().keys).dump();
    auto run = salontest::runSalon({R"({"cmd":"clock","tz_min":-420})",
                                    R"({"cmd":"show","window":"Shop1","stage":1,"level":2})",
                                    R"({"cmd":"step","frames":180})", R"({"cmd":"record","stored":true})",
                                    R"({"cmd":"show","window":"Task","stage":1,"level":2})",
                                    R"({"cmd":"step","frames":60})"},
                                   name, "", false);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 6u) << run.err;
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    json stored = run.reply(3)["record"];
    EXPECT_EQ(stored["totalUang"], 3343);
    const std::int64_t start = stored["tanggalBuka"].get<std::int64_t>();
    EXPECT_GE(start, kPresent) << "the period starts at the present, not at the end of time";
    EXPECT_LE(start, kPresent + 24 * 3600000LL);
}

TEST_P(StoredTimes, AnImportHoldingOneIsRefused) {
    const std::string name = "import-" + GetParam().label;
    fs::path dir = salontest::scratchDir(name);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "WenaSalonSO.json") << recordWith({}).dump();
    const fs::path file = dir / "progress.json";
    std::ofstream(file) << recordWith(GetParam().keys).dump();
    auto run = salontest::runSalon({json{{"cmd", "import"}, {"file", file.string()}}.dump(),
                                    R"({"cmd":"record","stored":true})"},
                                   name, "", false);
    ASSERT_EQ(run.lines.size(), 2u) << run.err;
    json reply = run.reply(0);
    EXPECT_FALSE(reply.value("ok", true)) << run.lines[0];
    const std::string error = reply.value("error", "");
    EXPECT_NE(error.find("holds a time the game's clock never reaches"), std::string::npos) << error;
    EXPECT_NE(error.find("Your progress is unchanged."), std::string::npos) << error;
    json stored = run.reply(1)["record"];
    EXPECT_EQ(stored["totalUang"], 3343);
    EXPECT_TRUE(stored["tanggalBuka"].is_null() || stored["tanggalBuka"] == 0) << stored["tanggalBuka"];
    EXPECT_TRUE(stored["saveTime2"].is_null() || stored["saveTime2"] == json(std::vector<int>(15, 0)));
}

INSTANTIATE_TEST_SUITE_P(Records, StoredTimes, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
