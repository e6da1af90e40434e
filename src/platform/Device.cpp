/*
 * Logs each request and remembers its state for the game to query, with the platform's part left
 * to virtual hooks. System notices take another path: they are queued in ServiceResults and
 * dispatched as events from there.
 */
#include "platform/Device.h"

#include <nlohmann/json.hpp>

#include "platform/ServiceLog.h"
#include "platform/ServiceResults.h"

namespace platform {

bool Device::knownNotice(const std::string& n) { return n == ACTIVATE || n == DEACTIVATE || n == EXITING; }

bool Device::post(const std::string& notice) {
    if (!knownNotice(notice)) return false;
    // The notice is captured by value because the caller's string may be gone by delivery; this
    // device must still exist then. The log entry is written at delivery too.
    results_.post([this, notice] {
        log_.add("device", notice);
        rt::Event e(notice);
        dispatchEvent(e);
    });
    return true;
}

void Device::quit() {
    log_.add("device", "quit");
    quit_ = true;
}

void Device::keepScreenAwake(bool on) {
    log_.add("device", "keepScreenAwake", {{"on", on}});
    awake_ = on;
    applyKeepAwake(on);
}

void Device::suppressSystemBack() {
    log_.add("device", "suppressSystemBack");
    applyBackSuppression();
}

}  // namespace platform
