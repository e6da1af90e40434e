#include "platform/WebStorage.h"

#include <emscripten.h>

#include <vector>

namespace platform {

namespace {

struct State {
    bool running = false;
    std::vector<WebStorage::Done> current;  // waiting for the sync under way
    std::vector<WebStorage::Done> next;     // asked during it: need another
};
State& state() {
    static State s;
    return s;
}

// The page's storage (salon-page.js) knows whether the folder could be
// loaded at all; a browser that refused IndexedDB fails every sync.
EM_JS(void, salon_start_sync, (), {
    Module["salonSyncing"] = true;
    var report = function(ok, why) {
        Module["salonSyncing"] = false;
        Module["ccall"]("salon_storage_synced", null, ["number", "string"], [ok ? 1 : 0, why]);
    };
    if (Module["salonStorageRefused"]) {
        setTimeout(function() { report(false, "the browser refused storage: " + Module["salonStorageRefused"]); }, 0);
        return;
    }
    try {
        FS.syncfs(false, function(err) {
            report(!err, err ? "the browser did not store the data folder: " + (err.message || err) : "");
        });
    } catch (e) {
        report(false, "the browser did not store the data folder: " + e);
    }
});

void start() {
    State& s = state();
    s.running = true;
    s.current = std::move(s.next);
    s.next.clear();
    salon_start_sync();
}

}  // namespace

void WebStorage::sync(Done done) {
    State& s = state();
    s.next.push_back(std::move(done));
    if (!s.running) start();
}

void WebStorage::finished(bool ok, const std::string& error) {
    State& s = state();
    auto done = std::move(s.current);
    s.current.clear();
    s.running = false;
    for (auto& d : done)
        if (d) d(ok, error);
    if (!s.next.empty()) start();
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void salon_storage_synced(int ok, const char* error) {
    platform::WebStorage::finished(ok != 0, error ? error : "");
}
