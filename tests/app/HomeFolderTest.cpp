// A home the game cannot write (read-only, HOME=/nonexistent, a file in its
// place): the game still starts, plays with the record in memory and tells
// the player on screen that progress is not being saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/SalonProcess.h"

namespace {

namespace fs = std::filesystem;

TEST(HomeFolder, AHomeThatCannotBeWrittenPlaysWithTheRecordInMemory) {
    fs::path dir = salontest::scratchDir("unwritable-home");
    // A file where the home should be: no folder can be made under it, not
    // even by root.
    std::ofstream(dir / "home") << "not a folder";
    std::ofstream script(dir / "script.jsonl");
    for (const char* c : {R"({"cmd":"step","frames":200})", R"({"cmd":"tap","path":"Preloader/bPlay"})",
                          R"({"cmd":"step","frames":40})",
                          R"({"cmd":"get","path":"overlay/saveNotice/tTitle","props":["text"]})",
                          R"({"cmd":"tap","path":"MainMenu/bPlay"})", R"({"cmd":"step","frames":40})",
                          R"({"cmd":"record"})", R"({"cmd":"inspect","path":"Task"})"})
        script << c << "\n";
    script.close();
    const std::string cmd = "env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME='" + (dir / "home").string() + "' '" +
                            SALON_BINARY + "' --headless --script '" + (dir / "script.jsonl").string() + "' 2>'" +
                            (dir / "stderr.txt").string() + "'";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::vector<nlohmann::json> replies;
    char line[65536];
    while (fgets(line, sizeof line, p)) replies.push_back(nlohmann::json::parse(line, nullptr, false));
    const int status = pclose(p);
    std::ifstream e(dir / "stderr.txt");
    const std::string err((std::istreambuf_iterator<char>(e)), {});
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    ASSERT_EQ(replies.size(), 8u) << err;
    EXPECT_EQ(replies[3].value("values", nlohmann::json::object()).value("text", ""), "Your progress is not being saved")
        << replies[3].dump() << err;
    EXPECT_TRUE(replies[6].value("ok", false)) << replies[6].dump();
    EXPECT_TRUE(replies[6]["record"].contains("equip")) << "the record is filled in, in memory";
    EXPECT_TRUE(replies[7].value("ok", false)) << "the day map opens: " << replies[7].dump();
    EXPECT_NE(err.find("progress is kept only while the game runs"), std::string::npos) << err;
    EXPECT_EQ(err.find("no folder for the saved record"), std::string::npos) << err;
}

}  // namespace

namespace {

// A start without --data-dir keeps the record in the data folder and the
// settings in the configuration folder; a settings file an earlier version
// left in the data folder is moved there at the first start, byte for byte,
// and the game reads it.
TEST(HomeFolder, SettingsMoveFromTheDataFolderToTheConfigurationFolder) {
    fs::path dir = salontest::scratchDir("settings-move");
    const fs::path home = dir / "home", data = home / ".local/share/Zelvora/salon",
                   config = home / ".config/Zelvora/salon";
    fs::create_directories(data);
    const std::string text = "{\"reducedMotion\": true, \"mine\": 1}\n";
    std::ofstream(data / "settings.json") << text;
    std::ofstream(dir / "script.jsonl") << R"({"cmd":"game"})" << "\n";
    const std::string cmd = "env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME='" + home.string() + "' '" + SALON_BINARY +
                            "' --headless --script '" + (dir / "script.jsonl").string() + "' 2>'" +
                            (dir / "stderr.txt").string() + "' >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream e(dir / "stderr.txt");
    const std::string err((std::istreambuf_iterator<char>(e)), {});
    std::ifstream moved(config / "settings.json", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(moved)), {}), text) << err;
    EXPECT_FALSE(fs::exists(data / "settings.json")) << err;
    EXPECT_NE(err.find("settings: moved from"), std::string::npos) << err;

    // The next start finds it in its new place and says nothing of it.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream again(dir / "stderr.txt");
    const std::string err2((std::istreambuf_iterator<char>(again)), {});
    EXPECT_EQ(err2.find("settings:"), std::string::npos) << err2;
    EXPECT_TRUE(fs::exists(config / "settings.json"));
}

}  // namespace
