#include "platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart. Ids are reused, so a folder left by an earlier
        // run is cleared first.
        dir = fs::temp_directory_path() / ("salon-window-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& text) { std::ofstream(dir / "settings.json") << text; }
    std::string read() {
        std::ifstream in(dir / "settings.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

TEST_F(WindowSettingsTest, DefaultsKeepProportionsInAWindow) {
    auto s = platform::WindowSettings::load(dir.string());
    EXPECT_FALSE(s.fullscreen);
    EXPECT_FALSE(s.stretchToFit);
}

TEST_F(WindowSettingsTest, StoringKeepsEveryOtherKey) {
    write(R"({"moreGamesPage":"https://example.com/x","stretchToFit":true,"later":[1,2]})");
    auto s = platform::WindowSettings::load(dir.string());
    EXPECT_TRUE(s.stretchToFit);
    s.fullscreen = true;
    std::string error;
    ASSERT_TRUE(s.store(dir.string(), error)) << error;
    // Parsed rather than compared as text, since a store may change spacing and key order.
    auto j = nlohmann::json::parse(read());
    EXPECT_EQ(j["moreGamesPage"], "https://example.com/x");
    EXPECT_EQ(j["later"], nlohmann::json({1, 2}));
    EXPECT_EQ(j["fullscreen"], true);
    EXPECT_EQ(j["stretchToFit"], true);
    EXPECT_TRUE(platform::WindowSettings::load(dir.string()).fullscreen);
    // A finished store must leave no temporary file beside the real one.
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
}

// A file the player broke by hand, a wrong type, a folder in the file's
// place: the defaults play, and the file is never replaced.
TEST_F(WindowSettingsTest, AFileThatCannotBeReadIsLeftAlone) {
    write("{\"fullscreen\": tru");
    auto s = platform::WindowSettings::load(dir.string());
    EXPECT_FALSE(s.fullscreen);
    s.fullscreen = true;
    std::string error;
    // A store has to read the old file to keep its other keys, so it fails on broken JSON instead
    // of overwriting it.
    EXPECT_FALSE(s.store(dir.string(), error));
    EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
    EXPECT_EQ(read(), "{\"fullscreen\": tru");

    write(R"({"fullscreen":"yes"})");
    EXPECT_FALSE(platform::WindowSettings::load(dir.string()).fullscreen);

    // The file has to go first, because a directory can't be created under a name that a file
    // holds.
    fs::remove(dir / "settings.json");
    fs::create_directory(dir / "settings.json");
    EXPECT_FALSE(platform::WindowSettings::load(dir.string()).fullscreen);
    EXPECT_FALSE(s.store(dir.string(), error));
    EXPECT_TRUE(fs::is_directory(dir / "settings.json"));
}

// Like every settings reader, the window's keeps to a settings file's size
// and depth: a huge or deeply nested file is never parsed (a 100 MB one took
// seconds and gigabytes), reads as the defaults and is left as it is.
TEST_F(WindowSettingsTest, AFileBeyondTheSettingsLimitsIsNeverParsedAndLeftAlone) {
    const std::string deep = std::string(20, '[') + std::string(20, ']');
    for (const std::string& text : {"{\"fullscreen\":true,\"pad\":\"" + std::string(70 * 1024, 'x') + "\"}",
                                    "{\"fullscreen\":true,\"deep\":" + deep + "}"}) {
        SCOPED_TRACE(text.size());
        write(text);
        EXPECT_FALSE(platform::WindowSettings::load(dir.string()).fullscreen);
        std::string error;
        EXPECT_FALSE(platform::WindowSettings{}.store(dir.string(), error));
        EXPECT_EQ(read(), text);
    }
}

}  // namespace
