// The saved record's storage: round trip, damaged records, injected faults
// and crashes in the middle of a flush.
#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "runtime/FileOps.h"
#include "runtime/SharedObject.h"

namespace fs = std::filesystem;
using nlohmann::json;
using rt::SharedObject;

namespace {

// A file that is missing or cannot be opened reads as an empty string, so callers that care check
// for existence separately.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A folder is listed in no set order. Sorting by path puts the set-aside records in the order of
// the stamps in their names, which the tests on order rely on.
std::vector<std::string> brokenFiles(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".broken-") != std::string::npos) out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Gives each test an empty folder of its own. The data folder and the file operations are set for
// SharedObject as a whole, not for one instance, so both have to be put right around each test.
class SharedObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/salon-record-XXXXXX";
        dir = mkdtemp(tmpl);
        SharedObject::setDataDir(dir.string());
    }
    void TearDown() override {
        // A failed ASSERT leaves a test before its own reset, and the operations it installed live
        // on its stack. Clearing them here keeps the next test from calling into a dead object.
        SharedObject::setFileOps(nullptr);
        fs::remove_all(dir);
    }
    // Two good flushes, so that the record holds v2 and its backup v1.
    void storeTwoVersions() {
        SharedObject so("rec");
        so.data = {{"v", 1}};
        ASSERT_TRUE(so.flush()) << so.lastError();
        so.data = {{"v", 2}};
        ASSERT_TRUE(so.flush()) << so.lastError();
    }
    fs::path record() const { return dir / "rec.json"; }
    fs::path dir;
};

TEST_F(SharedObjectTest, FlushWritesThePlainObjectAndLoadsItBack) {
    SharedObject so("rec");
    EXPECT_EQ(so.loadedFrom(), SharedObject::Source::Nothing);
    so.data = {{"expert", json::array({1, 15, 31})}, {"upClerk", {"place", "placeIM"}}, {"finishStage", false}};
    ASSERT_TRUE(so.flush()) << so.lastError();
    EXPECT_EQ(json::parse(readText(record())), so.data);
    EXPECT_FALSE(fs::exists(dir / "rec.json.tmp"));
    EXPECT_FALSE(fs::exists(dir / "rec.json.bak")) << "no earlier record to back up";

    // A second object built by the constructor loads from disk, so this compares what was stored
    // and not what the first object still holds in memory.
    SharedObject again("rec");
    EXPECT_EQ(again.loadedFrom(), SharedObject::Source::Record);
    EXPECT_EQ(again.data, so.data);
}

// SDL's preference folder ends in a slash: the paths told to the player have
// no double slash.
TEST_F(SharedObjectTest, AFolderGivenWithClosingSlashesMakesPlainPaths) {
    SharedObject::setDataDir(dir.string() + "//");
    EXPECT_EQ(SharedObject::dataDir(), dir.string());
    EXPECT_EQ(SharedObject("rec").path(), (dir / "rec.json").string());
    // The root is nothing but a closing slash: trimming it like the others would leave an empty
    // folder name.
    SharedObject::setDataDir("/");
    EXPECT_EQ(SharedObject::dataDir(), "/");
    SharedObject::setDataDir(dir.string());
}

// The record that a flush replaces becomes the backup, so after two flushes the backup is exactly
// one version behind.
TEST_F(SharedObjectTest, SecondFlushKeepsTheEarlierRecordAsBackup) {
    storeTwoVersions();
    EXPECT_EQ(json::parse(readText(dir / "rec.json.bak")), json({{"v", 1}}));
    EXPECT_EQ(json::parse(readText(record())), json({{"v", 2}}));
}

TEST_F(SharedObjectTest, WholeFloatsReadAsIntegers) {
    // 12.5 has a fraction and must stay as it is, while 1.7e12 is whole but too large for 32 bits.
    writeText(record(), R"({"totalUang":250.0,"moneyLvl":[0.0,1200.0,12.5],"big":1.7e12})");
    SharedObject so("rec");
    EXPECT_TRUE(so.data["totalUang"].is_number_integer());
    EXPECT_EQ(so.data["totalUang"].dump(), "250");
    EXPECT_EQ(so.data["moneyLvl"].dump(), "[0,1200,12.5]");
    EXPECT_EQ(so.data["big"].get<std::int64_t>(), 1700000000000);
    // A whole float put in after loading has to be stored as an integer too, so the conversion
    // cannot happen at loading alone.
    so.data["x"] = 3.0;
    ASSERT_TRUE(so.flush());
    EXPECT_EQ(readText(record()).find("3.0"), std::string::npos);
}

TEST_F(SharedObjectTest, InvalidTextIsStoredRatherThanFailingTheFlush) {
    SharedObject so("rec");
    // The byte 0xFF never occurs in UTF-8, and the JSON library's dump throws on it by default;
    // flush has to cope with that. The space after it also ends the hex escape, which would
    // otherwise take in the b. What the text becomes is left open: the test asks only that a
    // string loads.
    so.data["name"] = std::string("bad \xff byte");
    EXPECT_TRUE(so.flush()) << so.lastError();
    EXPECT_TRUE(SharedObject("rec").data["name"].is_string());
}

TEST_F(SharedObjectTest, GetLocalSharesOneInstanceAndRefusesPaths) {
    auto a = SharedObject::getLocal("WenaSalonSO");
    auto b = SharedObject::getLocal("WenaSalonSO");
    EXPECT_EQ(a.get(), b.get());
    // The name becomes part of a file name in the data folder, so an empty one, a path, a leading
    // dot and a space are each refused by an exception.
    for (const char* bad : {"", "../x", "a/b", ".hidden", "a b"})
        EXPECT_THROW(SharedObject::getLocal(bad), std::invalid_argument) << bad;
}

TEST_F(SharedObjectTest, FlushAllWritesDirtyRecords) {
    auto so = SharedObject::getLocal("rec");
    so->data["k"] = 7;
    // The record is marked by hand after the change. flushAll is not told which record to write,
    // so it has to find this one among those getLocal handed out.
    so->markDirty();
    SharedObject::flushAll();
    EXPECT_FALSE(so->dirty());
    EXPECT_EQ(json::parse(readText(record()))["k"], 7);
}

// A record that cannot be parsed is kept aside byte for byte and the backup
// loads; the next flush leaves that backup in place.
TEST_F(SharedObjectTest, DamagedRecordIsSetAsideAndTheBackupLoads) {
    std::string whole = R"({"v":3,"expert":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]})";
    // Nothing at all, a record cut in half, plain text, valid JSON that is no object, raw bytes
    // and an unfinished object. The raw bytes are given with their length of 3, since the leading
    // zero would otherwise end the string at once.
    const std::vector<std::string> damaged = {
        "", whole.substr(0, whole.size() / 2), "not json at all", "[1,2,3]", std::string("\0\xff\x01", 3), "{\"v\":",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Each round starts from an empty folder, otherwise the records set aside by earlier
        // rounds would be counted as well.
        fs::remove_all(dir);
        fs::create_directories(dir);
        storeTwoVersions();
        writeText(record(), bytes);

        SharedObject so("rec");
        EXPECT_EQ(so.loadedFrom(), SharedObject::Source::Backup);
        // The damaged text took the place of v2, so the backup, v1, is the newest version that can
        // still be loaded.
        EXPECT_EQ(so.data, json({{"v", 1}}));
        EXPECT_FALSE(fs::exists(record()));
        auto broken = brokenFiles(dir);
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_EQ(readText(broken[0]), bytes);

        // The damaged record has been moved away, so this flush finds no record to turn into a
        // backup and v1 must survive it. Were the damaged text made the backup, the last good copy
        // would be lost.
        so.data["v"] = 4;
        ASSERT_TRUE(so.flush()) << so.lastError();
        EXPECT_EQ(json::parse(readText(dir / "rec.json.bak")), json({{"v", 1}}));
        EXPECT_EQ(SharedObject("rec").data, json({{"v", 4}}));
    }
}

// The first damaged records are the likeliest to hold the player's real
// progress: none is ever deleted, and their names keep the order they broke in.
TEST_F(SharedObjectTest, EveryDamagedRecordIsKept) {
    // Building the object is enough to set the record aside. Several rounds can fall within one
    // millisecond, the finest step in the stamps, so the names must differ and sort rightly even
    // then.
    for (int i = 0; i < 6; ++i) {
        writeText(record(), "broken " + std::to_string(i));
        SharedObject so("rec");
    }
    auto broken = brokenFiles(dir);
    ASSERT_EQ(broken.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(readText(broken[std::size_t(i)]), "broken " + std::to_string(i));
}

// A record set aside after the clock was set back still sorts as the newest.
TEST_F(SharedObjectTest, ARecordSetAsideAfterTheClockWentBackIsKeptAsTheNewest) {
    // Stamps far in the future play the part of records set aside before the clock went back.
    for (const char* stamp : {"29991231T000000.000Z", "29991231T000001.000Z", "29991231T000002.000Z"})
        writeText(dir / ("rec.json.broken-" + std::string(stamp)), stamp);
    writeText(record(), "the newest");
    SharedObject so("rec");
    auto broken = brokenFiles(dir);
    ASSERT_EQ(broken.size(), 4u);
    EXPECT_EQ(readText(broken.back()), "the newest");
    // The present time would sort before the stamps already there. The name therefore repeats the
    // latest stamp and adds a counter, and a longer name sorts after the one it begins with.
    EXPECT_TRUE(broken.back().ends_with("29991231T000002.000Z-001"));
}

TEST_F(SharedObjectTest, ReadStoredSetsNothingAside) {
    storeTwoVersions();
    writeText(record(), "{broken");
    // One damaged record is moved by the constructor and a second put in its place. readStored
    // must fall back to the backup and leave the second where it is, so the count stays at one.
    SharedObject so("rec");  // sets the record aside
    writeText(record(), "{broken again");
    EXPECT_EQ(so.readStored(), json({{"v", 1}}));
    EXPECT_EQ(brokenFiles(dir).size(), 1u);
}

// Injected faults: each call of the chosen kind fails the way a real disk does.
enum class Fault { CreateTmp, ShortWrite, DiskFull, SyncTmp, RenameOver, LinkBackup, SyncFolder, ReadRecord };

// Passes each call on to the real file operations except those the chosen fault hits. To tell
// files apart it notes the descriptors of the folder and of the record as they are opened.
class FaultyOps : public rt::FileOps {
public:
    explicit FaultyOps(Fault f) : fault(f) {}
    int open(const char* path, int flags, int mode) override {
        // Only opening for creation is refused, so the stored record can still be read.
        if (fault == Fault::CreateTmp && (flags & O_CREAT)) return errno = EACCES, -1;
        int fd = FileOps::open(path, flags, mode);
        if (flags & O_DIRECTORY) folderFd = fd;
        // The temporary, the backup and the records set aside have longer names, so the ending
        // matches the record alone.
        if (std::string(path).ends_with("rec.json") && !(flags & O_CREAT)) recordFd = fd;
        return fd;
    }
    ssize_t read(int fd, void* b, std::size_t n) override {
        if (fault == Fault::ReadRecord && fd == recordFd) return errno = EIO, -1;
        return FileOps::read(fd, b, n);
    }
    ssize_t write(int fd, const void* b, std::size_t n) override {
        if (fault == Fault::DiskFull) return errno = ENOSPC, -1;
        if (fault == Fault::ShortWrite) {
            // The first write stores half of what it was given and later ones find the disk full,
            // which leaves a truncated temporary behind. The flag is not reset, so each case needs
            // a fresh object.
            if (wrote) return errno = ENOSPC, -1;
            wrote = true;
            return FileOps::write(fd, b, n / 2);
        }
        return FileOps::write(fd, b, n);
    }
    int fsync(int fd) override {
        // The two sync faults are told apart by descriptor: one hits the folder, the other
        // whatever is not the folder.
        if (fault == Fault::SyncFolder && fd == folderFd) return errno = EIO, -1;
        if (fault == Fault::SyncTmp && fd != folderFd) return errno = EIO, -1;
        return FileOps::fsync(fd);
    }
    int close(int fd) override {
        // The system hands out closed descriptor numbers again. Without this, a file opened later
        // under the same number would be taken for the record and its reads would fail.
        if (fd == recordFd) recordFd = -2;
        return FileOps::close(fd);
    }
    int link(const char* a, const char* b) override {
        if (fault == Fault::LinkBackup) return errno = linkErrno, -1;
        return FileOps::link(a, b);
    }
    int rename(const char* a, const char* b) override {
        // Only the step that puts the temporary in the record's place fails; other renames go
        // through.
        if (fault == Fault::RenameOver && std::string(a).ends_with(".tmp")) return errno = EIO, -1;
        return FileOps::rename(a, b);
    }
    Fault fault;
    int linkErrno = EPERM;
    bool wrote = false;
    // -2 is neither a real descriptor nor the -1 of a failed open, so it matches nothing.
    int folderFd = -2, recordFd = -2;
};

struct FaultCase {
    Fault fault;
    bool flushes;          // flush reports success
    int storedV;           // the version that loads afterwards
    const char* errorHas;  // part of lastError on failure
};

TEST_F(SharedObjectTest, InjectedFaultsLeaveTheOldOrTheNewRecordLoadable) {
    // Faults up to and including the rename leave v2 in place. A refused hard link does not fail
    // the flush. A failed folder sync comes after the rename, so flush reports failure although v3
    // is what loads.
    const FaultCase cases[] = {
        {Fault::CreateTmp, false, 2, "cannot create"},
        {Fault::ShortWrite, false, 2, "No space left"},
        {Fault::DiskFull, false, 2, "0 of"},
        {Fault::SyncTmp, false, 2, "cannot sync"},
        {Fault::RenameOver, false, 2, "cannot replace"},
        {Fault::LinkBackup, true, 3, ""},
        {Fault::SyncFolder, false, 3, "did not sync"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(int(c.fault));
        fs::remove_all(dir);
        fs::create_directories(dir);
        storeTwoVersions();
        std::string before = readText(record());

        FaultyOps faulty(c.fault);
        SharedObject::setFileOps(&faulty);
        SharedObject so("rec");
        // The padding makes the text some 4000 bytes long, so that half of it is clearly a broken
        // record.
        so.data = {{"v", 3}, {"pad", std::string(4000, 'x')}};
        so.markDirty();
        EXPECT_EQ(so.flush(), c.flushes);
        // The real operations return before the checks, so that what loads below is what is on the
        // disk.
        SharedObject::setFileOps(nullptr);

        if (!c.flushes) {
            EXPECT_NE(so.lastError().find(c.errorHas), std::string::npos) << so.lastError();
            // A failed flush must leave the record dirty, otherwise the change would be taken for
            // stored and not be tried again.
            EXPECT_TRUE(so.dirty());
        }
        // Compared as bytes, since a record rewritten with equal values would also load as v2.
        if (c.storedV == 2) {
            EXPECT_EQ(readText(record()), before);
        }
        EXPECT_FALSE(fs::exists(dir / "rec.json.tmp"));
        SharedObject loaded("rec");
        EXPECT_EQ(loaded.loadedFrom(), SharedObject::Source::Record);
        EXPECT_EQ(loaded.data["v"], c.storedV);
        EXPECT_TRUE(brokenFiles(dir).empty());
    }
}

// Where the file system has no hard links (a browser's answers EMLINK, FAT
// EPERM) the backup is a copy of the record it replaces: the previous store
// stays loadable beside the new one.
TEST_F(SharedObjectTest, WithoutHardLinksTheBackupIsACopyOfThePreviousRecord) {
    for (int refusal : {EMLINK, EPERM, ENOTSUP}) {
        SCOPED_TRACE(std::strerror(refusal));
        fs::remove_all(dir);
        fs::create_directories(dir);
        storeTwoVersions();
        FaultyOps faulty(Fault::LinkBackup);
        faulty.linkErrno = refusal;
        SharedObject::setFileOps(&faulty);
        SharedObject so("rec");
        so.data = {{"v", 3}};
        EXPECT_TRUE(so.flush()) << so.lastError();
        SharedObject::setFileOps(nullptr);
        EXPECT_EQ(SharedObject("rec").data["v"], 3);
        // The refused link must not cost a version: the backup holds v2, the record just replaced,
        // and not the older v1.
        EXPECT_EQ(so.readBackup()["v"], 2);
        // The name under which the new backup is prepared must not be left behind.
        EXPECT_FALSE(fs::exists(dir / "rec.json.bak.new"));
    }
}

// A record that exists but cannot be read is never stored over: the backup
// loads, and the first flush sets the unreadable record aside as it is.
TEST_F(SharedObjectTest, UnreadableRecordIsSetAsideAtTheFirstFlushNeverOverwritten) {
    storeTwoVersions();
    std::string before = readText(record());
    FaultyOps faulty(Fault::ReadRecord);
    // Reading fails only while the object is built. The flushes below run on the real operations,
    // so what they do about the record follows from what the object remembers.
    SharedObject::setFileOps(&faulty);
    SharedObject so("rec");
    SharedObject::setFileOps(nullptr);
    EXPECT_EQ(so.loadedFrom(), SharedObject::Source::Backup);
    EXPECT_TRUE(so.recordHeld());
    EXPECT_EQ(so.data["v"], 1);
    // Loading alone moves nothing here: a record that could not be read may be whole, unlike one
    // that was read and found damaged.
    EXPECT_TRUE(fs::exists(record()));
    EXPECT_TRUE(brokenFiles(dir).empty());

    so.data["v"] = 5;
    ASSERT_TRUE(so.flush()) << so.lastError();
    EXPECT_FALSE(so.recordHeld());
    auto broken = brokenFiles(dir);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(readText(broken[0]), before);  // the unread progress, byte for byte
    // The unreadable record never became the backup.
    EXPECT_EQ(json::parse(readText(dir / "rec.json.bak")), json({{"v", 1}}));
    // With a record written by this object in place, backups work as usual again and v5 follows
    // v1.
    so.data["v"] = 6;
    ASSERT_TRUE(so.flush()) << so.lastError();
    EXPECT_EQ(json::parse(readText(dir / "rec.json.bak")), json({{"v", 5}}));
}

// Refuses the rename that would set the record aside: the flush fails and the
// unreadable record stays exactly as it was, until a later flush can.
class NoSetAsideOps : public FaultyOps {
public:
    NoSetAsideOps() : FaultyOps(Fault::ReadRecord) {}
    int rename(const char* a, const char* b) override {
        // Judged by the target name, so only the move aside is refused. The open, read and write
        // rules of the base class still hold, and the record stays unreadable throughout.
        if (refuse && std::string(b).find(".broken-") != std::string::npos) return errno = EROFS, -1;
        return FileOps::rename(a, b);
    }
    bool refuse = true;
};

TEST_F(SharedObjectTest, AnUnreadableRecordThatCannotBeSetAsideIsNotStoredOver) {
    storeTwoVersions();
    std::string before = readText(record());
    NoSetAsideOps ops;
    SharedObject::setFileOps(&ops);
    SharedObject so("rec");
    so.data["v"] = 7;
    so.markDirty();
    EXPECT_FALSE(so.flush());
    EXPECT_NE(so.lastError().find("could not be read"), std::string::npos) << so.lastError();
    EXPECT_EQ(readText(record()), before);
    EXPECT_TRUE(so.dirty());

    ops.refuse = false;  // the folder can be written again
    // Reads of the record still fail here, so it has to be moved aside without its contents being
    // known.
    EXPECT_TRUE(so.flush()) << so.lastError();
    SharedObject::setFileOps(nullptr);
    EXPECT_EQ(SharedObject("rec").data["v"], 7);
    ASSERT_EQ(brokenFiles(dir).size(), 1u);
    EXPECT_EQ(readText(brokenFiles(dir)[0]), before);
}

// What is no small plain JSON file is set aside like any damaged record,
// without reading it to its end or waiting on it.
TEST_F(SharedObjectTest, ARecordThatIsNoSmallPlainFileIsSetAside) {
    const std::vector<std::string> kinds = {"folder", "fifo", "link to fifo", "deep", "huge"};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind);
        fs::remove_all(dir);
        fs::create_directories(dir);
        storeTwoVersions();
        // The name must be free first: mkfifo and create_symlink both fail on one that is taken.
        fs::remove(record());
        if (kind == "folder") {
            fs::create_directories(record() / "inside");
        } else if (kind == "fifo") {
            // Opening a pipe for reading normally waits for a writer, and none ever comes: a
            // careless open would hang the test.
            ASSERT_EQ(mkfifo(record().c_str(), 0644), 0);
        } else if (kind == "link to fifo") {
            // Here the record is a link, so looking at the entry itself shows no pipe; only
            // following it does.
            ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
            fs::create_symlink(dir / "pipe", record());
        } else if (kind == "deep") {
            // Valid JSON nested 100000 deep. A parser that recurses once a level could run out of
            // stack before it reached the end.
            writeText(record(), "{\"v\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
        } else {
            // Valid JSON as well, with a string of 5 * 1048576 = 5242880 characters: its size
            // alone speaks against it.
            writeText(record(), "{\"v\":\"" + std::string(5 << 20, 'x') + "\"}");
        }
        SharedObject so("rec");
        EXPECT_EQ(so.loadedFrom(), SharedObject::Source::Backup);
        EXPECT_EQ(so.data, json({{"v", 1}}));
        // symlink_status looks at the entry itself, so a link left standing would be noticed even
        // if its target were gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(record())));
        EXPECT_EQ(brokenFiles(dir).size(), 1u);
        so.data["v"] = 4;
        ASSERT_TRUE(so.flush()) << so.lastError();
        EXPECT_EQ(SharedObject("rec").data, json({{"v", 4}}));
    }
}

// Leftovers at the temporary names never make a flush fail, and a link there
// is replaced, never written through.
TEST_F(SharedObjectTest, LeftoversAtTheTemporaryNamesAreTakenOutOfTheWay) {
    const std::vector<std::string> kinds = {"file", "empty folder", "full folder", "link", "backup folder"};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind);
        fs::remove_all(dir);
        fs::create_directories(dir);
        storeTwoVersions();
        fs::path tmp = dir / "rec.json.tmp";
        fs::path outside = dir / "outside.txt";
        writeText(outside, "not the record's");
        if (kind == "file") writeText(tmp, "half a rec");
        if (kind == "empty folder") fs::create_directories(tmp);
        // The comma operator creates the folder first and then yields the path of the file inside
        // it.
        if (kind == "full folder") writeText((fs::create_directories(tmp), tmp / "x"), "x");
        if (kind == "link") fs::create_symlink(outside, tmp);
        if (kind == "backup folder") fs::create_directories(dir / "rec.json.bak.new" / "x");
        // The first flush has to clear the leftover away. The second shows that both temporary
        // names work again, since it must also move v3 into the backup.
        SharedObject so("rec");
        so.data = {{"v", 3}};
        ASSERT_TRUE(so.flush()) << so.lastError();
        so.data = {{"v", 4}};
        ASSERT_TRUE(so.flush()) << so.lastError();
        EXPECT_EQ(SharedObject("rec").data["v"], 4);
        EXPECT_EQ(json::parse(readText(dir / "rec.json.bak"))["v"], 3);
        // This matters most for the link: writing through it would have put the record's text into
        // the outside file.
        EXPECT_EQ(readText(outside), "not the record's");
        EXPECT_TRUE(brokenFiles(dir).empty());
    }
}

// A record its owner cannot use gives way to the backup and is kept aside.
TEST_F(SharedObjectTest, ARecordCanGiveWayToItsBackup) {
    storeTwoVersions();
    // An empty object is valid, so the storage loads it as a good record. Only the owner can tell
    // that it is of no use, and asks for the backup itself.
    writeText(record(), "{}");
    SharedObject so("rec");
    EXPECT_EQ(so.loadedFrom(), SharedObject::Source::Record);
    EXPECT_EQ(so.readBackup(), json({{"v", 1}}));
    ASSERT_TRUE(so.setAsideRecordForBackup());
    EXPECT_EQ(so.loadedFrom(), SharedObject::Source::Backup);
    EXPECT_EQ(so.data, json({{"v", 1}}));
    ASSERT_EQ(brokenFiles(dir).size(), 1u);
    EXPECT_EQ(readText(brokenFiles(dir)[0]), "{}");
    so.data["v"] = 9;
    ASSERT_TRUE(so.flush());
    // The rejected record was moved away and so cannot become the backup; v1 outlives the flush.
    EXPECT_EQ(json::parse(readText(dir / "rec.json.bak")), json({{"v", 1}}));
}

TEST_F(SharedObjectTest, KeysThatAreNotAnObjectFailTheFlush) {
    storeTwoVersions();
    SharedObject so("rec");
    // An array is valid JSON but would be set aside as damaged when loaded, so flush must refuse
    // it before it touches the stored v2.
    so.data = json::array({1, 2});
    EXPECT_FALSE(so.flush());
    EXPECT_NE(so.lastError().find("not a JSON object"), std::string::npos);
    EXPECT_EQ(SharedObject("rec").data, json({{"v", 2}}));
}

// A record whose contents say whether they are whole: the payload's length and
// letter follow from the counter.
json versionedRecord(int n) {
    // For n = 3 the payload is 500 + 23757 % 20000 = 4257 times the letter d. Lengths change
    // widely from one record to the next, so a mixture of two would show.
    return {{"n", n}, {"payload", std::string(500 + (n * 7919) % 20000, char('a' + n % 26))}, {"tail", n}};
}
// Builds the record anew from its counter and compares the whole, so a wrong length, letter or
// tail, or a key too many, is caught.
bool wholeRecord(const json& j) {
    if (!j.contains("n") || !j.contains("payload") || !j.contains("tail")) return false;
    int n = j["n"];
    return j == versionedRecord(n);
}

// Kills a process that streams flushes at random moments; every time, the
// record that loads afterwards is a whole one, and it only moves forward.
TEST_F(SharedObjectTest, RecordSurvivesKillsInTheMiddleOfFlushes) {
    // The fixed seed repeats the same waits in each run; where in a flush the kill lands still
    // depends on the machine.
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> waitUs(0, 15000);
    int last = -1;
    // Ends the rounds early on a slow disk instead of letting the test drag on.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int round = 0; round < 40 && std::chrono::steady_clock::now() < deadline; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SharedObject so("rec");
            // Each writer goes on from the stored counter, so the numbers rise across the rounds
            // and a step back can be seen.
            int n = so.data.contains("n") ? so.data["n"].get<int>() + 1 : 0;
            for (;; ++n) {
                so.data = versionedRecord(n);
                // _exit ends the copy at once, without running the test program's exit handlers or
                // writing out its buffers a second time.
                if (!so.flush()) _exit(3);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(waitUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the record is looked at, and waiting also clears its
        // process entry. A writer whose flush failed ends with status 3 and not by a signal, which
        // the next check reports.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        SharedObject so("rec");
        // The kill may come before the very first flush is done. Once a record has been seen,
        // finding none is a loss.
        if (so.loadedFrom() == SharedObject::Source::Nothing) {
            EXPECT_EQ(last, -1) << "a stored record vanished in round " << round;
            continue;
        }
        ASSERT_TRUE(wholeRecord(so.data)) << "round " << round;
        int n = so.data["n"];
        // Equal is allowed: a writer killed early may not have stored anything new.
        EXPECT_GE(n, last);
        last = n;
        EXPECT_TRUE(brokenFiles(dir).empty());
    }
    // Without this the test would pass even if each round had ended before a record was stored.
    EXPECT_GE(last, 0) << "no flush ever completed";
}

}  // namespace
