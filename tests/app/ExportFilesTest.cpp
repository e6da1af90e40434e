// The files exports leave in the data folder, through the real program: the
// temporaries of a killed export or import go at the next one, the newest 20
// exports are kept (every import's backup too), and an export's name keeps a
// date of years 1970 to 9999 whatever the clock says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/SalonProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Bare file names, without folders, so they compare directly with the names cut from the export
// replies. The iterator throws if the folder is missing.
std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

TEST(ExportFiles, TheTemporariesOfAKilledExportOrImportGoAtTheNext) {
    // The run below gets the same name, which makes this folder's data the one the program exports
    // into.
    const fs::path dir = salontest::scratchDir("export-leftovers");
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const fs::path outside = dir / "victim.txt";
    std::ofstream(outside) << "not the game's";
    // A plain export, one with a numbered suffix and an import's backup, each holding JSON that
    // breaks off halfway.
    for (const char* name : {"progress-20251231-101010.json.tmp", "progress-20251231-101010-2.json.tmp",
                             "progress-before-import-20251231-101010.json.tmp"})
        std::ofstream(data / name) << "{\"totalUang\":";
    // A link with a temporary's name: the clean-up has to remove the link itself and leave alone
    // the file it points to.
    fs::create_symlink(outside, data / "progress-20251230-090909.json.tmp");
    std::ofstream(data / "notes.json.tmp") << "a player's own file";

    auto run = salontest::runSalon({R"({"cmd":"show","window":"MainMenu"})", R"({"cmd":"export"})"},
                                   "export-leftovers", "", false);
    ASSERT_EQ(run.lines.size(), 2u) << run.err;
    EXPECT_NE(run.lines[1].find("\"ok\":true"), std::string::npos) << run.lines[1];
    // Both ends of the name must match, so the finished export and notes.json.tmp pass.
    for (const auto& name : namesIn(data))
        EXPECT_FALSE(name.rfind("progress-", 0) == 0 && name.ends_with(".tmp")) << name << " is left";
    EXPECT_TRUE(fs::exists(data / "notes.json.tmp")) << "only the transfer's own temporaries go";
    EXPECT_TRUE(fs::exists(data / "progress-20260101-000000.json"));
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
}

TEST(ExportFiles, TheNewestTwentyExportsAreKeptAndEveryImportBackup) {
    const fs::path data = salontest::scratchDir("export-kept") / "data";
    fs::create_directories(data);
    // Older than every export of the run, so it would be the first to go if backups counted
    // towards the 20.
    const std::string backup = "progress-before-import-20250101-000000.json";
    std::ofstream(data / backup) << "{\"totalUang\":5}";
    std::vector<std::string> script = {R"({"cmd":"show","window":"MainMenu"})"};
    for (int i = 0; i < 25; ++i) script.push_back(R"({"cmd":"export"})");
    auto run = salontest::runSalon(script, "export-kept", "", false);
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    std::set<std::string> newest;
    // Reply 0 answers the show and 1 to 25 the exports, so 6 to 25 are the newest 20.
    for (std::size_t i = 6; i < run.lines.size(); ++i)
        newest.insert(fs::path(run.reply(i)["file"].get<std::string>()).filename().string());
    // A set merges equal names, so 20 entries also prove that no two of these exports shared a
    // file.
    ASSERT_EQ(newest.size(), 20u);
    std::set<std::string> exports;
    for (const auto& name : namesIn(data))
        if (name.rfind("progress-2", 0) == 0) exports.insert(name);
    EXPECT_EQ(exports, newest);
    EXPECT_TRUE(fs::exists(data / backup));
}

// tzMin is subtracted from UTC to get local time: positive lies west, negative east. The label
// names both the test and its scratch folder, so it must be unique.
struct NameCase {
    std::string label;
    std::int64_t utcMs;
    int tzMin;
    std::string stamp;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class ExportName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ExportName, KeepsADateOfTheYears1970To9999) {
    const auto& c = GetParam();
    const std::string name = "export-name-" + c.label;
    auto run = salontest::runSalon({json{{"cmd", "clock"}, {"set_ms", c.utcMs}, {"tz_min", c.tzMin}}.dump(),
                                    R"({"cmd":"show","window":"MainMenu"})", R"({"cmd":"export"})"},
                                   name, "", false);
    ASSERT_EQ(run.lines.size(), 3u) << run.err;
    // A reply without a file yields an empty name, so the check fails and prints the reply.
    EXPECT_EQ(fs::path(run.reply(2).value("file", "")).filename().string(), "progress-" + c.stamp + ".json")
        << run.lines[2];
}

// The limits apply to local time, after the offset. Present is midnight UTC and -420 makes it
// 07:00. WestOfUtcAt1970 would fall at 19:00 on 31 December 1969, and EastOfUtcAtTheEndOf9999 in
// the year 10000, so each stops at the nearest limit.
INSTANTIATE_TEST_SUITE_P(
    Clocks, ExportName,
    ::testing::Values(NameCase{"Present", 1767225600000, -420, "20260101-070000"},
                      NameCase{"LongBefore1970", -9'000'000'000'000'000, 0, "19700101-000000"},
                      NameCase{"JustBefore1970", -1000, 0, "19700101-000000"},
                      NameCase{"WestOfUtcAt1970", 0, 300, "19700101-000000"},
                      NameCase{"LastSecondOf9999", 253402300799000, 0, "99991231-235959"},
                      NameCase{"EastOfUtcAtTheEndOf9999", 253402300799000, -60, "99991231-235959"},
                      NameCase{"FarFuture", 9'000'000'000'000'000, -1440, "99991231-235959"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
