#pragma once
// A local persistent record opened by name: the record's keys as one plain
// JSON object at DATA_DIR/name.json, written whole by flush(). A flush writes
// name.json.tmp, fsyncs it, hard-links (or, where the file system has no
// links, copies) the current record to name.json.bak,
// renames the temporary file over the record and fsyncs the folder, so a
// crash at any point leaves the old or the new record loadable. Loading takes
// the record; if it is missing or unreadable, the backup. A record that cannot
// be parsed, nests too deep, is too large or is no plain file is renamed aside
// (name.json.broken-TIME, every one kept), never deleted. A record that
// cannot be read is never stored over: the first flush sets it aside. Any JSON number that is whole reads as a whole number (250.0
// reads as 250).
//
//   auto so = rt::SharedObject::getLocal("WenaSalonSO");
//   so->data["totalGem"] = 3;
//   if (!so->flush()) log(so->lastError());
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

class FileOps;

class SharedObject {
public:
    // The folder that holds every record; set once at start-up. Records opened
    // before a change keep the folder they were opened in.
    static void setDataDir(const std::string& dir);
    static const std::string& dataDir();

    // The record of this name, loaded on first request and shared while anyone
    // holds it. A name is letters, digits, '_', '-' and '.', not starting with
    // '.'; anything else (a path) throws std::invalid_argument.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);
    static bool validName(const std::string& name);

    // Flushes every open record that is marked dirty (for the end of a run).
    static void flushAll();

    // Where files written here last only once the platform copies them on
    // (a browser keeps them in memory until they reach IndexedDB), its step
    // for that: persist(done) hands done to it, to hear whether everything
    // flushed so far has lasted. Without one, flushed is lasting: done hears
    // success at once.
    using Persisted = std::function<void(bool ok, const std::string& error)>;
    static void setPersister(std::function<void(Persisted)> persister);
    static void persist(Persisted done);

    // The file operations used from now on (nullptr: the plain POSIX ones).
    static void setFileOps(FileOps* ops);

    // The keys; always a JSON object.
    nlohmann::json data = nlohmann::json::object();

    // Writes the record whole. Returns false when the write fails, with the
    // reason in lastError(); the stored record is then still the old one (or,
    // when only the final folder sync failed, the new one).
    bool flush();
    const std::string& lastError() const { return lastError_; }
    // True when data changed since the last successful flush (set by callers
    // through markDirty, cleared by flush).
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }

    // Where the loaded keys came from.
    enum class Source { Nothing, Record, Backup };
    Source loadedFrom() const { return loadedFrom_; }

    const std::string& name() const { return name_; }
    std::string path() const;

    // True while the stored record exists but could not be read when it was
    // opened: play goes on with the backup (or a fresh record in memory), and
    // a flush first sets the unreadable record aside, failing when it cannot,
    // so that nothing is ever stored over it.
    bool recordHeld() const { return recordHeld_; }
    // The file name (in the data folder) the record, or else its backup, was
    // last set aside as, damaged (when it was opened, or by the calls
    // below); "" when nothing was.
    const std::string& setAsideAs() const { return setAsideAs_; }

    // For a record that loaded but holds nothing its owner can use: sets it
    // aside and takes the backup instead. False (and nothing changes) when
    // the backup does not load.
    bool setAsideRecordForBackup();
    // The same, and when the backup does not load either, an empty record
    // instead. False (and nothing changes) unless the keys came from the
    // record.
    bool setAsideRecord();
    // The backup as it is on disk now; an empty object when it does not load.
    nlohmann::json readBackup() const;

    // Reads the stored record as it is on disk now (the record, or else the
    // backup); an empty object when neither loads. Sets nothing aside.
    nlohmann::json readStored() const;

    // Whole floating-point numbers become integers, recursively.
    static void normalizeNumbers(nlohmann::json& j);

    // Opens the record in the current data folder, bypassing the shared
    // instances of getLocal (tests and tools).
    explicit SharedObject(std::string name);

private:
    void load();
    // The broken- name given, or "" when the file could not be moved.
    std::string setAside(const std::string& file);
    std::vector<std::string> brokenNames() const;
    std::string nextBrokenSuffix() const;
    bool fail(const std::string& what, int err);
    static bool linksRefused(int err);
    bool copyFile(const std::string& from, const std::string& to);

    std::string dir_;
    std::string name_;
    std::string lastError_;
    bool dirty_ = false;
    // The record file may become the backup: it loaded, or this object wrote it.
    bool recordTrusted_ = false;
    bool recordHeld_ = false;
    std::string setAsideAs_;
    Source loadedFrom_ = Source::Nothing;
};

}  // namespace rt
