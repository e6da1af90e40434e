#include "platform/ServiceLog.h"

namespace platform {

void ServiceLog::add(const std::string& service, const std::string& call, nlohmann::json args) {
    if (entries_.size() >= kMaxEntries) {
        entries_.pop_front();
        ++dropped_;
    }
    entries_.push_back({{"service", service}, {"call", call}, {"args", std::move(args)}});
}

nlohmann::json ServiceLog::calls() const {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : entries_) out.push_back(e);
    return out;
}

void ServiceLog::clear() {
    entries_.clear();
    dropped_ = 0;
}

}  // namespace platform
