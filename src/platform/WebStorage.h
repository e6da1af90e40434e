#pragma once
// Lasting storage in the browser. The data folder is Emscripten's IDBFS:
// files are written in memory and last only once a sync has copied them to
// IndexedDB, in one transaction, so a tab closed during a sync leaves the
// previous copy whole. The page mounts the folder and loads it before the
// game starts (salon.js's pre-run); the game asks for a sync after each
// store, and a store counts as done only when the sync that began after it
// reports. Syncs never overlap: a request during one waits for the next.
//
//   WebStorage::sync([](bool ok, const std::string& why) { report(ok, why); });
#include <functional>
#include <string>

namespace platform {

class WebStorage {
public:
    WebStorage() = delete;
    using Done = std::function<void(bool ok, const std::string& error)>;

    // Starts (or queues) a copy of the data folder to IndexedDB; done hears
    // how it went, in a later turn of the page.
    static void sync(Done done);
    // Called by the page when a sync ends.
    static void finished(bool ok, const std::string& error);
};

}  // namespace platform
