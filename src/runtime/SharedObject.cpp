#include "runtime/SharedObject.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "runtime/FileOps.h"
#include "runtime/JsonDepth.h"
#include "runtime/SafeWrite.h"

namespace rt {

namespace {

std::string& dataDirStore() {
    static std::string dir = ".";
    return dir;
}

FileOps*& opsStore() {
    static FileOps* ops = nullptr;
    return ops;
}

FileOps& ops() { return opsStore() ? *opsStore() : FileOps::system(); }

std::map<std::string, std::weak_ptr<SharedObject>>& openRecords() {
    static std::map<std::string, std::weak_ptr<SharedObject>> records;
    return records;
}

enum class ReadResult { Ok, Missing, Unreadable, Unparsable };

// A record is a small plain file: anything else in its place (a folder, a pipe,
// a device, a link to one) or a file past this size is damaged, set aside and
// never read to its end or waited on.
constexpr std::size_t kMaxRecordBytes = 4 << 20;
// The game's record nests two deep; loading and storing recurse per level.
constexpr int kMaxRecordDepth = 32;

// Closes fd and leaves errno as it was, so that the caller reports the read's
// own failure.
void closeKeepingErrno(int fd) {
    int saved = errno;
    ops().close(fd);
    errno = saved;
}

ReadResult readFile(const std::string& file, std::string& out) {
    // Non-blocking, so that opening a pipe does not wait for a writer.
    int fd = ops().open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
    struct stat st {};
    if (ops().fstat(fd, &st) != 0) {
        closeKeepingErrno(fd);
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(st.st_mode) || std::uint64_t(st.st_size) > kMaxRecordBytes) {
        ops().close(fd);
        return ReadResult::Unparsable;
    }
    out.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ops().read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            closeKeepingErrno(fd);
            return ReadResult::Unreadable;
        }
        if (n == 0) break;
        out.append(buffer, std::size_t(n));
        if (out.size() > kMaxRecordBytes) {  // grew while being read
            ops().close(fd);
            return ReadResult::Unparsable;
        }
    }
    ops().close(fd);
    return ReadResult::Ok;
}

ReadResult readRecord(const std::string& file, nlohmann::json& out) {
    std::string text;
    ReadResult r = readFile(file, text);
    if (r != ReadResult::Ok) return r;
    if (JsonDepth::of(text) > kMaxRecordDepth) return ReadResult::Unparsable;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return ReadResult::Unparsable;
    SharedObject::normalizeNumbers(j);
    out = std::move(j);
    return ReadResult::Ok;
}

}  // namespace

void SharedObject::setDataDir(const std::string& dir) {
    // Without its closing slashes (SDL's preference folder has one), so that
    // the paths made from it and told to the player have no double slash.
    std::string d = dir.empty() ? "." : dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    dataDirStore() = d;
}
const std::string& SharedObject::dataDir() { return dataDirStore(); }
void SharedObject::setFileOps(FileOps* o) { opsStore() = o; }

namespace {
std::function<void(SharedObject::Persisted)>& persister() {
    static std::function<void(SharedObject::Persisted)> p;
    return p;
}
}  // namespace

void SharedObject::setPersister(std::function<void(Persisted)> p) { persister() = std::move(p); }

void SharedObject::persist(Persisted done) {
    if (persister())
        persister()(std::move(done));
    else if (done)
        done(true, "");
}

bool SharedObject::validName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
    if (!validName(name)) throw std::invalid_argument("not a record name: \"" + name + "\"");
    auto& open = openRecords();
    auto& slot = open[dataDir() + '\0' + name];
    if (auto existing = slot.lock()) return existing;
    auto so = std::make_shared<SharedObject>(name);
    slot = so;
    return so;
}

void SharedObject::flushAll() {
    for (auto& [key, weak] : openRecords())
        if (auto so = weak.lock(); so && so->dirty()) so->flush();
}

SharedObject::SharedObject(std::string name) : dir_(dataDir()), name_(std::move(name)) {
    if (!validName(name_)) throw std::invalid_argument("not a record name: \"" + name_ + "\"");
    load();
}

std::string SharedObject::path() const { return dir_ + "/" + name_ + ".json"; }

void SharedObject::normalizeNumbers(nlohmann::json& j) {
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Within 2^53 every whole double is exact as an integer.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0) j = std::int64_t(d);
    } else if (j.is_structured()) {
        for (auto& item : j) normalizeNumbers(item);
    }
}

void SharedObject::load() {
    data = nlohmann::json::object();
    loadedFrom_ = Source::Nothing;
    ReadResult r = readRecord(path(), data);
    if (r == ReadResult::Ok) {
        loadedFrom_ = Source::Record;
        recordTrusted_ = true;
        return;
    }
    if (r == ReadResult::Unparsable) setAsideAs_ = setAside(path());
    recordTrusted_ = r == ReadResult::Missing;
    // A record that exists but cannot be read may hold progress the backup
    // lacks: it is kept as it is until a flush can set it aside.
    recordHeld_ = r == ReadResult::Unreadable;
    if (recordHeld_)
        std::fprintf(stderr, "record %s: %s cannot be read: %s\n", name_.c_str(), path().c_str(), std::strerror(errno));
    std::string bak = path() + ".bak";
    r = readRecord(bak, data);
    if (r == ReadResult::Ok) {
        loadedFrom_ = Source::Backup;
        std::fprintf(stderr, "record %s: loaded from its backup\n", name_.c_str());
        return;
    }
    // A broken backup is kept aside too, so that the next flush does not replace it.
    if (r == ReadResult::Unparsable) {
        std::string kept = setAside(bak);
        if (setAsideAs_.empty()) setAsideAs_ = kept;
    }
    data = nlohmann::json::object();
}

std::string SharedObject::setAside(const std::string& file) {
    std::string kept = name_ + ".json.broken-" + nextBrokenSuffix();
    std::string target = dir_ + "/" + kept;
    if (ops().rename(file.c_str(), target.c_str()) != 0) {
        int err = errno;
        if (err != ENOENT)
            std::fprintf(stderr, "record %s: cannot set aside %s: %s\n", name_.c_str(), file.c_str(), std::strerror(err));
        errno = err;
        return "";
    }
    std::fprintf(stderr, "record %s: unreadable %s kept as %s\n", name_.c_str(), file.c_str(), target.c_str());
    return kept;
}

bool SharedObject::setAsideRecordForBackup() {
    nlohmann::json backup;
    if (loadedFrom_ != Source::Record || readRecord(path() + ".bak", backup) != ReadResult::Ok) return false;
    // Kept aside when it can be; when it cannot, it is at least never made
    // the backup, and the next flush replaces it.
    setAsideAs_ = setAside(path());
    recordTrusted_ = !setAsideAs_.empty();
    data = std::move(backup);
    loadedFrom_ = Source::Backup;
    std::fprintf(stderr, "record %s: loaded from its backup\n", name_.c_str());
    return true;
}

bool SharedObject::setAsideRecord() {
    if (loadedFrom_ != Source::Record) return false;
    if (setAsideRecordForBackup()) return true;
    setAsideAs_ = setAside(path());
    recordTrusted_ = !setAsideAs_.empty();
    data = nlohmann::json::object();
    loadedFrom_ = Source::Nothing;
    return true;
}

nlohmann::json SharedObject::readBackup() const {
    nlohmann::json j;
    if (readRecord(path() + ".bak", j) == ReadResult::Ok) return j;
    return nlohmann::json::object();
}

std::vector<std::string> SharedObject::brokenNames() const {
    std::string prefix = name_ + ".json.broken-";
    std::vector<std::string> broken;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) == 0) broken.push_back(file.substr(prefix.size()));
    }
    std::sort(broken.begin(), broken.end());
    return broken;
}

// The suffix must sort after every one kept, also when several records break
// within a millisecond or the clock was set back, so that the names tell the
// order the records were set aside in.
std::string SharedObject::nextBrokenSuffix() const {
    std::string stamp = utcStamp();
    auto broken = brokenNames();
    if (broken.empty() || broken.back() < stamp) return stamp;
    const std::string& last = broken.back();
    std::string lastStamp = last.substr(0, last.find('-'));
    int seq = last.size() > lastStamp.size() ? std::atoi(last.c_str() + lastStamp.size() + 1) : 0;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%03d", seq + 1);
    return lastStamp + suffix;
}

nlohmann::json SharedObject::readStored() const {
    nlohmann::json j;
    if (readRecord(path(), j) == ReadResult::Ok || readRecord(path() + ".bak", j) == ReadResult::Ok) return j;
    return nlohmann::json::object();
}

bool SharedObject::fail(const std::string& what, int err) {
    lastError_ = "record " + name_ + ": " + what + (err ? std::string(": ") + std::strerror(err) : std::string());
    return false;
}

// File systems without hard links (a browser's, FAT) refuse the backup's
// link with one of these; the backup is then a copy, written and synced
// whole before it is renamed in, so the guarantee is the same.
bool SharedObject::linksRefused(int err) {
    return err == EMLINK || err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS;
}

bool SharedObject::copyFile(const std::string& from, const std::string& to) {
    int in = ops().open(from.c_str(), O_RDONLY | O_NOFOLLOW, 0);
    if (in < 0) return false;
    std::string text;
    char buffer[65536];
    ssize_t got;
    while ((got = ops().read(in, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return closeKeepingErrno(in), false;
        text.append(buffer, std::size_t(got));
    }
    ops().close(in);
    int out = ops().open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    if (out < 0) return false;
    std::size_t written = 0;
    if (!writeAll(out, text, written, ops()) || ops().fsync(out) != 0) {
        int err = errno;
        ops().close(out);
        ops().unlink(to.c_str());
        errno = err;
        return false;
    }
    if (ops().close(out) != 0) {
        int err = errno;
        ops().unlink(to.c_str());
        errno = err;
        return false;
    }
    return true;
}

bool SharedObject::flush() {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) return fail("cannot create the folder " + dir_ + ": " + ec.message(), 0);

    if (!data.is_object()) return fail("the keys are not a JSON object (" + std::string(data.type_name()) + ")", 0);
    nlohmann::json stored = data;
    normalizeNumbers(stored);
    // Invalid UTF-8 in a text must not make the whole record unwritable.
    std::string text = stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::string record = path();
    if (recordHeld_) {
        // Nothing is stored over a record that could not be read.
        if (setAside(record).empty() && errno != ENOENT)
            return fail("the stored record " + record + " could not be read, and is kept untouched until it can be set aside", errno);
        recordHeld_ = false;
    }
    std::string tmp = record + ".tmp";
    clearTemporary(tmp, ops());
    int fd = createTemporary(tmp, 0644, ops());
    if (fd < 0) return fail("cannot create " + tmp, errno);
    std::size_t written = 0;
    if (!writeAll(fd, text, written, ops())) {
        int err = errno;
        ops().close(fd);
        ops().unlink(tmp.c_str());
        return fail("cannot write " + tmp + " (" + std::to_string(written) + " of " + std::to_string(text.size()) +
                        " bytes written)",
                    err);
    }
    if (ops().fsync(fd) != 0) {
        int err = errno;
        ops().close(fd);
        ops().unlink(tmp.c_str());
        return fail("cannot sync " + tmp, err);
    }
    if (ops().close(fd) != 0) {
        int err = errno;
        ops().unlink(tmp.c_str());
        return fail("cannot close " + tmp, err);
    }

    // The backup is swapped in by rename too, so that once one exists there is
    // never a moment without it. No record yet: the old backup stays.
    std::string bak = record + ".bak";
    std::string bakNew = bak + ".new";
    clearTemporary(bakNew, ops());
    if (!recordTrusted_) {
        // The record on disk could not be read when it was opened: it must not
        // replace the backup that was loaded instead.
    } else if (ops().link(record.c_str(), bakNew.c_str()) == 0 || (linksRefused(errno) && copyFile(record, bakNew))) {
        if (ops().rename(bakNew.c_str(), bak.c_str()) != 0) {
            std::fprintf(stderr, "record %s: backup not refreshed: %s\n", name_.c_str(), std::strerror(errno));
            ops().unlink(bakNew.c_str());
        }
    } else if (errno != ENOENT) {
        std::fprintf(stderr, "record %s: backup not refreshed: %s\n", name_.c_str(), std::strerror(errno));
    }

    if (ops().rename(tmp.c_str(), record.c_str()) != 0) {
        int err = errno;
        ops().unlink(tmp.c_str());
        return fail("cannot replace " + record, err);
    }
    if (!syncFolder(dir_, ops())) return fail("the new record is in place but the folder " + dir_ + " did not sync", errno);
    recordTrusted_ = true;
    dirty_ = false;
    lastError_.clear();
    return true;
}

}  // namespace rt
