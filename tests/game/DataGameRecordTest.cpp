/*
 * Exercises the saved record behind DataGame against a real JSON file in a temporary directory. A
 * typical test writes a whole, partial or damaged file, calls LOAD, and then compares up to three
 * views: the typed getters, the record in memory through app::recordJson, and the file parsed anew
 * by stored. Setters change only memory until store, storePending or a winning recordWin writes
 * the record out, so the order of setter, store and check matters. DataGame keeps its state in
 * statics shared by the whole process, so a reset separates the tests and also plays the part of a
 * relaunch. freshRecord is the yardstick for what LOAD must fill in and what a refused write must
 * leave alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DataGameJson.h"
#include "data/DataGame.h"
#include "data/RecordSchema.h"
#include "runtime/SharedObject.h"

namespace {

namespace fs = std::filesystem;
using data::DataGame;
using nlohmann::json;

// Every key of a fresh record, written out by hand from the record's
// description rather than taken from the code.
json freshRecord() {
    // Seven slots, with 2 in slot 1 and 1 elsewhere. The slot loops read only designs 1 to 6, so
    // slot 0 is covered by the comparisons of the whole record alone.
    json designs = {1, 2, 1, 1, 1, 1, 1};
    // Each inner pair starts with a string, which makes the JSON library build an object from the
    // outer list instead of an array. The 46 slots of expert and moneyLvl are 0 to 45, where 45 is
    // the overall day of salon 3, day 15.
    return {
        {"expert", std::vector<int>(46, 1)},
        {"moneyLvl", std::vector<int>(46, 0)},
        {"totalUang", 0},
        {"totalGem", 0},
        {"clerkBaru", 0},
        {"bolClerkBaru", false},
        {"repeatNotif", true},
        {"tanggalBuka", 0},
        {"stageBuka", 1},
        {"notifKeluar", false},
        {"levelBuka", 1},
        {"equip", {true, true, false, true, false, true, false, true, false, true, false}},
        {"equipKursi", {true, true, false, false}},
        {"upgrade1", std::vector<int>(11, 1)},
        {"upgrade2", std::vector<int>(11, 1)},
        {"upgrade3", std::vector<int>(11, 1)},
        {"saveTime1", std::vector<int>(15, 0)},
        {"saveTime2", std::vector<int>(15, 0)},
        {"saveTime3", std::vector<int>(15, 0)},
        {"clerk", std::vector<bool>(5, false)},
        {"upClerk", std::vector<std::string>(5, "place")},
        {"finishStage", false},
        {"showPlay", 0},
        {"floorTile1", designs},
        {"floorTile2", designs},
        {"floorTile3", designs},
        {"wallTile1", designs},
        {"wallTile2", designs},
        {"wallTile3", designs},
        {"equipFloor", {1, 1, 1, 1}},
        {"equipWall", {1, 1, 1, 1}},
    };
}

// Gives each test its own empty directory and a DataGame that has been reset, so neither files nor
// static values carry over from the test before.
class DataGameRecord : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place and creates the directory, so it needs
        // a writable string. If it fails, the assertion ends SetUp before the data directory is
        // pointed at a path that does not exist.
        std::string pattern = (fs::temp_directory_path() / "salon-record-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        rt::SharedObject::setDataDir(dir_.string());
        DataGame::reset();
    }
    void TearDown() override {
        // The record is closed while its directory still exists; with the two steps swapped, a
        // record would still be open after its file had gone.
        DataGame::reset();
        fs::remove_all(dir_);
    }

    fs::path file() const { return dir_ / "WenaSalonSO.json"; }
    // The stream is a temporary that is flushed and closed at the end of the statement, so the
    // text is on disk before a following LOAD. An existing file is replaced, not appended to.
    void writeFile(const fs::path& path, const std::string& text) const { std::ofstream(path) << text; }
    void writeRecord(const json& record) const { writeFile(file(), record.dump()); }
    // Reads the disk again on every call, so it never shows changes that are still only in memory.
    // With exceptions switched off, a missing or broken file gives a discarded value, which equals
    // no expected record. Indexing the returned copy with an absent key gives null, so absence is
    // tested with contains.
    json stored() const {
        std::ifstream in(file());
        return json::parse(in, nullptr, false);
    }
    // Closes the record as the end of a run does, so the next use loads it.
    void relaunch() { DataGame::reset(); }

    fs::path dir_;
};

// The directory is empty here, so LOAD has to fill every group and also store the result.
// Comparing the whole objects catches a surplus key as well as a missing one; the getter checks
// below then confirm how slots are counted.
TEST_F(DataGameRecord, FreshRecordAfterLoad) {
    DataGame::LOAD();
    EXPECT_EQ(stored(), freshRecord());
    EXPECT_EQ(app::recordJson(false), freshRecord());

    EXPECT_EQ(DataGame::num("stageBuka"), 1);
    EXPECT_EQ(DataGame::num("levelBuka"), 1);
    EXPECT_EQ(DataGame::num("totalUang"), 0);
    EXPECT_EQ(DataGame::num("totalGem"), 0);
    // Odd stations start as owned and even ones do not. Slot 0 of equip is also true but is no
    // station, so the loop starts at 1.
    for (int station = 1; station <= 10; ++station) EXPECT_EQ(DataGame::flag("equip", station), station % 2 == 1);
    // Chairs, unlike stations, are counted from slot 0, so all four slots of equipKursi are in
    // use.
    for (int chair = 0; chair <= 3; ++chair) EXPECT_EQ(DataGame::flag("equipKursi", chair), chair <= 1);
    for (int s = 1; s <= 3; ++s) {
        std::string salon = std::to_string(s);
        for (int station = 1; station <= 10; ++station) EXPECT_EQ(DataGame::num("upgrade" + salon, station), 1);
        for (int design = 1; design <= 6; ++design) {
            EXPECT_EQ(DataGame::num("floorTile" + salon, design), design == 1 ? 2 : 1);
            EXPECT_EQ(DataGame::num("wallTile" + salon, design), design == 1 ? 2 : 1);
        }
        EXPECT_EQ(DataGame::num("equipFloor", s), 1);
        EXPECT_EQ(DataGame::num("equipWall", s), 1);
    }
    for (int e = 1; e <= 4; ++e) {
        EXPECT_FALSE(DataGame::flag("clerk", e));
        EXPECT_EQ(DataGame::text("upClerk", e), "place");
    }
}

// Every key is present, so LOAD has nothing to fill. The changed values differ from the defaults,
// which makes an accidental overwrite visible, and tanggalBuka is too large for 32 bits, so it
// also shows that the number survives at full width.
TEST_F(DataGameRecord, LoadLeavesAFullRecordAsItWas) {
    json record = freshRecord();
    record["totalUang"] = 12345;
    record["stageBuka"] = 2;
    record["levelBuka"] = 7;
    record["tanggalBuka"] = 1766448000000LL;
    record["upClerk"][2] = "placeIM";
    record["expert"][3] = 31;
    writeRecord(record);
    DataGame::LOAD();
    EXPECT_EQ(stored(), record);
    EXPECT_EQ(DataGame::num("tanggalBuka"), 1766448000000LL);
}

TEST_F(DataGameRecord, ValuesWrittenInOneRunReadBackInTheNext) {
    DataGame::LOAD();
    DataGame::setNum("totalGem", 42);
    // Slot 14 is the last of the 15 in saveTime2, and slot 4 the last of the five employee slots,
    // so the far end of each array makes the round trip.
    DataGame::setNum("saveTime2", 14, 1766448000123LL);
    DataGame::setFlag("clerk", 4, true);
    DataGame::setText("upClerk", 4, "placeIM");
    // The setters alone leave the file as it was, so the store has to come before the relaunch.
    DataGame::store();
    relaunch();
    DataGame::LOAD();
    EXPECT_EQ(DataGame::num("totalGem"), 42);
    EXPECT_EQ(DataGame::num("saveTime2", 14), 1766448000123LL);
    EXPECT_TRUE(DataGame::flag("clerk", 4));
    EXPECT_EQ(DataGame::text("upClerk", 4), "placeIM");
}

// A group is filled only when its first key is missing, so a record holding
// the first key but lacking a later one keeps lacking it.
struct GroupCase {
    std::string present;
    std::string stillMissing;
};
// googletest finds this function by the argument's type and uses it in failure messages, where it
// would otherwise print the raw bytes of the struct. The other parameter structs follow the same
// pattern.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.stillMissing; }

// The fixture derives from plain Test, so the parameter interface is added by a second base. This
// keeps the temporary directory and the reset for each parameter.
class PartialLoad : public DataGameRecord, public ::testing::WithParamInterface<GroupCase> {};

// Starts from a full record with one later key erased. For upgrade1 and upgrade3, the presence of
// upgrade1 stops LOAD from filling the group, so upgrade3 must be absent both in memory and on
// disk while upgrade1 keeps its value.
TEST_P(PartialLoad, LaterKeysOfAGroupWhoseFirstKeyExistsStayMissing) {
    json record = freshRecord();
    record.erase(GetParam().stillMissing);
    writeRecord(record);
    DataGame::LOAD();
    EXPECT_FALSE(app::recordJson(false).contains(GetParam().stillMissing));
    EXPECT_FALSE(stored().contains(GetParam().stillMissing));
    EXPECT_EQ(stored()[GetParam().present], freshRecord()[GetParam().present]);
}

// Several rows share a first key, so the test name joins both keys to stay unique, as in
// totalUangWithoutclerkBaru. Both must be keys of the same group; with a first key from another
// group the erased key could be filled and the row would fail.
INSTANTIATE_TEST_SUITE_P(Groups, PartialLoad,
                         ::testing::Values(GroupCase{"totalUang", "clerkBaru"}, GroupCase{"totalUang", "totalGem"},
                                           GroupCase{"totalUang", "bolClerkBaru"},
                                           GroupCase{"stageBuka", "notifKeluar"}, GroupCase{"equip", "equipKursi"},
                                           GroupCase{"upgrade1", "upgrade3"}, GroupCase{"saveTime1", "saveTime2"},
                                           GroupCase{"clerk", "upClerk"}, GroupCase{"floorTile1", "wallTile2"},
                                           GroupCase{"floorTile1", "equipWall"}),
                         [](const auto& info) { return info.param.present + "Without" + info.param.stillMissing; });

TEST_F(DataGameRecord, RecordWithGoldButNoEmployeeCountReadsTheDefault) {
    // With totalUang present its group is left alone, while the other groups lack their first key
    // and are filled.
    writeRecord({{"totalUang", 500}});
    DataGame::LOAD();
    EXPECT_FALSE(stored().contains("clerkBaru"));
    EXPECT_FALSE(stored().contains("totalGem"));
    EXPECT_EQ(DataGame::num("totalUang"), 500);
    // The getters supply the default for an absent key, so code that reads the record need not
    // know whether the key was ever written.
    EXPECT_EQ(DataGame::num("clerkBaru"), 0);
    EXPECT_FALSE(DataGame::flag("bolClerkBaru"));
    // Every other group was filled.
    EXPECT_EQ(stored()["expert"], freshRecord()["expert"]);
    EXPECT_EQ(stored()["equipWall"], freshRecord()["equipWall"]);
    // A writer creates the key.
    DataGame::setNum("clerkBaru", 1);
    DataGame::store();
    EXPECT_EQ(stored()["clerkBaru"], 1);
}

// The reverse of the partial load: the first key is missing and later ones exist. The missing
// totalUang causes its group to be filled, which adds totalUang and bolClerkBaru but must leave
// totalGem at 9 and clerkBaru at 2.
TEST_F(DataGameRecord, FillingAGroupKeepsTheKeysOfItThatExist) {
    writeRecord({{"totalGem", 9}, {"clerkBaru", 2}, {"notifKeluar", true}, {"expert", nullptr}});
    DataGame::LOAD();
    EXPECT_EQ(stored()["totalUang"], 0);
    EXPECT_EQ(stored()["totalGem"], 9);
    EXPECT_EQ(stored()["clerkBaru"], 2);
    EXPECT_EQ(stored()["bolClerkBaru"], false);
    EXPECT_EQ(stored()["stageBuka"], 1);
    EXPECT_EQ(stored()["notifKeluar"], true);
    // A null value counts as missing.
    EXPECT_EQ(stored()["expert"], freshRecord()["expert"]);
}

// One win and the state expected right after it. The day is counted within its salon, from 1 to
// 15.
struct WinCase {
    int salon, day;
    std::int64_t takings;
    // 15 for a plain win, 31 for a perfect one.
    int grade;
    std::int64_t gold;  // added by this win
    std::int64_t best;  // moneyLvl of the day afterwards
    int expert;         // grade of the day afterwards
};
void PrintTo(const WinCase& w, std::ostream* os) { *os << w.salon << ":" << w.day << "=" << w.takings; }

// Plays the wins of a row in order on one record.
class Wins : public DataGameRecord, public ::testing::WithParamInterface<std::vector<WinCase>> {};

// A win pays only what it adds to the best takings of that day. Takings of 250, 300 and 290 pay
// 250, 50 and 0, so the gold ends at 300, which is also the best. The rows therefore depend on
// their order, and each starts from a fresh record.
TEST_P(Wins, StoreOnlyWhenTheBestImproves) {
    DataGame::LOAD();
    std::int64_t gold = 0;
    for (const auto& w : GetParam()) {
        int n = DataGame::overallDay(w.salon, w.day);
        EXPECT_EQ(DataGame::recordWin(w.salon, w.day, w.takings, w.grade), w.gold) << w.takings;
        gold += w.gold;
        // Stored at once, into the slot of the overall day only.
        json s = stored();
        EXPECT_EQ(s["moneyLvl"][n], w.best);
        EXPECT_EQ(s["expert"][n], w.expert);
        EXPECT_EQ(s["totalUang"], gold);
        // The neighbours must keep their fresh values: grade 1 in the slot before, takings 0 in
        // the slot after. This needs n + 1 to be at most 45, so a row for salon 3, day 15 would
        // reach past the end of moneyLvl.
        EXPECT_EQ(s["expert"][n - 1], 1);
        EXPECT_EQ(s["moneyLvl"][n + 1], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Days, Wins,
    ::testing::Values(
        // Day 5 of salon 2 is slot 20.
        std::vector<WinCase>{{2, 5, 800, 15, 800, 800, 15}, {2, 5, 700, 15, 0, 800, 15}},
        // First plain win, a perfect replay that pays the improvement, a lower perfect replay.
        std::vector<WinCase>{{1, 1, 250, 15, 250, 250, 15}, {1, 1, 300, 31, 50, 300, 31}, {1, 1, 290, 31, 0, 300, 31}},
        // A first win at the expert goal pays everything; equal takings store nothing.
        std::vector<WinCase>{{3, 14, 1925, 31, 1925, 1925, 31}, {3, 14, 1925, 31, 0, 1925, 31}}),
    [](const auto& info) {
        // The first win names the test, as in salon2day5. A row must therefore hold at least one
        // win, and no two rows may start with the same salon and day.
        const auto& w = info.param.front();
        return "salon" + std::to_string(w.salon) + "day" + std::to_string(w.day);
    });

// The slot is (salon - 1) x 15 + day, so salon 2, day 5 gives 15 + 5 = 20. dayNow applies the same
// sum to stageNow and levelNow.
TEST_F(DataGameRecord, DaySlotIsFifteenPerSalonPlusTheDay) {
    EXPECT_EQ(DataGame::overallDay(2, 5), 20);
    EXPECT_EQ(DataGame::overallDay(1, 1), 1);
    EXPECT_EQ(DataGame::overallDay(3, 15), 45);
    DataGame::stageNow = 2;
    DataGame::levelNow = 5;
    EXPECT_EQ(DataGame::dayNow(), 20);
}

TEST_F(DataGameRecord, APerfectGradeIsNeverLoweredEvenWhenTheBestDisagrees) {
    json record = freshRecord();
    record["expert"][7] = 31;  // damaged: perfect grade with no takings
    writeRecord(record);
    DataGame::LOAD();
    // Takings and grade are judged separately. 400 beats the stored best of 0 and is paid in full,
    // while the grade of 15 must not replace the 31.
    EXPECT_EQ(DataGame::recordWin(1, 7, 400, 15), 400);
    EXPECT_EQ(DataGame::num("expert", 7), 31);
}

// One bad value per call: the salon, the day, then the grade. Day 16 of salon 1 would work out as
// slot 16, which belongs to salon 2, day 1, so checking the slot alone would not be enough.
TEST_F(DataGameRecord, WinsOutsideTheMapStoreNothing) {
    DataGame::LOAD();
    EXPECT_EQ(DataGame::recordWin(4, 1, 500, 15), 0);
    EXPECT_EQ(DataGame::recordWin(1, 16, 500, 15), 0);
    EXPECT_EQ(DataGame::recordWin(1, 1, 500, 7), 0);
    EXPECT_EQ(stored(), freshRecord());
}

// Damaged records: each loads without a crash, reads defaults where it is
// damaged and keeps what is sound.
struct DamageCase {
    std::string label;
    // Written as it stands, so an empty text makes a file of length zero, not an absent one.
    std::string file;
    std::string backup;  // empty: none
    std::int64_t totalUang;
    std::int64_t totalGem;
    std::int64_t stageBuka;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.label; }

class DamagedRecord : public DataGameRecord, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecord, LoadsAndReadsDefaultsForWhatIsLost) {
    const auto& c = GetParam();
    writeFile(file(), c.file);
    // The suffix follows the full file name, giving WenaSalonSO.json.bak. The cases with a backup
    // expect its values when the main file cannot be parsed.
    if (!c.backup.empty()) writeFile(file().string() + ".bak", c.backup);
    DataGame::LOAD();
    EXPECT_EQ(DataGame::num("totalUang"), c.totalUang);
    EXPECT_EQ(DataGame::num("totalGem"), c.totalGem);
    EXPECT_EQ(DataGame::num("stageBuka"), c.stageBuka);
    // No case holds these three keys in a readable form, so the defaults are expected throughout.
    // The truncated file has 15 in slot 1 of expert, and reading 1 here shows that a cut file is
    // dropped whole, not used in part.
    EXPECT_EQ(DataGame::num("expert", 1), 1);
    EXPECT_TRUE(DataGame::flag("equip", 1));
    EXPECT_EQ(DataGame::text("upClerk", 1), "place");
}

// Differs from the defaults in all three keys, 700, 3 and 2 against 0, 0 and 1, so the result
// shows which source was read.
const std::string kGood = R"({"totalUang":700,"totalGem":3,"stageBuka":2})";

// Parsable files are judged key by key: in wrongTypes the sound totalGem of 3 survives beside two
// bad keys. 3e0 counts as the whole number 3, while 9.5 does not count. A stageBuka of 9 or 0
// falls back to 1, not to the nearest stage. Numbers too large for a signed 64-bit integer read as
// the default of 0, whereas a large one that still fits is clamped to the ceiling, as the next
// test shows.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRecord,
    ::testing::Values(DamageCase{"corrupt", "\x01\x02garbage{{", "", 0, 0, 1},
                      DamageCase{"truncated", R"({"totalUang":700,"totalGem":3,"expert":[1,15,)", "", 0, 0, 1},
                      DamageCase{"empty", "", "", 0, 0, 1},
                      DamageCase{"array", "[1,2,3]", "", 0, 0, 1},
                      DamageCase{"null", "null", "", 0, 0, 1},
                      DamageCase{"number", "42", "", 0, 0, 1},
                      DamageCase{"corruptWithBackup", R"({"totalUang":70)", kGood, 700, 3, 2},
                      DamageCase{"missingWithBackup", "", kGood, 700, 3, 2},
                      DamageCase{"wrongTypes", R"({"totalUang":"lots","totalGem":3,"stageBuka":true})", "", 0, 3, 1},
                      DamageCase{"outOfRange", R"({"totalUang":9.5,"totalGem":3e0,"stageBuka":9})", "", 0, 3, 1},
                      DamageCase{"hugeNumbers", R"({"totalUang":1e300,"totalGem":18446744073709551615,"stageBuka":0})",
                                 "", 0, 0, 1}),
    [](const auto& info) { return info.param.label; });

// Amounts beyond what play can produce read as the nearest one it can, slot
// by slot; writes are held within the same bounds, so no sum overflows.
TEST_F(DataGameRecord, AmountsAreClampedPerKeyAndSlot) {
    using data::RecordSchema;
    json record = freshRecord();
    record["totalUang"] = -3343;
    record["totalGem"] = 9223372036854775807LL;
    record["moneyLvl"][3] = 9223372036854775000LL;
    record["moneyLvl"][4] = -1;
    record["moneyLvl"][5] = 1200;
    writeRecord(record);
    DataGame::LOAD();
    EXPECT_EQ(DataGame::num("totalUang"), 0);
    EXPECT_EQ(DataGame::num("totalGem"), RecordSchema::GEM_CEILING);
    EXPECT_EQ(DataGame::num("moneyLvl", 3), RecordSchema::DAY_TAKINGS_CEILING);
    EXPECT_EQ(DataGame::num("moneyLvl", 4), 0);
    EXPECT_EQ(DataGame::num("moneyLvl", 5), 1200);
    std::int64_t total = 0;
    // The sum stays in range only because each slot is clamped as it is read. Slot 3 is stored 807
    // below the 64-bit maximum, so adding the 1200 of slot 5 to the raw value would overflow. The
    // -1 in slot 4 counts as 0.
    for (int n = 0; n <= 45; ++n) total += DataGame::num("moneyLvl", n);
    EXPECT_EQ(total, RecordSchema::DAY_TAKINGS_CEILING + 1200);

    DataGame::setNum("totalUang", RecordSchema::GOLD_CEILING - 10);
    // The sum passes the ceiling by 490, and the setter cuts it back.
    DataGame::setNum("totalUang", DataGame::num("totalUang") + 500);
    EXPECT_EQ(DataGame::num("totalUang"), RecordSchema::GOLD_CEILING);
    DataGame::setNum("totalGem", -4);
    EXPECT_EQ(DataGame::num("totalGem"), 0);
    // The takings are cut to the day's ceiling before they are compared or added. The result is
    // the improvement of the day, even though the gold is already full and cannot rise.
    EXPECT_EQ(DataGame::recordWin(1, 7, INT64_MAX, 15), RecordSchema::DAY_TAKINGS_CEILING);
    EXPECT_EQ(DataGame::num("moneyLvl", 7), RecordSchema::DAY_TAKINGS_CEILING);
    EXPECT_EQ(stored()["totalUang"], RecordSchema::GOLD_CEILING);
}

TEST_F(DataGameRecord, BadValuesReadAsDefaultsSlotBySlotAndStayStoredUntilWritten) {
    json record = freshRecord();
    record["totalUang"] = "lots";
    record["levelBuka"] = 4.5;
    record["expert"] = {{"1", 15}};                     // an object, not an array
    record["moneyLvl"] = {0, 120, "x", 90};             // short, one bad slot
    record["upClerk"] = {"place", 3, "placeIM", "boss"};  // short, bad slots
    record["equip"] = "yes";
    record["upgrade2"] = json::array({1, 7, 2.0, -1, 3});
    writeRecord(record);
    DataGame::LOAD();

    EXPECT_EQ(DataGame::num("totalUang"), 0);
    EXPECT_EQ(DataGame::num("levelBuka"), 1);
    EXPECT_EQ(DataGame::num("expert", 1), 1);
    EXPECT_EQ(DataGame::num("moneyLvl", 1), 120);
    EXPECT_EQ(DataGame::num("moneyLvl", 2), 0);
    EXPECT_EQ(DataGame::num("moneyLvl", 3), 90);
    EXPECT_EQ(DataGame::num("moneyLvl", 45), 0);
    EXPECT_EQ(DataGame::text("upClerk", 1), "place");
    EXPECT_EQ(DataGame::text("upClerk", 2), "placeIM");
    // An unknown word in slot 3 and a slot past the end of the short array both read as the
    // default for that slot.
    EXPECT_EQ(DataGame::text("upClerk", 3), "place");
    EXPECT_EQ(DataGame::text("upClerk", 4), "place");
    // When the whole key is unusable, each slot still gets its own default: true for station 3,
    // false for station 4.
    EXPECT_TRUE(DataGame::flag("equip", 3));
    EXPECT_FALSE(DataGame::flag("equip", 4));
    // The stored 7 is no valid level, so the slot reads its default of 1. Levels are not clamped
    // to the nearest valid value as amounts are, and the -1 in slot 3 is treated alike.
    EXPECT_EQ(DataGame::num("upgrade2", 1), 1);
    EXPECT_EQ(DataGame::num("upgrade2", 2), 2);  // 2.0 is 2
    EXPECT_EQ(DataGame::num("upgrade2", 3), 1);
    EXPECT_EQ(DataGame::num("totalGem"), 0);  // the good keys are kept as they were

    // LOAD's store keeps the damaged values: nothing is thrown away unread.
    EXPECT_EQ(stored()["totalUang"], "lots");
    EXPECT_EQ(stored()["moneyLvl"], record["moneyLvl"]);

    // A writer replaces a key whole, as it reads, in its proper shape.
    DataGame::setNum("totalUang", 50);
    DataGame::setText("upClerk", 4, "placeIM");
    DataGame::setNum("moneyLvl", 45, 300);
    DataGame::store();
    json s = stored();
    EXPECT_EQ(s["totalUang"], 50);
    EXPECT_EQ(s["upClerk"], json({"place", "place", "placeIM", "place", "placeIM"}));
    // The stored array had four slots and is written back with all 46. The assertion stops the
    // test before the checks below index a shorter array.
    ASSERT_EQ(s["moneyLvl"].size(), 46u);
    EXPECT_EQ(s["moneyLvl"][1], 120);
    EXPECT_EQ(s["moneyLvl"][2], 0);
    EXPECT_EQ(s["moneyLvl"][3], 90);
    EXPECT_EQ(s["moneyLvl"][45], 300);
    // No setter touched equip, so its damaged value is stored again unchanged: repair happens per
    // key, on writing.
    EXPECT_EQ(s["equip"], "yes");
}

TEST_F(DataGameRecord, ReadsAndWritesOutsideTheRecordAreRefused) {
    DataGame::LOAD();
    // A slot outside the array gives a plain zero, not the key's default, which for expert would
    // be 1. In the same way upClerk gives an empty text, not "place".
    EXPECT_EQ(DataGame::num("expert", 46), 0);
    EXPECT_EQ(DataGame::num("expert", -1), 0);
    EXPECT_EQ(DataGame::num("expert"), 0);        // an array read without a slot
    EXPECT_EQ(DataGame::num("totalUang", 1), 0);  // a single value read with a slot
    EXPECT_FALSE(DataGame::flag("equipKursi", 4));
    EXPECT_EQ(DataGame::text("upClerk", 5), "");
    EXPECT_EQ(DataGame::num("noSuchKey"), 0);

    DataGame::setNum("expert", 46, 15);
    DataGame::setNum("expert", -1, 15);
    DataGame::setFlag("equip", 11, true);
    // A stage or level out of range is refused and the old value stands, whereas an amount such as
    // totalGem is cut to its bounds.
    DataGame::setNum("stageBuka", 4);
    DataGame::setNum("upgrade1", 3, 4);
    DataGame::setText("upClerk", 1, "boss");
    DataGame::setFlag("totalUang", true);
    DataGame::setNum("noSuchKey", 1);
    DataGame::store();
    // Comparing the whole record also catches a grown array or a newly created noSuchKey.
    EXPECT_EQ(stored(), freshRecord());
}

TEST_F(DataGameRecord, ADamagedKeyIsNotedOnceOnStandardError) {
    writeRecord({{"totalUang", "lots"}});
    DataGame::LOAD();
    ::testing::internal::CaptureStderr();
    // These reads are made only for what they print; the second must add nothing.
    DataGame::num("totalUang");
    DataGame::num("totalUang");
    std::string said = ::testing::internal::GetCapturedStderr();
    auto first = said.find("totalUang");
    // Has to be fatal: with no match, first + 1 would wrap to 0 and the next search would start
    // over from the beginning.
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(said.find("totalUang", first + 1), std::string::npos) << said;
}

TEST_F(DataGameRecord, PendingChangesReachStorageOnTheNextStore) {
    DataGame::LOAD();
    DataGame::setNum("totalUang", 130);  // the gold exchange stores nothing itself
    EXPECT_EQ(stored()["totalUang"], 0);
    // Passing false shows the record in memory, passing true the one last stored, so the two
    // differ between a setter and the next store.
    EXPECT_EQ(app::recordJson(false)["totalUang"], 130);
    EXPECT_EQ(app::recordJson(true)["totalUang"], 0);
    DataGame::storePending();
    EXPECT_EQ(stored()["totalUang"], 130);
    EXPECT_EQ(app::recordJson(true)["totalUang"], 130);
}

TEST_F(DataGameRecord, RunValuesStartAsAtLaunch) {
    DataGame::stageNow = 3;
    DataGame::WINTUTOR = true;
    DataGame::WINDOWNOW = "tutorial";
    DataGame::isTodayReward = true;
    relaunch();
    // The whole object is compared, so a run value added to runValuesJson must be listed here with
    // its launch value.
    EXPECT_EQ(app::runValuesJson(), json({{"stageNow", 1},
                                               {"levelNow", 1},
                                               {"served", 0},
                                               {"lost", 0},
                                               {"WINTUTOR", false},
                                               {"WINDOWNOW", "game"},
                                               {"DARIBUTTONTUTOR", false},
                                               {"CEKBGM", false},
                                               {"bolTambahLvl", false},
                                               {"isTodayReward", false}}));
}

}  // namespace
