// Keeping progress: export, import and the files an import refuses, through
// the protocol's commands.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ScriptedServicesFixture.h"
#include "app/CommandRegistry.h"
#include "app/ProgressCommands.h"
#include "data/DataGame.h"
#include "data/RecordTransfer.h"
#include "runtime/SharedObject.h"

namespace {

namespace fs = std::filesystem;
using data::DataGame;
using nlohmann::json;

// Sends export and import through the command registry, starting from a record with known values
// that is both in memory and on disk.
class RecordTransferTest : public servicestest::ScriptedServices {
protected:
    RecordTransferTest() : ScriptedServices(true) {}
    void SetUp() override {
        ScriptedServices::SetUp();
        app::registerProgressCommands(registry);
        DataGame::setNum("totalUang", 4321);
        DataGame::setNum("moneyLvl", 3, 250);
        // Storing here makes memory and file agree, so a later difference comes from the command
        // under test.
        DataGame::store();
    }
    // The command must be a registered one, as the handler found is called straight away.
    json run(const json& command) { return (*registry.find(command.at("cmd").get<std::string>()))(command); }
    // An empty answer means the command went through. Other exceptions than CommandError are not
    // caught and fail the test.
    std::string refusal(const json& command) {
        try {
            run(command);
        } catch (const app::CommandError& e) {
            return e.what();
        }
        return "";
    }
    // Lists the names directly inside the data folder, without descending, so a before and after
    // pair shows what a command added.
    std::set<std::string> files() {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
        return names;
    }
    json stored() {
        std::ifstream in(dir_ / "WenaSalonSO.json");
        // With exceptions off, an unreadable file gives a discarded value instead of throwing out
        // of the helper.
        return json::parse(in, nullptr, false);
    }
    app::CommandRegistry registry;
};

}  // namespace

TEST_F(RecordTransferTest, ExportThenImportRoundTripsTheRecordExactly) {
    json exported = run({{"cmd", "export"}});
    const fs::path file = exported.at("file").get<std::string>();
    EXPECT_EQ(file.parent_path(), dir_);
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // name has this prefix.
    EXPECT_EQ(file.filename().string().rfind("progress-2", 0), 0u) << file;
    const json before = DataGame::SOWenaSalon().data;

    // Play goes on after the export; the import brings the exported record back.
    DataGame::setNum("totalUang", 7);
    DataGame::setNum("moneyLvl", 3, 999);
    DataGame::store();
    // Taken after the play that followed the export: it holds 7 and 999, and this is what the
    // backup must contain, not the exported 4321 and 250.
    const json changed = DataGame::SOWenaSalon().data;
    clock().advanceMs(2000);
    json imported = run({{"cmd", "import"}, {"file", file.string()}});
    // Memory and disk are compared separately, since an import that changed just one of them would
    // be undone or lost at the next load.
    EXPECT_EQ(DataGame::SOWenaSalon().data, before);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(DataGame::num("totalUang"), 4321);

    // The record as it was is kept first, beside the rest in the data folder.
    const fs::path backup = imported.at("backup").get<std::string>();
    EXPECT_EQ(backup.parent_path(), dir_);
    std::ifstream in(backup);
    EXPECT_EQ(json::parse(in, nullptr, false), changed);
}

TEST_F(RecordTransferTest, TwoExportsInOneSecondKeepBothFiles) {
    auto a = run({{"cmd", "export"}}).at("file").get<std::string>();
    // The scripted clock does not move between the two calls, so the time alone cannot tell the
    // names apart.
    auto b = run({{"cmd", "export"}}).at("file").get<std::string>();
    EXPECT_NE(a, b);
    EXPECT_TRUE(fs::exists(a));
    EXPECT_TRUE(fs::exists(b));
}

// Whatever the file, a refused import changes nothing: not the record in
// memory, not the one stored, and writes no file.
TEST_F(RecordTransferTest, ADamagedOrForeignFileIsRefusedWithNothingChanged) {
    // The bad files live in a folder beside the data folder, because files() must give the same
    // list before and after a refusal.
    const fs::path other = dir_.parent_path() / (dir_.filename().string() + "-in");
    fs::create_directories(other);
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(other / name) << text;
        return (other / name).string();
    };
    json record = DataGame::SOWenaSalon().data;
    // Copies of the good record with one field spoiled: text where a number belongs, and below it
    // an array of two entries that is too short.
    json badGold = record;
    badGold["totalUang"] = "lots";
    json shortArray = record;
    shortArray["moneyLvl"] = json::array({0, 1});
    ::mkfifo((other / "pipe").c_str(), 0600);
    // Pairs a path with words its refusal must contain. big.json is one byte over the limit and
    // holds just spaces, so the size has to be judged before the content. cut.json stops after 40
    // characters, while deep.json is well-formed but is 100 nested arrays, not a record.
    struct Case {
        std::string file;
        std::string why;
    } cases[] = {
        {(other / "missing.json").string(), "there is no such file"},
        {other.string(), "not a plain file"},
        {(other / "pipe").string(), "not a plain file"},
        {"/dev/zero", "not a plain file"},
        {write("big.json", std::string(data::RecordTransfer::kMaxFileBytes + 1, ' ')), "far larger"},
        {write("cut.json", record.dump().substr(0, 40)), "damaged or not saved progress"},
        {write("empty.json", ""), "damaged or not saved progress"},
        {write("list.json", "[1,2,3]"), "not saved progress of this game"},
        {write("settings.json", R"({"musicVolume":40,"facebookAppId":"x"})"), "not saved progress of this game"},
        {write("deep.json", std::string(100, '[') + std::string(100, ']')), "not saved progress of this game"},
        {write("gold.json", badGold.dump()), "\"totalUang\" is damaged"},
        {write("short.json", shortArray.dump()), "\"moneyLvl\" is damaged"},
    };
    const auto filesBefore = files();
    const json storedBefore = stored();
    for (const auto& c : cases) {
        // If an import were accepted, the text would be empty and both searches below would fail.
        std::string error = refusal({{"cmd", "import"}, {"file", c.file}});
        EXPECT_NE(error.find(c.why), std::string::npos) << c.file << ": " << error;
        EXPECT_NE(error.find("Your progress is unchanged."), std::string::npos) << error;
        EXPECT_EQ(DataGame::SOWenaSalon().data, record) << c.file;
        EXPECT_EQ(stored(), storedBefore) << c.file;
        EXPECT_EQ(files(), filesBefore) << c.file;
    }
    fs::remove_all(other);
}

// The names of what an import writes come from the clock alone.
TEST_F(RecordTransferTest, TheImportedFilesNameNeverChoosesWhereAnythingGoes) {
    const fs::path nested = dir_ / "a" / "b";
    fs::create_directories(nested);
    json record = DataGame::SOWenaSalon().data;
    record["totalUang"] = 55;
    // The two steps up from a/b lead back to the data folder, so the file lands there under a name
    // close to the record's own. The nested folders must exist for the path to resolve.
    const std::string tricky = (nested / ".." / ".." / "WenaSalonSO.json.bak").string() + "-x";
    std::ofstream(tricky) << record.dump();
    // Listed after the tricky file is written, so that file does not count as new.
    const auto before = files();
    json reply = run({{"cmd", "import"}, {"file", tricky}});
    EXPECT_EQ(DataGame::num("totalUang"), 55);
    auto after = files();
    // Taking away the old names leaves what the import added: one file, the backup. The record's
    // own file was there already from SetUp.
    for (const auto& n : before) after.erase(n);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.begin()->rfind("progress-before-import-", 0), 0u) << *after.begin();
    EXPECT_EQ(fs::path(reply.at("backup").get<std::string>()).filename(), *after.begin());
}
