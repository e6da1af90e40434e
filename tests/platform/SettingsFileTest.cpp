// settings.json as the player meets it: the first start in a window writes
// every key the docs list, with its default, and a start says one line per
// bad value, however many parts of the game read that key.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/PlayerSettings.h"
#include "platform/Settings.h"
#include "platform/WindowSettings.h"

namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("salon-settings-file-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Every `key` in the first column of docs/settings.md's tables.
std::set<std::string> documentedKeys() {
    std::ifstream in(fs::path(SALON_SOURCE_DIR) / "docs" / "settings.md");
    std::set<std::string> keys;
    const std::regex row(R"(^\| ([^|]+)\|)"), key("`([A-Za-z]+)`");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        const std::string cell = m[1];
        for (std::sregex_iterator it(cell.begin(), cell.end(), key), end; it != end; ++it) keys.insert((*it)[1]);
    }
    return keys;
}

TEST_F(SettingsFileTest, TheFirstStartWritesEveryDocumentedKeyWithItsDefault) {
    platform::Settings::load(dir.string(), true);
    std::ifstream in(dir / "settings.json");
    const nlohmann::json written = nlohmann::json::parse(in);
    std::set<std::string> keys;
    for (auto& [k, v] : written.items()) keys.insert(k);
    EXPECT_EQ(keys, documentedKeys());
    EXPECT_EQ(keys.size(), 14u);
    // Read back, the written file is the defaults.
    EXPECT_EQ(platform::PlayerSettings::load(dir.string()), platform::PlayerSettings{});
    EXPECT_EQ(platform::Settings::load(dir.string(), true).toJson(), platform::Settings{}.toJson());
}

TEST_F(SettingsFileTest, AStartSaysOneLinePerBadValue) {
    std::ofstream(dir / "settings.json")
        << R"({"fullscreen":"yes","stretchToFit":3,"musicVolume":"loud","showAdFrames":"no","hudScale":125})";
    testing::internal::CaptureStderr();
    // What a start in a window reads.
    platform::Settings::load(dir.string(), true);
    const auto player = platform::PlayerSettings::load(dir.string());
    const auto window = platform::WindowSettings::load(dir.string());
    const std::string err = testing::internal::GetCapturedStderr();
    std::istringstream lines(err);
    std::vector<std::string> said;
    for (std::string l; std::getline(lines, l);) said.push_back(l);
    ASSERT_EQ(said.size(), 4u) << err;
    for (const char* key : {"\"fullscreen\"", "\"stretchToFit\"", "\"musicVolume\"", "\"showAdFrames\""})
        EXPECT_EQ(std::count_if(said.begin(), said.end(), [&](const std::string& l) { return l.find(key) != std::string::npos; }), 1)
            << key << "\n" << err;
    EXPECT_EQ(player.hudScale, 125) << "the good key is still read";
    EXPECT_FALSE(window.fullscreen);
}

}  // namespace
