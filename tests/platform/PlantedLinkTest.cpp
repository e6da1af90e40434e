// A link planted at the temporary name of a file the platform writes (the
// settings' defaults, the player's options, the window's keys, the
// notifications): it is never written through, whether it names a file
// outside the data folder or nothing at all, and the file itself ends up a
// plain file with what was stored.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/DesktopNotificationScheduler.h"
#include "platform/PlayerSettings.h"
#include "platform/ServiceLog.h"
#include "platform/Settings.h"
#include "platform/WindowSettings.h"
#include "runtime/SharedObject.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Bytes are read unaltered, and a path that cannot be opened gives an empty string, so a missing
// victim file shows up as a failed comparison.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Writer {
    std::string label;
    std::string file;                                  // in the data folder
    std::function<bool(const std::string& dir)> write; // true when it says it stored
    std::function<bool(const json& j)> holds;          // the stored file holds what was written
};

// Three of the four writers share settings.json, so each `holds` looks only for the key its own
// writer sets. The loading writer and the scheduling one return a fixed true; for those two it is
// `holds` that shows whether anything reached the disk.
std::vector<Writer> writers() {
    return {
        {"SettingsDefaults", "settings.json",
         [](const std::string& dir) {
             platform::Settings::load(dir, true);
             return true;
         },
         [](const json& j) { return j.value("facebookAppId", "") == "salon-desktop"; }},
        {"PlayerOptions", "settings.json",
         [](const std::string& dir) {
             platform::PlayerSettings s;
             s.musicVolume = 30;
             std::string error;
             return s.store(dir, error);
         },
         [](const json& j) { return j.value("musicVolume", 0) == 30; }},
        {"WindowKeys", "settings.json",
         [](const std::string& dir) {
             platform::WindowSettings s;
             s.fullscreen = true;
             std::string error;
             return s.store(dir, error);
         },
         [](const json& j) { return j.value("fullscreen", false); }},
        {"Notifications", "notifications.json",
         [](const std::string& dir) {
             // The data folder is set on the class, not on the scheduler, so it outlasts this
             // call; the fixture's TearDown sets it back.
             rt::SharedObject::setDataDir(dir);
             platform::ServiceLog log;
             platform::DesktopNotificationScheduler notices(log, 1000);
             notices.scheduleOnce(7, 5000, "Salon", "Your station has come.");
             return true;
         },
         [](const json& j) { return j.contains("pending") && j["pending"].size() == 1; }},
    };
}

struct LinkCase {
    Writer writer;
    bool dangling;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.writer.label << (c.dangling ? "Dangling" : ""); }

// Pairs each writer with a link to an existing file and then with a link to nothing: four writers
// give eight cases.
std::vector<LinkCase> cases() {
    std::vector<LinkCase> all;
    for (const auto& w : writers())
        for (bool dangling : {false, true}) all.push_back({w, dangling});
    return all;
}

class PlantedLink : public ::testing::TestWithParam<LinkCase> {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test's name holds a slash, as in IsNeverWrittenThrough/WindowKeys; left
        // in, it would split the folder name below into two path levels.
        for (char& c : name)
            if (c == '/') c = '-';
        root = fs::temp_directory_path() / ("salon-planted-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "outside");
    }
    void TearDown() override {
        // Comes before the removal so that later tests in this process are not left with a data
        // folder that is gone.
        rt::SharedObject::setDataDir(".");
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_P(PlantedLink, IsNeverWrittenThrough) {
    const auto& c = GetParam();
    const fs::path data = root / "data";
    const fs::path outside = root / "outside" / "victim.txt";
    // The unnamed stream closes at the end of the statement, so the victim's text is on disk
    // before the link is made. A dangling case skips this, and the link may still be created
    // because its target need not exist.
    if (!c.dangling) std::ofstream(outside) << "not the game's";
    fs::create_symlink(outside, data / (c.writer.file + ".tmp"));

    testing::internal::CaptureStderr();
    const bool stored = c.writer.write(data.string());
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(stored);
    if (c.dangling)
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "nothing made outside the data folder";
    else
        EXPECT_EQ(readText(outside), "not the game's");
    const fs::path file = data / c.writer.file;
    // symlink_status looks at the entry itself. A plain status would follow a link left at this
    // name and accept the regular file behind it.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "the file is no link";
    EXPECT_TRUE(c.writer.holds(json::parse(readText(file), nullptr, false))) << readText(file);
    // Without symlink_status a leftover dangling link would count as absent, since exists follows
    // links.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / (c.writer.file + ".tmp"))));
    EXPECT_NE(err.find("was a link; it is removed, and nothing is written through it"), std::string::npos) << err;
}

// The suffix keeps the two cases of one writer apart, as googletest wants unique names:
// PlayerOptions and PlayerOptionsDangling.
INSTANTIATE_TEST_SUITE_P(Writers, PlantedLink, ::testing::ValuesIn(cases()), [](const auto& info) {
    return info.param.writer.label + (info.param.dangling ? "Dangling" : "");
});

}  // namespace
