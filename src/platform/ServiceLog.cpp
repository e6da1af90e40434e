/*
 * Keeps service calls in a queue bounded by count and by estimated bytes, dropping from the front
 * to make room. bytes_ is a running sum of cost(), so an entry must cost the same when added and
 * when dropped.
 */
#include "platform/ServiceLog.h"

#include <nlohmann/json.hpp>

namespace platform {

std::size_t ServiceLog::cost(const Entry& e) {
    // Short texts live inside the string object; longer ones add their buffer.
    auto heap = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
    // Capacity is counted, not length: a text with capacity 40 adds 41 bytes, one of 15 or less
    // adds none.
    return sizeof(Entry) + heap(e.service) + heap(e.call) + heap(e.args);
}

void ServiceLog::dropOldest() {
    bytes_ -= cost(entries_.front());
    entries_.pop_front();
    ++dropped_;
}

void ServiceLog::add(const std::string& service, const std::string& call) { add(service, call, nlohmann::json::object()); }

void ServiceLog::add(const std::string& service, const std::string& call, const nlohmann::json& args) {
    // Invalid UTF-8 is replaced, as the default handler would throw.
    Entry e{service, call, args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    e.service.shrink_to_fit();
    e.call.shrink_to_fit();
    e.args.shrink_to_fit();
    // Measured after shrinking, so spare capacity is not charged. An entry larger than kMaxBytes
    // empties the queue and is still kept.
    std::size_t c = cost(e);
    while (!entries_.empty() && (entries_.size() >= kMaxEntries || bytes_ + c > kMaxBytes)) dropOldest();
    bytes_ += c;
    entries_.push_back(std::move(e));
}

nlohmann::json ServiceLog::calls() const {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : entries_)
        out.push_back({{"service", e.service}, {"call", e.call}, {"args", nlohmann::json::parse(e.args)}});
    return out;
}

void ServiceLog::clear() {
    entries_.clear();
    entries_.shrink_to_fit();
    bytes_ = 0;
    dropped_ = 0;
}

}  // namespace platform
