/*
 * Checks an address, passes it to the virtual launch() if it is allowed, and logs the outcome
 * either way.
 */
#include "platform/Browser.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/ServiceLog.h"

namespace platform {

bool Browser::allowedAddress(const std::string& address) {
    if (address.size() > 2048) return false;
    std::string lower(address.size(), ' ');
    std::transform(address.begin(), address.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t hostAt;
    if (lower.rfind("https://", 0) == 0)
        hostAt = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostAt = 7;
    else
        return false;
    if (hostAt >= address.size() || address[hostAt] == '/') return false;
    return std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Browser::open(const std::string& address) {
    if (!allowedAddress(address)) {
        log_.add("browser", "open", {{"address", address}, {"refused", true}});
        return false;
    }
    bool ok = launch(address);
    log_.add("browser", "open", {{"address", address}, {"opened", ok}});
    return ok;
}

}  // namespace platform
