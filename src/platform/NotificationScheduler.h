#pragma once
// Local notifications: supported or not, schedule a one-shot or a daily
// notice (id, due time in UTC ms, title, text), cancel by id. Scheduling an id
// that is pending replaces it. This plain form keeps them in memory (tests
// and headless runs); the desktop one keeps them in a file.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class ServiceLog;

class NotificationScheduler {
public:
    struct Notice {
        int id = 0;
        std::int64_t dueUtcMs = 0;
        std::string title, text;
        bool daily = false;
        nlohmann::json toJson() const;
        // Reads a stored notice, each field checked by itself: the reason it
        // cannot be used ("its title is not text"), or empty when out is set.
        static std::string fromJson(const nlohmann::json& j, Notice& out);
    };
    static constexpr std::int64_t kDayMs = 86400000;
    // Due times a stored notice may have: the years 1 to 9999 in UTC ms, so
    // that moving a daily one on never overflows.
    static constexpr std::int64_t kMinDueMs = -62135596800000;
    static constexpr std::int64_t kMaxDueMs = 253402300799999;

    explicit NotificationScheduler(ServiceLog& log) : log_(log) {}
    virtual ~NotificationScheduler() = default;

    bool supported();
    void scheduleOnce(int id, std::int64_t dueUtcMs, const std::string& title, const std::string& text);
    void scheduleDaily(int id, std::int64_t firstDueUtcMs, const std::string& title, const std::string& text);
    void cancel(int id);

    const std::map<int, Notice>& pending() const { return pending_; }

protected:
    virtual void changed() {}
    void schedule(const Notice& n);

    ServiceLog& log_;
    std::map<int, Notice> pending_;
};

}  // namespace platform
