#pragma once
// A local persistent record opened by name: the record's keys as one plain
// JSON object at DATA_DIR/name.json, written whole by flush(). A flush writes
// name.json.tmp, fsyncs it, hard-links the current record to name.json.bak,
// renames the temporary file over the record and fsyncs the folder, so a
// crash at any point leaves the old or the new record loadable. Loading takes
// the record; if it is missing or unreadable, the backup. A record that cannot
// be parsed is renamed aside (name.json.broken-TIME, at most three kept),
// never deleted.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

class SharedObject {
public:
    // The folder that holds every record; set once at start-up.
    static void setDataDir(const std::string& dir);
    static const std::string& dataDir();

    // The record of this name, loaded on first request and shared afterwards.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);

    // The keys; always a JSON object.
    nlohmann::json data = nlohmann::json::object();

    // Writes the record whole. Returns false (and keeps the stored record as
    // it was) when the write fails; the reason is in lastError().
    bool flush();
    const std::string& lastError() const { return lastError_; }
    // True when data changed since the last successful flush (set by callers
    // through markDirty, cleared by flush).
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }

    const std::string& name() const { return name_; }
    std::string path() const;

    // Reads the stored record as it is on disk now (the record, or else the
    // backup); an empty object when neither loads.
    nlohmann::json readStored() const;

    explicit SharedObject(std::string name);

private:
    void load();

    std::string name_;
    std::string lastError_;
    bool dirty_ = false;
};

}  // namespace rt
