#pragma once
// Typed reads of a command's fields; a missing or mistyped field is a
// CommandError that names it.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class CommandFields {
public:
    static const nlohmann::json& required(const nlohmann::json& c, const char* field);
    static std::string text(const nlohmann::json& c, const char* field);
    static double number(const nlohmann::json& c, const char* field);
    // A stage coordinate: a number within kMaxCoordinate of the stage.
    static constexpr double kMaxCoordinate = 1e6;
    static double coordinate(const nlohmann::json& c, const char* field);
    static double coordinate(const nlohmann::json& v, const std::string& what);
    // A whole number in [min, max]; def when the field is absent (and
    // optional is set).
    static long long whole(const nlohmann::json& c, const char* field, long long min, long long max,
                           std::optional<long long> def = std::nullopt);
};

}  // namespace app
