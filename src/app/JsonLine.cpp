/*
 * Writes JSON values as compact single-line text for the replies. dump first rebuilds the value
 * through normalised, which walks arrays and objects recursively and changes only floating-point
 * numbers.
 */
#include "app/JsonLine.h"

#include <cmath>

namespace app {

nlohmann::json JsonLine::normalised(const nlohmann::json& v) {
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d)) return nullptr;
        double r = std::round(d * 1e6) / 1e6;
        // Below 9e15 a double holds whole numbers exactly, so the cast loses nothing. 2.0000001
        // rounds to 2 and prints as 2; 0.1234567 stays a fraction, 0.123457.
        if (r == std::floor(r) && std::abs(r) < 9.0e15) return static_cast<long long>(r);
        return r;
    }
    if (v.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(normalised(e));
        return out;
    }
    if (v.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = normalised(it.value());
        return out;
    }
    return v;
}

std::string JsonLine::dump(const nlohmann::json& v) {
    // Invalid UTF-8 in a text is replaced rather than failing the reply.
    return normalised(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
