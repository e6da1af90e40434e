#pragma once
// The log of every platform service call (service, call, args), which the
// automation protocol's "services" command replies with. Bounded: past
// kMaxEntries the oldest go and are counted as dropped.
#include <cstddef>
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class ServiceLog {
public:
    static constexpr std::size_t kMaxEntries = 10000;

    void add(const std::string& service, const std::string& call, nlohmann::json args = nlohmann::json::object());
    // [{"service","call","args"}, ...], oldest first.
    nlohmann::json calls() const;
    std::size_t size() const { return entries_.size(); }
    std::size_t dropped() const { return dropped_; }
    void clear();

private:
    std::deque<nlohmann::json> entries_;
    std::size_t dropped_ = 0;
};

}  // namespace platform
