// Writing a whole file: after any failure the file holds what it held before
// (or, when only the folder's sync failed, the new text) and no temporary
// is left behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/FileOps.h"
#include "runtime/SafeWrite.h"

namespace {

namespace fs = std::filesystem;
using Step = rt::WriteFailure::Step;

// Each Case picks one of these and FaultyOps turns it into a failure of the matching system call,
// so writeFileSafely meets one kind of trouble per run. None passes every call through.
enum class Fault { None, Create, ShortWrites, FullDisk, SyncFile, Rename, SyncFolder };

class FaultyOps : public rt::FileOps {
public:
    explicit FaultyOps(Fault f) : fault(f) {}
    // The comma expression sets errno and then yields -1, the way a failing system call reports.
    // Creating is told from plain opening by O_CREAT, so the folder can still be opened.
    int open(const char* path, int flags, int mode) override {
        if (fault == Fault::Create && (flags & O_CREAT)) return errno = EACCES, -1;
        int fd = FileOps::open(path, flags, mode);
        // fsync sees just a number, so the folder's descriptor is remembered here to tell its sync
        // from the file's.
        if (flags & O_DIRECTORY) folderFd = fd;
        return fd;
    }
    // Short writes of 3 bytes prove the loop; a full disk writes nothing.
    ssize_t write(int fd, const void* buffer, std::size_t size) override {
        // No errno is set along with the 0, yet the fullDisk case expects "No space left on
        // device": writeFileSafely has to treat a write of nothing as a full disk by itself.
        if (fault == Fault::FullDisk) return 0;
        // The test's text has 29 bytes, so a loop that offers the rest each time needs ten writes:
        // nine of 3 bytes and one of 2.
        if (fault == Fault::ShortWrites) size = std::min<std::size_t>(size, 3);
        return FileOps::write(fd, buffer, size);
    }
    int fsync(int fd) override {
        if (fault == Fault::SyncFolder && fd == folderFd) return errno = EIO, -1;
        if (fault == Fault::SyncFile && fd != folderFd) return errno = EIO, -1;
        return FileOps::fsync(fd);
    }
    int rename(const char* a, const char* b) override {
        if (fault == Fault::Rename) return errno = EXDEV, -1;
        return FileOps::rename(a, b);
    }
    Fault fault;
    // Matches no descriptor, not even the -1 of a failed open, so before the folder is opened
    // every fsync counts as one of a file.
    int folderFd = -2;
};

// A file that cannot be opened gives an empty string, which differs from every Case's holds, so a
// lost file fails the test.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Case {
    const char* name;
    Fault fault;
    Step step;            // None: the write succeeds
    const char* holds;    // what the file holds afterwards
    // Compared with why.reason when step is not None; the success cases leave it empty.
    const char* reason;   // the system's words, when it fails
};

// GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
// struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SafeWrite : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // Process id and case name keep runs side by side out of each other's folders; the name
        // must therefore be fit for a path.
        dir_ = fs::temp_directory_path() / ("salon-safewrite-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The stream is a temporary, closed at the end of the statement, so "old" is in the file
        // before the test body starts.
        std::ofstream(dir_ / "settings.json") << "old";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(SafeWrite, LeavesTheOldOrTheWholeNewFileAndNoTemporary) {
    const Case& c = GetParam();
    FaultyOps ops(c.fault);
    rt::WriteFailure why;
    const fs::path file = dir_ / "settings.json";
    const bool ok = rt::writeFileSafely(file.string(), "new text, longer than the old", why, ops);
    EXPECT_EQ(ok, c.step == Step::None);
    EXPECT_EQ(why.step, c.step);
    EXPECT_EQ(read(file), c.holds);
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.tmp"));
    // Checked on success too: the temporary's name is reported whatever the outcome.
    EXPECT_EQ(why.temporary, file.string() + ".tmp");
    if (c.step != Step::None) {
        EXPECT_EQ(why.reason, c.reason);
    }
}

// Create, fullDisk and syncFile all stop at Step::Write, so the reason is what tells them apart.
// The folder is synced after the rename, hence the new text in the last case.
INSTANTIATE_TEST_SUITE_P(
    Faults, SafeWrite,
    ::testing::Values(Case{"none", Fault::None, Step::None, "new text, longer than the old", ""},
                      Case{"shortWrites", Fault::ShortWrites, Step::None, "new text, longer than the old", ""},
                      Case{"create", Fault::Create, Step::Write, "old", "Permission denied"},
                      Case{"fullDisk", Fault::FullDisk, Step::Write, "old", "No space left on device"},
                      Case{"syncFile", Fault::SyncFile, Step::Write, "old", "Input/output error"},
                      Case{"rename", Fault::Rename, Step::Replace, "old", "Invalid cross-device link"},
                      Case{"syncFolder", Fault::SyncFolder, Step::SyncFolder, "new text, longer than the old",
                           "Input/output error"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link at the temporary name, naming a file or nothing: it is removed, never
// written through. One planted again between its removal and the temporary's
// creation (a removal that leaves it standing) fails the write with nothing
// followed.
TEST(SafeWriteLinks, ALinkAtTheTemporaryIsNeverWrittenThrough) {
    struct Keeps : rt::FileOps {
        int unlink(const char*) override { return 0; }  // the stranger plants it again at once
    };
    for (bool replanted : {false, true})
        for (bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(replanted ? "replanted " : "") + (dangling ? "dangling" : "to a file"));
            const fs::path dir = fs::temp_directory_path() / ("salon-safewrite-link-" + std::to_string(::getpid()));
            fs::remove_all(dir);
            fs::create_directories(dir / "data");
            const fs::path outside = dir / "victim.txt";
            if (!dangling) std::ofstream(outside) << "not ours";
            std::ofstream(dir / "data" / "settings.json") << "old";
            fs::create_symlink(outside, dir / "data" / "settings.json.tmp");
            Keeps keeps;
            rt::FileOps& ops = replanted ? static_cast<rt::FileOps&>(keeps) : rt::FileOps::system();
            rt::WriteFailure why;
            const bool ok = rt::writeFileSafely((dir / "data" / "settings.json").string(), "new", why, ops);
            EXPECT_EQ(ok, !replanted);
            EXPECT_EQ(read(dir / "data" / "settings.json"), replanted ? "old" : "new");
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "data" / "settings.json")));
            if (dangling)
                EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
            else
                EXPECT_EQ(read(outside), "not ours");
            if (replanted) {
                EXPECT_EQ(why.step, Step::Write);
                EXPECT_EQ(why.reason, "something that cannot be removed is in the way");
            }
            fs::remove_all(dir);
        }
}

// A file in the working folder has no folder in its name: "." is synced.
TEST(SafeWriteHere, AFileNamedWithoutAFolderIsWrittenInTheWorkingFolder) {
    const fs::path dir = fs::temp_directory_path() / ("salon-safewrite-here-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process. It is put back before the folder is
    // removed, and the write is checked with EXPECT, since a failing ASSERT would return with it
    // still changed.
    fs::current_path(dir);
    rt::WriteFailure why;
    EXPECT_TRUE(rt::writeFileSafely("plain.json", "{}", why));
    fs::current_path(before);
    EXPECT_EQ(read(dir / "plain.json"), "{}");
    fs::remove_all(dir);
}

}  // namespace
