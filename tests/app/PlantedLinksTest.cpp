// Links planted at the temporary names of what a player's actions write,
// through the real program: the saved record, the options, an export and
// the import's backup. None is written through, whether it names a file
// outside the data folder or nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/SalonProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kStamp = "20260101-000000";  // the scripted clock's start

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct LinkRun {
    std::string label;
    std::string planted;  // the temporary name, in the data folder
    std::vector<std::string> script;
    std::string written;  // the file that must end up plain (or the last reply's key naming it)
    bool dangling;
};
void PrintTo(const LinkRun& c, std::ostream* os) { *os << c.label; }

std::vector<LinkRun> cases() {
    const std::string menu = R"({"cmd":"show","window":"MainMenu"})";
    const std::string exported = "progress-" + kStamp + ".json";
    std::vector<LinkRun> all;
    for (bool dangling : {false, true}) {
        const std::string d = dangling ? "Dangling" : "";
        all.push_back({"Record" + d, "WenaSalonSO.json.tmp", {menu}, "WenaSalonSO.json", dangling});
        all.push_back({"Options" + d,
                       "settings.json.tmp",
                       {menu, R"({"cmd":"tap","path":"MainMenu/bOptions"})", R"({"cmd":"step","frames":8})",
                        R"({"cmd":"tap","path":"Options/bMusicDown"})"},
                       "settings.json",
                       dangling});
        all.push_back({"Export" + d, exported + ".tmp", {menu, R"({"cmd":"export"})"}, "reply:file", dangling});
        all.push_back({"ImportBackup" + d,
                       "progress-before-import-" + kStamp + ".json.tmp",
                       {menu, R"({"cmd":"export"})", R"({"cmd":"import","file":"DATA/)" + exported + R"("})"},
                       "reply:backup",
                       dangling});
    }
    return all;
}

class PlantedLinkRun : public ::testing::TestWithParam<LinkRun> {};

TEST_P(PlantedLinkRun, WritesAPlainFileAndNothingOutside) {
    const auto& c = GetParam();
    const std::string name = "planted-" + c.label;
    const fs::path dir = salontest::scratchDir(name);
    const fs::path data = dir / "data";
    fs::create_directories(data);
    fs::create_directories(dir / "outside");
    const fs::path outside = dir / "outside" / "victim.txt";
    if (!c.dangling) std::ofstream(outside) << "not the game's";
    fs::create_symlink(outside, data / c.planted);

    std::vector<std::string> script;
    for (std::string line : c.script) {
        if (auto at = line.find("DATA/"); at != std::string::npos) line.replace(at, 4, data.string());
        script.push_back(line);
    }
    auto run = salontest::runSalon(script, name, "", false);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), script.size()) << run.err;
    for (const auto& line : run.lines) EXPECT_NE(line.find("\"ok\":true"), std::string::npos) << line;
    if (c.dangling)
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "nothing made outside the data folder";
    else
        EXPECT_EQ(readText(outside), "not the game's");
    fs::path written = data / c.written;
    if (c.written.rfind("reply:", 0) == 0) written = run.reply(run.lines.size() - 1).value(c.written.substr(6), "");
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(written))) << written << " is a plain file";
    EXPECT_TRUE(json::parse(readText(written), nullptr, false).is_object());
}

INSTANTIATE_TEST_SUITE_P(Files, PlantedLinkRun, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
