#include "data/RecordTransfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <tuple>
#include <vector>

#include "data/DataGame.h"
#include "data/RecordSchema.h"
#include "platform/Services.h"
#include "runtime/JsonDepth.h"
#include "runtime/SafeWrite.h"
#include "runtime/SharedObject.h"

namespace data {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr int kMaxDepth = 32;

// The data folder of the installed services wins; without services, or with that folder left
// empty, the shared object's folder is used.
std::string folder() {
    if (platform::Services::installed() && !platform::Services::get().dataDir.empty())
        return platform::Services::get().dataDir;
    return rt::SharedObject::dataDir();
}

// The local date and time of the game's clock, as 20261224-183005.
std::string stamp() {
    std::int64_t localMs = 0;
    if (platform::Services::installed()) {
        const auto& clock = *platform::Services::get().clock;
        localMs = clock.localMs(clock.nowUtcMs());
    }
    // The name's date stays within the years 1970 to 9999, whatever the clock
    // says: a name of its usual shape, that sorts with the others.
    constexpr std::int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59
    const std::int64_t local = localMs / 1000;
    std::time_t t = static_cast<std::time_t>(std::clamp<std::int64_t>(local, 0, kLastSecond));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Writes text whole to a new file: a temporary name first, renamed when it
// is complete, so a failed write leaves nothing that looks like a record.
bool writeNew(const fs::path& file, const std::string& text, std::string& error) {
    rt::WriteFailure why;
    if (rt::writeFileSafely(file.string(), text, why)) return true;
    switch (why.step) {
    case rt::WriteFailure::Step::Replace: error = "cannot write " + file.string() + ": " + why.reason; break;
    case rt::WriteFailure::Step::SyncFolder: error = "the folder of " + file.string() + " did not sync: " + why.reason; break;
    default: error = "cannot write " + why.temporary + ": " + why.reason; break;
    }
    return false;
}

// The file's text when it is a plain file of a record's size; never waits on
// a pipe or a device.
bool readPlain(const std::string& path, std::string& text, std::string& why) {
    // O_NONBLOCK lets the open of a pipe return at once instead of waiting for a writer. The type
    // and size are then asked of the open descriptor, so they belong to the very file that is
    // read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENOENT ? "there is no such file" : std::string("it cannot be opened (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "it is not a plain file";
        return false;
    }
    if (std::uint64_t(st.st_size) > RecordTransfer::kMaxFileBytes) {
        ::close(fd);
        why = "it is far larger than any saved progress";
        return false;
    }
    text.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            why = std::string("it cannot be read (") + std::strerror(errno) + ")";
            return false;
        }
        if (n == 0) break;
        text.append(buffer, std::size_t(n));
        // Checked again while reading, because the file may grow after fstat gave its size.
        if (text.size() > RecordTransfer::kMaxFileBytes) {
            ::close(fd);
            why = "it is far larger than any saved progress";
            return false;
        }
    }
    ::close(fd);
    return true;
}

// The file's name as the player is told it: its last part, cut short so a
// long name cannot push the rest of the message out of its window.
std::string shownName(const std::string& path) {
    std::string name = fs::path(path).filename().string();
    constexpr std::size_t kLongest = 40;
    if (name.size() <= kLongest) return name;
    // The name is longer than 40 bytes here, so name[cut] exists. If byte 40 is the second byte of
    // a letter begun at byte 39, the cut moves back to 39 and the whole letter is dropped.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 letters
    return name.substr(0, cut) + "...";
}

// An export's name: "progress-" and the stamp, with "-N" when that was taken.
bool isExportName(const std::string& name) {
    const std::string prefix = "progress-";
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 15 + 5 || !name.ends_with(".json")) return false;
    const std::string rest = name.substr(prefix.size(), name.size() - prefix.size() - 5);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (i == 8 || (i == 15 && rest.size() > 15)) {
            if (c != '-') return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return rest.size() == 15 || rest.size() > 16;
}

// The temporaries a kill left behind (an export's or the import's backup's,
// never renamed into place) go, as the record's own do: each write of a
// transfer has a name of its own, so none would ever be written again.
void clearLeftovers(const fs::path& dir) {
    std::error_code ec;
    std::vector<std::string> leftovers;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("progress-", 0) == 0 && name.ends_with(".json.tmp")) leftovers.push_back(entry.path().string());
    }
    for (const auto& file : leftovers) rt::clearTemporary(file);
}

// The newest kExportsKept exports stay (the one just written always); older
// ones go. The import's backups are never among them.
void pruneExports(const fs::path& dir, const fs::path& written) {
    // By the time written, then by name: its stamp, then the number a name
    // taken in the same second got (-10 after -9).
    struct Export {
        fs::file_time_type time;
        std::string stamp;
        long number;
        fs::path path;
        auto key() const { return std::tie(time, stamp, number); }
    };
    std::vector<Export> exports;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!isExportName(entry.path().filename().string()) || entry.path() == written) continue;
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        const std::string name = entry.path().filename().string();
        const std::string stamp = name.substr(9, 15);
        const long number = name.size() > 9 + 15 + 5 ? std::atol(name.c_str() + 9 + 16) : 1;
        exports.push_back({entry.last_write_time(ec), stamp, number, entry.path()});
    }
    if (exports.size() < RecordTransfer::kExportsKept) return;
    std::sort(exports.begin(), exports.end(), [](const Export& a, const Export& b) { return a.key() > b.key(); });
    for (std::size_t i = RecordTransfer::kExportsKept - 1; i < exports.size(); ++i) fs::remove(exports[i].path, ec);
}

}  // namespace

std::string RecordTransfer::freeName(const std::string& stem) {
    const fs::path dir = folder();
    const std::string base = stem + "-" + stamp();
    fs::path file = dir / (base + ".json");
    std::error_code ec;
    // A name also counts as taken while its .tmp neighbour exists. The first free one of base,
    // base-2, base-3 and so on is used. A lookup error counts as not there, which ends the loop
    // and leaves the write to report the trouble.
    for (int n = 2; fs::exists(file, ec) || fs::exists(file.string() + ".tmp", ec); ++n)
        file = dir / (base + "-" + std::to_string(n) + ".json");
    return file.string();
}


RecordTransfer::Result RecordTransfer::exportRecord() {
    Result r;
    if (!DataGame::loaded()) DataGame::LOAD();
    DataGame::storePending();
    clearLeftovers(folder());
    const std::string file = freeName("progress");
    std::string error;
    if (!writeNew(file, DataGame::SOWenaSalon().data.dump(1) + "\n", error)) {
        r.message = "Your progress could not be exported: " + error + ".";
        return r;
    }
    pruneExports(folder(), file);
    r.ok = true;
    r.file = file;
    // The file by its name in the folder the player knows, not a raw path.
    r.message = "Your progress was saved as " + fs::path(file).filename().string() + " in the game's data folder.";
    return r;
}

RecordTransfer::Result RecordTransfer::importRecord(const std::string& path) {
    Result r;
    const std::string shown = shownName(path);
    auto refuse = [&](const std::string& why) {
        r.message = "\"" + shown + "\" was not imported: " + why + ". Your progress is unchanged.";
        return r;
    };
    std::string text, why;
    if (!readPlain(path, text, why)) return refuse(why);
    if (rt::JsonDepth::of(text) > kMaxDepth) return refuse("it is not saved progress of this game");
    if (std::string bad = checkRecord(text); !bad.empty()) return refuse(bad);
    json keys = json::parse(text, nullptr, false);

    if (!DataGame::loaded()) DataGame::LOAD();
    DataGame::storePending();
    auto& record = DataGame::SOWenaSalon();
    clearLeftovers(folder());
    const std::string backup = freeName("progress-before-import");
    std::string error;
    if (!writeNew(backup, record.data.dump(1) + "\n", error))
        return refuse("the current progress could not be kept as a backup first (" + error + ")");

    json before = record.data;
    record.data = std::move(keys);
    record.markDirty();
    DataGame::LOAD();  // fills in what an older record lacks, and stores
    if (record.dirty()) {
        // Not stored: play goes on with the progress as it was.
        record.data = std::move(before);
        record.markDirty();
        DataGame::storePending();
        return refuse("it could not be stored (" + record.lastError() + ")");
    }
    r.ok = true;
    r.file = backup;
    r.message = "Progress imported from \"" + shown + "\". Your earlier progress is kept in the data folder as " +
                fs::path(backup).filename().string() + ".";
    return r;
}

}  // namespace data
