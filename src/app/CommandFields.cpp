/*
 * Reads typed fields out of a JSON command and throws CommandError, naming the field, when one is
 * missing or unfit. The readers build on one another: whole goes through number, and number, like
 * text, goes through required.
 */
#include "app/CommandFields.h"

#include <cmath>

#include "app/CommandRegistry.h"

namespace app {

// The result refers into c, so it must not outlive the command.
const nlohmann::json& CommandFields::required(const nlohmann::json& c, const char* field) {
    auto it = c.find(field);
    if (it == c.end()) throw CommandError(std::string("missing field '") + field + "'");
    return *it;
}

std::string CommandFields::text(const nlohmann::json& c, const char* field) {
    const auto& v = required(c, field);
    if (!v.is_string()) throw CommandError(std::string("'") + field + "' must be a text");
    return v.get<std::string>();
}

double CommandFields::number(const nlohmann::json& c, const char* field) {
    const auto& v = required(c, field);
    if (!v.is_number()) throw CommandError(std::string("'") + field + "' must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) throw CommandError(std::string("'") + field + "' must be a finite number");
    return d;
}

double CommandFields::coordinate(const nlohmann::json& c, const char* field) {
    return coordinate(required(c, field), std::string("'") + field + "'");
}

// Takes the value itself and a ready-made description, so it also serves values that are not named
// fields. Both limits are allowed.
double CommandFields::coordinate(const nlohmann::json& v, const std::string& what) {
    if (!v.is_number()) throw CommandError(what + " must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate)
        throw CommandError(what + " must be a stage coordinate from -1000000 to 1000000");
    return d;
}

long long CommandFields::whole(const nlohmann::json& c, const char* field, long long min, long long max,
                               std::optional<long long> def) {
    // The default stands in only for an absent field and is not checked against min and max; a
    // field present as null is still refused by number.
    if (def && !c.contains(field)) return *def;
    // Reading through a double lets 3.0 pass as 3, while 3.5 is refused.
    double d = number(c, field);
    // Compared as doubles, a max near the 64-bit limit rounds up: the cast
    // below must stay within range.
    if (d != std::floor(d) || d < double(min) || d > double(max) || std::fabs(d) >= 9.2e18)
        throw CommandError(std::string("'") + field + "' must be a whole number from " + std::to_string(min) +
                           " to " + std::to_string(max));
    return static_cast<long long>(d);
}

}  // namespace app
