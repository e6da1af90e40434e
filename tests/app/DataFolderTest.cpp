// Damaged data folders, each through a real start of the built game: the
// start-up screen, the main menu (which loads the record) and the day map.
// Whatever the folder holds, the game starts, plays on, keeps every damaged
// file aside or untouched, and tells the player on screen where progress is
// at risk.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/SalonProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kRecord = "WenaSalonSO.json";
// A player's progress: 3,343 gold, open day 9 of salon 1.
const json kProgress = {{"totalUang", 3343}, {"totalGem", 4}, {"stageBuka", 1}, {"levelBuka", 9}};

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
std::vector<fs::path> brokenFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".broken-") != std::string::npos) out.push_back(e.path());
    return out;
}

struct Start {
    std::vector<json> replies;
    std::string err;
    int status = -1;
};

// The plain start, then the map: what the menu loaded, what is stored, the
// map's total and the notice on screen (if any).
Start startGame(const fs::path& dir, const std::string& prefix = "", const std::string& binary = SALON_BINARY) {
    const std::vector<std::string> script = {
        R"({"cmd":"step","frames":200})",
        R"({"cmd":"tap","path":"Preloader/bPlay"})",
        R"({"cmd":"step","frames":40})",  // the menu has loaded the record
        R"({"cmd":"get","path":"overlay/saveNotice/tTitle","props":["text"]})",
        R"({"cmd":"get","path":"overlay/saveNotice/tName","props":["text"]})",
        R"({"cmd":"tap","path":"MainMenu/bPlay"})",
        R"({"cmd":"step","frames":40})",
        R"({"cmd":"record"})",
        R"({"cmd":"record","stored":true})",
        R"({"cmd":"inspect","path":"Task"})",
        R"({"cmd":"step","frames":300})",
        R"({"cmd":"get","path":"overlay","props":["numChildren"]})"};
    fs::path script_ = dir / "script.jsonl";
    {
        std::ofstream out(script_);
        for (const auto& c : script) out << c << "\n";
    }
    std::string cmd = prefix + "'" + binary + "' --headless --data-dir '" + (dir / "data").string() +
                      "' --script '" + script_.string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
    Start s;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return s;
    std::string buf;
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, p)) > 0;) buf.append(chunk, n);
    int st = pclose(p);
    s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::istringstream in(buf);
    for (std::string l; std::getline(in, l);) s.replies.push_back(json::parse(l, nullptr, false));
    s.err = readText(dir / "stderr.txt");
    return s;
}

struct FolderCase {
    std::string label;
    std::function<void(const fs::path& data)> prepare;
    std::int64_t gold;         // what the game reads
    std::int64_t levelBuka;
    std::string notice;        // the notice's title on screen; empty: none
    std::size_t broken;        // files kept aside
    std::string prefix = "";   // wraps the game's command line
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.label; }

void backupWithProgress(const fs::path& data) { writeText(data / (kRecord + ".bak"), kProgress.dump()); }

const std::string kNotSaving = "Your progress is not being saved";
const std::string kUnreadable = "Your saved game could not be read";
// A damaged record set aside: play goes on from the backup, or a new game
// starts and the notice names the file kept.
const std::string kDamaged = "Your saved progress was damaged";
const std::string kDamagedFresh = "Your saved progress could not be read";

// Root reads any file: the unreadable record is then read by an unprivileged user.
const std::string kNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

void openToEveryone(const fs::path& p) {
    using fs::perms;
    const bool folder = fs::is_directory(p);
    const bool program = folder || (fs::status(p).permissions() & perms::owner_exec) != perms::none;
    fs::permissions(p, perms::others_read | perms::group_read | (program ? perms::others_exec | perms::group_exec : perms::none),
                    fs::perm_options::add);
}

// The built game where that user can run it: the checkout may lie in a home
// the user cannot enter (root's is mode 700), so the binary and its assets
// are copied into the test's scratch folder (the binary finds the assets
// beside it). Empty, with the reason, when even that folder is out of reach.
std::string gameForNobody(const fs::path& dir, std::string& why) {
    const fs::path game = dir / "game";
    fs::remove_all(game);
    fs::create_directories(game);
    fs::copy_file(SALON_BINARY, game / "salon");
    fs::copy(SALON_ASSET_DIR, game / "assets", fs::copy_options::recursive);
    openToEveryone(dir);
    openToEveryone(game);
    for (const auto& e : fs::recursive_directory_iterator(game)) openToEveryone(e.path());
    const std::string binary = (game / "salon").string();
    const std::string probe = kNobody + "test -x '" + binary + "' -a -r '" + (game / "assets" / "layouts").string() +
                              "' -a -r '" + (dir / "script.jsonl").string() + "' 2>/dev/null";
    if (std::system(probe.c_str()) != 0) {
        why = "user 65534 cannot reach the scratch folder " + dir.string() + " (is TMPDIR in a private folder?)";
        return "";
    }
    return binary;
}

// The data folder handed to that user, the record left unreadable.
void giveToNobody(const fs::path& data) {
    fs::permissions(data, fs::perms::all);
    ::chown(data.c_str(), 65534, 65534);
    ::chown((data / (kRecord + ".bak")).c_str(), 65534, 65534);
}

std::vector<FolderCase> cases() {
    return {
        {"fresh", [](const fs::path&) {}, 0, 1, "", 0},
        {"progress", [](const fs::path& d) { writeText(d / kRecord, kProgress.dump()); }, 3343, 9, "", 0},
        {"corruptWithBackup",
         [](const fs::path& d) {
             writeText(d / kRecord, R"({"totalUang":33)");
             backupWithProgress(d);
         },
         3343, 9, kDamaged, 1},
        {"corruptAlone", [](const fs::path& d) { writeText(d / kRecord, "\x01garbage{{"); }, 0, 1, kDamagedFresh, 1},
        {"emptyFileWithBackup",
         [](const fs::path& d) {
             writeText(d / kRecord, "");
             backupWithProgress(d);
         },
         3343, 9, kDamaged, 1},
        // An unreadable record (write-only) is never overwritten.
        {"unreadableWithBackup",
         [](const fs::path& d) {
             writeText(d / kRecord, json({{"totalUang", 9000}, {"levelBuka", 12}}).dump());
             fs::permissions(d / kRecord, fs::perms::owner_write);
             backupWithProgress(d);
         },
         3343, 9, kUnreadable, 1},
        {"folderAsRecord",
         [](const fs::path& d) {
             fs::create_directories(d / kRecord / "x");
             backupWithProgress(d);
         },
         3343, 9, kDamaged, 1},
        {"fifoAsRecord",
         [](const fs::path& d) {
             ::mkfifo((d / kRecord).c_str(), 0644);
             backupWithProgress(d);
         },
         3343, 9, kDamaged, 1},
        {"linkToDevice", [](const fs::path& d) { fs::create_symlink("/dev/zero", d / kRecord); }, 0, 1, kDamagedFresh, 1},
        {"deeplyNested",
         [](const fs::path& d) {
             writeText(d / kRecord, R"({"totalUang":5,"x":)" + std::string(200000, '[') + std::string(200000, ']') + "}");
             backupWithProgress(d);
         },
         3343, 9, kDamaged, 1},
        {"huge",
         [](const fs::path& d) {
             writeText(d / kRecord, R"({"totalUang":5,"x":")" + std::string(6 << 20, 'x') + "\"}");
             backupWithProgress(d);
         },
         3343, 9, kDamaged, 1},
        {"noKeysWithBackup",
         [](const fs::path& d) {
             writeText(d / kRecord, R"({"unrelated":true})");
             backupWithProgress(d);
         },
         3343, 9, kDamaged, 1},
        {"emptyObjectAlone", [](const fs::path& d) { writeText(d / kRecord, "{}"); }, 0, 1, "", 0},
        {"settingsFolder",
         [](const fs::path& d) {
             fs::create_directories(d / "settings.json" / "x");
             writeText(d / kRecord, kProgress.dump());
         },
         3343, 9, "", 0},
        {"amountsOutOfRange",
         [](const fs::path& d) {
             json r = kProgress;
             r["totalUang"] = -500;
             r["totalGem"] = 1e15;
             r["moneyLvl"] = json::array();
             for (int i = 0; i < 46; ++i) r["moneyLvl"].push_back(i == 3 ? 9223372036854775000LL : 0);
             r["moneyLvl"][4] = -7;
             writeText(d / kRecord, r.dump());
         },
         0, 9, "", 0},
        {"leftoverTemporaryFolder",
         [](const fs::path& d) {
             fs::create_directories(d / (kRecord + ".tmp") / "x");
             writeText(d / kRecord, kProgress.dump());
         },
         3343, 9, "", 0},
        // Every store fails (files may not grow past 512 bytes): the game
        // goes on and says so on screen.
        {"storesFail", [](const fs::path& d) { writeText(d / kRecord, kProgress.dump()); }, 3343, 9, kNotSaving, 0,
         "trap '' XFSZ; ulimit -f 1; "},
    };
}

class DataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolder, TheGameStartsPlaysOnAndLosesNothing) {
    const FolderCase& c = GetParam();
    fs::path dir = salontest::scratchDir("folder-" + c.label);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    c.prepare(dir / "data");
    std::string prefix = c.prefix;
    std::string binary = SALON_BINARY;
    std::string before;
    if (c.label == "unreadableWithBackup") {
        before = readText(dir / "data" / kRecord);
        if (::geteuid() == 0) {
            writeText(dir / "script.jsonl", "");  // the probe's stand-in for the script
            openToEveryone(dir / "script.jsonl");
            std::string why;
            binary = gameForNobody(dir, why);
            if (binary.empty()) GTEST_SKIP() << why;
            giveToNobody(dir / "data");
            prefix = kNobody;
        }
    }
    Start s = startGame(dir, prefix, binary);
    ASSERT_EQ(s.status, 0) << s.err;
    ASSERT_EQ(s.replies.size(), 12u) << s.err;
    for (size_t i : {1, 5, 7, 8, 9}) ASSERT_TRUE(s.replies[i].value("ok", false)) << i << ": " << s.replies[i].dump() << s.err;

    json record = s.replies[7]["record"];
    EXPECT_EQ(record.value("levelBuka", -1), c.levelBuka);
    json fields = s.replies[9]["fields"];
    if (c.label == "amountsOutOfRange") {
        // Read as the nearest amount play can produce, slot by slot.
        EXPECT_EQ(fields["totEarning"], 100000) << s.err;
    } else {
        EXPECT_EQ(record.value("totalUang", -1), c.gold);
    }
    if (c.label != "storesFail") {
        json stored = s.replies[8]["record"];
        EXPECT_EQ(stored.value("levelBuka", -1), c.levelBuka) << "what the next start loads";
        EXPECT_TRUE(stored.contains("equip")) << "the store reached the disk: " << stored.dump();
    }

    json notice = s.replies[3];
    if (c.notice.empty()) {
        EXPECT_FALSE(notice.value("ok", true)) << notice.dump();
    } else {
        ASSERT_TRUE(notice.value("ok", false)) << notice.dump() << s.err;
        EXPECT_EQ(notice["values"]["text"], c.notice);
        EXPECT_EQ(s.replies[11]["values"]["numChildren"], 0) << "the notice goes by itself";
    }
    // A new game in place of a damaged record names the file it is kept as.
    json kept = s.replies[4];
    if (c.notice == kDamagedFresh) {
        ASSERT_EQ(brokenFiles(dir / "data").size(), 1u);
        EXPECT_EQ(kept["values"]["text"], brokenFiles(dir / "data")[0].filename().string()) << kept.dump();
    } else {
        EXPECT_FALSE(kept.value("ok", true)) << "no third line: " << kept.dump();
    }
    EXPECT_EQ(brokenFiles(dir / "data").size(), c.broken) << s.err;
    if (!before.empty()) {
        // The unread progress is kept byte for byte, aside.
        ASSERT_EQ(brokenFiles(dir / "data").size(), 1u);
        EXPECT_EQ(readText(brokenFiles(dir / "data")[0]), before);
    }
    if (c.label == "settingsFolder") {
        EXPECT_NE(s.err.find("settings:"), std::string::npos) << s.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, DataFolder, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.label; });

// Stores fail in one run and work in the next: the progress of the failing run
// that reached storage before is still there, and nothing is left in the way.
TEST(DataFolderRecovery, AFolderThatRefusedStoresWorksAgainNextRun) {
    fs::path dir = salontest::scratchDir("folder-recovery");
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    writeText(dir / "data" / kRecord, kProgress.dump());
    Start failing = startGame(dir, "trap '' XFSZ; ulimit -f 1; ");
    ASSERT_EQ(failing.status, 0) << failing.err;
    EXPECT_NE(failing.err.find("not stored"), std::string::npos) << failing.err;
    EXPECT_EQ(json::parse(readText(dir / "data" / kRecord)), kProgress) << "a failed store leaves the record";
    EXPECT_FALSE(fs::exists(dir / "data" / (kRecord + ".tmp")));

    Start working = startGame(dir);
    ASSERT_EQ(working.status, 0) << working.err;
    EXPECT_FALSE(working.replies.at(3).value("ok", true)) << "no notice once stores work";
    json stored = working.replies.at(8)["record"];
    EXPECT_EQ(stored["totalUang"], 3343);
    EXPECT_TRUE(stored.contains("equip"));
}

}  // namespace

namespace {

// Five starts, each on a record damaged afresh: every damaged record is kept
// aside, the first (the likeliest to hold the player's real progress) too.
TEST(DataFolderRecovery, EveryDamagedRecordIsKeptAside) {
    fs::path data = salontest::scratchDir("broken-kept") / "data";
    fs::create_directories(data);
    for (int i = 0; i < 5; ++i) {
        writeText(data / kRecord, "{\"totalUang\":" + std::to_string(1000 + i));
        auto run = salontest::runSalon({R"({"cmd":"record"})"}, "broken-kept", "", false);
        ASSERT_EQ(run.status, 0) << run.err;
    }
    auto broken = brokenFiles(data);
    std::sort(broken.begin(), broken.end());
    ASSERT_EQ(broken.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(readText(broken[std::size_t(i)]), "{\"totalUang\":" + std::to_string(1000 + i));
}

}  // namespace
