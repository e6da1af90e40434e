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

// The folder is named by process only, so tests of this fixture reuse one path in turn and rely on
// SetUp to empty it.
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
    // If the document cannot be opened the set stays empty, and the comparison with the written
    // keys fails.
    std::ifstream in(fs::path(SALON_SOURCE_DIR) / "docs" / "settings.md");
    std::set<std::string> keys;
    // `row` captures the first cell of a table line and `key` each run of letters in backticks
    // inside it. A cell reading `muted`, `fullscreen` gives two keys, a heading without backticks
    // none. A key with a digit or underscore would not match.
    const std::regex row(R"(^\| ([^|]+)\|)"), key("`([A-Za-z]+)`");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        // The iterator below points into this string, so it needs a named copy that lives through
        // the loop.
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
    // Equal sets catch both a written key the document lacks and a documented key that is not
    // written.
    EXPECT_EQ(keys, documentedKeys());
    // The fixed count also notices a key dropped from the code and the document together; adding
    // or removing a setting means changing it.
    EXPECT_EQ(keys.size(), 14u);
    // Read back, the written file is the defaults.
    EXPECT_EQ(platform::PlayerSettings::load(dir.string()), platform::PlayerSettings{});
    EXPECT_EQ(platform::Settings::load(dir.string(), true).toJson(), platform::Settings{}.toJson());
}

TEST_F(SettingsFileTest, AStartSaysOneLinePerBadValue) {
    std::ofstream(dir / "settings.json")
        << R"({"fullscreen":"yes","stretchToFit":3,"musicVolume":"loud","showAdFrames":"no","hudScale":125})";
    // One capture spans all three loads. The player's options and the window's both read
    // fullscreen and stretchToFit, so a reader that complained for itself would add lines here.
    testing::internal::CaptureStderr();
    // What a start in a window reads.
    platform::Settings::load(dir.string(), true);
    const auto player = platform::PlayerSettings::load(dir.string());
    const auto window = platform::WindowSettings::load(dir.string());
    const std::string err = testing::internal::GetCapturedStderr();
    std::istringstream lines(err);
    std::vector<std::string> said;
    for (std::string l; std::getline(lines, l);) said.push_back(l);
    // Four lines in all, together with one line for each of the four bad keys below, leave no room
    // for a repeat or for a complaint about hudScale.
    ASSERT_EQ(said.size(), 4u) << err;
    for (const char* key : {"\"fullscreen\"", "\"stretchToFit\"", "\"musicVolume\"", "\"showAdFrames\""})
        EXPECT_EQ(std::count_if(said.begin(), said.end(), [&](const std::string& l) { return l.find(key) != std::string::npos; }), 1)
            << key << "\n" << err;
    EXPECT_EQ(player.hudScale, 125) << "the good key is still read";
    EXPECT_FALSE(window.fullscreen);
}

}  // namespace

namespace {

// The settings file moving from the data folder, where earlier versions kept
// it, to the configuration folder: once, whole, and never over a file there.
struct MoveCase {
    std::string name;
    // What stands on disk before the move: a settings file in the old or new folder, a plain file
    // blocking the new folder's parent, or a folder bearing the old file's name.
    bool oldFile, newFile, newBlocked, oldIsFolder;
    bool movesIt;  // the folder read this run is the new one, holding the old bytes
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class SettingsMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SettingsMove, KeepsEveryByte) {
    const MoveCase& c = GetParam();
    const fs::path root = fs::temp_directory_path() / ("salon-settings-move-" + std::to_string(::getpid()) + c.name);
    fs::remove_all(root);
    const fs::path oldDir = root / "data", newDir = root / "config" / "salon";
    fs::create_directories(oldDir);
    // The double space, the unknown key and the final newline would not survive parsing and
    // writing again, so equal text afterwards means the bytes were carried over as they were.
    const std::string oldText = "{\"hudScale\": 125,  \"mine\": \"kept as written\"}\n", newText = "{\"muted\": true}\n";
    if (c.oldFile) std::ofstream(oldDir / "settings.json") << oldText;
    // The child makes the folder non-empty.
    if (c.oldIsFolder) fs::create_directories(oldDir / "settings.json" / "x");
    if (c.newFile) {
        fs::create_directories(newDir);
        std::ofstream(newDir / "settings.json") << newText;
    }
    // A plain file named config stops the folder beneath it from being created, whatever rights
    // the test runs with.
    if (c.newBlocked) std::ofstream(root / "config") << "a file where the folder would be";
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    testing::internal::CaptureStderr();
    // The returned folder is where this run should read its settings, which is the old one only
    // when the move fails.
    const std::string used = platform::Settings::moveFromOldFolder(oldDir.string(), newDir.string());
    const std::string err = testing::internal::GetCapturedStderr();
    // Three outcomes are told apart: moved with a message, blocked with a message and the old
    // folder still in use, or nothing to do and nothing said.
    if (c.movesIt) {
        EXPECT_EQ(used, newDir.string());
        EXPECT_EQ(read(newDir / "settings.json"), oldText) << err;
        EXPECT_FALSE(fs::exists(oldDir / "settings.json"));
        EXPECT_NE(err.find("moved"), std::string::npos) << err;
    } else if (c.newBlocked) {
        EXPECT_EQ(used, oldDir.string()) << "read where it is";
        EXPECT_EQ(read(oldDir / "settings.json"), oldText);
        EXPECT_NE(err.find("could not be moved"), std::string::npos) << err;
    } else {
        EXPECT_EQ(used, newDir.string());
        EXPECT_EQ(err, "");
        if (c.oldFile) {
            EXPECT_EQ(read(oldDir / "settings.json"), oldText) << "the old one stays untouched";
        }
        if (c.newFile) {
            EXPECT_EQ(read(newDir / "settings.json"), newText);
        } else {
            // Reached by the cases "neither" and "oldIsAFolder": a folder named settings.json does
            // not count as a file to move.
            EXPECT_FALSE(fs::exists(newDir)) << "nothing to move makes nothing";
        }
    }
    fs::remove_all(root);
}

// The flags run in the order of the struct's fields: oldFile, newFile, newBlocked, oldIsFolder,
// movesIt. Only "oldOnly" expects a move.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsMove,
                         ::testing::Values(MoveCase{"oldOnly", true, false, false, false, true},
                                           MoveCase{"both", true, true, false, false, false},
                                           MoveCase{"newOnly", false, true, false, false, false},
                                           MoveCase{"neither", false, false, false, false, false},
                                           MoveCase{"newFolderBlocked", true, false, true, false, false},
                                           MoveCase{"oldIsAFolder", false, false, false, true, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
