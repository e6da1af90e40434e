/*
 * Checks how the player's options are read from the settings file and stored back into it. The
 * fixture gives each test an empty temporary folder, puts raw text in the file and reads the
 * result back as JSON, so a test can compare what a load makes of a text with what a store leaves
 * on disk. The cases run from a full round trip through bad values, partial stores and files that
 * hold no object to a write stopped halfway by the system.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/PlayerSettings.h"
#include "platform/Settings.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerSettings;

class PlayerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests of this fixture do not share a settings
        // file.
        dir = fs::temp_directory_path() /
              ("salon-player-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& text) { std::ofstream(dir / platform::Settings::kFileName) << text; }
    // With exceptions off, a missing or broken file comes back as a discarded value, for which
    // is_object is false, instead of a throw.
    nlohmann::json file() {
        std::ifstream in(dir / platform::Settings::kFileName);
        return nlohmann::json::parse(in, nullptr, false);
    }
    fs::path dir;
};

}  // namespace

TEST_F(PlayerSettingsTest, EveryOptionKeptAcrossARestart) {
    PlayerSettings s;
    s.musicVolume = 35;
    s.effectsVolume = 0;
    s.rememberMute = true;
    s.muted = true;
    s.reducedMotion = true;
    s.hudScale = 125;
    s.fullscreen = true;
    s.stretchToFit = true;
    std::string error;
    ASSERT_TRUE(s.store(dir.string(), error)) << error;
    EXPECT_EQ(PlayerSettings::load(dir.string()), s);
}

// Each stored value by itself beside good ones: a bad one keeps its default,
// the good ones are read.
TEST_F(PlayerSettingsTest, ABadStoredValueKeepsTheGoodOnes) {
    // `taken` tells whether the loaded options must show the value or the default. Volumes are
    // taken at both ends, 0 and 100, and refused at -1 and 101; 40.0 passes as a whole number
    // while 12.5 does not. Of the scales tried, only 125 is taken, and numbers do not stand in for
    // booleans.
    struct Case {
        const char* key;
        nlohmann::json value;
        bool taken;
    } cases[] = {
        {"musicVolume", 0, true},          {"musicVolume", 100, true},     {"musicVolume", 40.0, true},
        {"musicVolume", 101, false},       {"musicVolume", -1, false},     {"musicVolume", 12.5, false},
        {"musicVolume", "50", false},      {"musicVolume", nullptr, false}, {"effectsVolume", 70, true},
        {"effectsVolume", 1e300, false},   {"effectsVolume", true, false}, {"hudScale", 125, true},
        {"hudScale", 110, false},          {"hudScale", 150, false},       {"rememberMute", true, true},
        {"rememberMute", 1, false},        {"muted", "yes", false},        {"reducedMotion", true, true},
        {"reducedMotion", nlohmann::json::array(), false},                 {"fullscreen", true, true},
        {"fullscreen", "true", false},     {"stretchToFit", true, true},   {"stretchToFit", 0, false},
    };
    const PlayerSettings defaults;
    for (const auto& c : cases) {
        // A good neighbour in the same file must always be read.
        nlohmann::json j = {{c.key, c.value}, {"facebookAppId", "kept"}};
        // The neighbour has to be a different key from the one under test, or the 55 would
        // overwrite the case's value. For effectsVolume it is therefore musicVolume, and for all
        // other keys effectsVolume.
        const bool neighbourIsVolume = std::string(c.key) != "effectsVolume";
        j[neighbourIsVolume ? "effectsVolume" : "musicVolume"] = 55;
        write(j.dump());
        PlayerSettings s = PlayerSettings::load(dir.string());
        // Going through JSON lets one lookup by key serve every case, with no code per member.
        nlohmann::json got = s.toJson();
        // The JSON library compares numbers by value across integer and floating types, so 40.0 in
        // the table equals a loaded 40.
        if (c.taken)
            EXPECT_EQ(got[c.key], c.value) << c.key << " = " << c.value.dump();
        else
            EXPECT_EQ(got[c.key], defaults.toJson()[c.key]) << c.key << " = " << c.value.dump();
        EXPECT_EQ(neighbourIsVolume ? s.effectsVolume : s.musicVolume, 55) << c.key << " = " << c.value.dump();
    }
}

TEST_F(PlayerSettingsTest, StoringKeepsEveryOtherKeyAndOnlyTheNamedOnes) {
    write(R"({"facebookAppId":"mine","unknownKey":[1,2],"fullscreen":true,"musicVolume":20})");
    PlayerSettings s = PlayerSettings::load(dir.string());
    s.fullscreen = false;  // as loaded before the window stored its own key
    s.effectsVolume = 10;
    std::string error;
    // Naming one key keeps the rest of `s` off the disk: the file still says fullscreen true
    // although `s` holds false, and only effectsVolume changes, to 10.
    ASSERT_TRUE(s.store(dir.string(), error, {"effectsVolume"})) << error;
    auto j = file();
    EXPECT_EQ(j["facebookAppId"], "mine");
    EXPECT_EQ(j["unknownKey"], nlohmann::json::array({1, 2}));
    EXPECT_EQ(j["fullscreen"], true);
    EXPECT_EQ(j["effectsVolume"], 10);
    EXPECT_EQ(j["musicVolume"], 20);
}

TEST_F(PlayerSettingsTest, AFileThatIsNoObjectIsLeftAloneAndReadsAsDefaults) {
    // The first text is broken JSON; the other two parse well but are an array and a string, which
    // have no keys to merge options into.
    for (const char* text : {"{not json", "[1,2,3]", "\"text\""}) {
        write(text);
        EXPECT_EQ(PlayerSettings::load(dir.string()), PlayerSettings{}) << text;
        std::string error;
        EXPECT_FALSE(PlayerSettings{}.store(dir.string(), error)) << text;
        EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
        // Compared as raw text, because file() would turn any broken content into the same
        // discarded value and hide a change.
        std::ifstream in(dir / platform::Settings::kFileName);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), text);
    }
}

// A store that cannot write its temporary whole (a file size limit stands
// for a full disk): the store says what it could not write and why, and the
// options stored before stay as they were; a first start writes no half file
// of defaults either.
TEST_F(PlayerSettingsTest, AStoreThatCannotWriteKeepsTheFileBeforeAndSaysWhy) {
    write("{\"musicVolume\": 40}");
    // Holds the tight limit for one scope and puts both the limit and the signal handling back on
    // leaving it, so later tests write normally.
    struct Limit {
        rlimit before{};
        void (*signal)(int) = nullptr;
        Limit() {
            ::getrlimit(RLIMIT_FSIZE, &before);
            rlimit tight = before;
            // Only the soft limit drops. The hard one stays, so the destructor may raise the soft
            // limit again without privileges. Eight bytes are too few for any of the JSON written
            // here: the 19 byte file above had to be stored before.
            tight.rlim_cur = 8;
            // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error
            // the store can report, so it must be set before the limit is.
            signal = std::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &tight);
        }
        ~Limit() {
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, signal);
        }
    };
    {
        Limit limit;
        PlayerSettings s;
        s.musicVolume = 10;
        std::string error;
        EXPECT_FALSE(s.store(dir.string(), error));
        EXPECT_EQ(error, "cannot write " + (dir / "settings.json.tmp").string() + ": File too large");
        EXPECT_EQ(file()["musicVolume"], 40);
        EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));

        // With the file gone, the load below takes the path of a first start and tries to write
        // the defaults under the same limit.
        fs::remove(dir / platform::Settings::kFileName);
        platform::Settings::load(dir.string(), true);
        EXPECT_FALSE(fs::exists(dir / platform::Settings::kFileName));
    }
    // The limit ended with the block above, so the same call can now write its file.
    platform::Settings::load(dir.string(), true);
    EXPECT_TRUE(file().is_object()) << "written whole once it can be";
}
