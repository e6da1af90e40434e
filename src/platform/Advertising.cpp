/*
 * Keeps a record per placement name: create() adds it, and the later calls log whether the name
 * was known and do nothing more for an unknown one. frames() works out the rectangles from those
 * records and the shared timer at the moment of asking, so no step has to expire a frame.
 */
#include "platform/Advertising.h"

#include <nlohmann/json.hpp>

#include "platform/ServiceLog.h"
#include "runtime/TimerScheduler.h"

namespace platform {

namespace {
const char* kindName(Advertising::Kind k) { return k == Advertising::Kind::Banner ? "banner" : "fullscreen"; }
}  // namespace

void Advertising::create(const std::string& placement, Kind kind) {
    log_.add("advertising", "create", {{"placement", placement}, {"kind", kindName(kind)}});
    // A repeated create() changes the kind and keeps the other fields, such as shows and
    // wouldShow.
    placements_[placement].kind = kind;
}

void Advertising::reload(const std::string& placement) {
    auto it = placements_.find(placement);
    log_.add("advertising", "reload", {{"placement", placement}, {"created", it != placements_.end()}});
    if (it == placements_.end()) return;
    it->second.reloading = true;
    // A full-screen placement leaves wouldShow alone, as its frame depends on shownAtMs.
    if (it->second.kind == Kind::Banner) it->second.wouldShow = true;
}

void Advertising::show(const std::string& placement) {
    auto it = placements_.find(placement);
    // Offline: nothing is loaded, so nothing is shown.
    log_.add("advertising", "show", {{"placement", placement}, {"created", it != placements_.end()}, {"loaded", false}});
    if (it == placements_.end()) return;
    ++it->second.shows;
    it->second.shownAtMs = rt::TimerScheduler::instance().now();
}

void Advertising::remove(const std::string& placement) {
    auto it = placements_.find(placement);
    log_.add("advertising", "remove", {{"placement", placement}, {"created", it != placements_.end()}});
    if (it != placements_.end()) it->second.wouldShow = false;
}

std::vector<Advertising::Frame> Advertising::frames() const {
    std::vector<Frame> out;
    if (!showFrames_) return out;
    double now = rt::TimerScheduler::instance().now();
    for (const auto& [name, p] : placements_) {
        if (p.kind == Kind::Banner && p.wouldShow) out.push_back({name, p.kind, 240, 430, 320, 50});
        // The default shownAtMs of -1e18 keeps a placement that was never shown out of the list.
        // One shown at 5000 is listed at 6999 and gone at 7000.
        if (p.kind == Kind::Fullscreen && now - p.shownAtMs < kFullscreenFrameMs)
            out.push_back({name, p.kind, 0, 0, 800, 480});
    }
    return out;
}

}  // namespace platform
