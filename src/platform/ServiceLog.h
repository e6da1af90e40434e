#pragma once
// The log of every platform service call (service, call, args), which the
// automation protocol's "services" command replies with. A small ring: past
// kMaxEntries entries or kMaxBytes of them the oldest go and are counted as
// dropped, so a long run (the memory release logs once a second) keeps a few
// hundred kilobytes at most. Entries are kept as compact text, not as JSON
// trees, which cost many times their size.
#include <cstddef>
#include <deque>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class ServiceLog {
public:
    static constexpr std::size_t kMaxEntries = 2000;
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    void add(const std::string& service, const std::string& call);
    void add(const std::string& service, const std::string& call, const nlohmann::json& args);
    // [{"service","call","args"}, ...], oldest first.
    nlohmann::json calls() const;
    std::size_t size() const { return entries_.size(); }
    std::size_t dropped() const { return dropped_; }
    // What the kept entries cost, as counted against kMaxBytes.
    std::size_t bytes() const { return bytes_; }
    void clear();

private:
    struct Entry {
        std::string service, call, args;  // args as JSON text
    };
    static std::size_t cost(const Entry& e);
    void dropOldest();

    std::deque<Entry> entries_;
    std::size_t bytes_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace platform
