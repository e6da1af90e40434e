#include "platform/WindowSettings.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/Settings.h"

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The file's object; an empty object when there is no file; nothing when it
// exists but is not a readable JSON object.
std::optional<json> readObject(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return json::object();
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file);
    if (!in) return std::nullopt;
    json j = json::parse(in, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    return j;
}

// A value of the wrong type keeps the default quietly: the player's
// settings, read at every start, have said so in their one line.
void take(const json& j, const char* key, bool& field) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) field = it->get<bool>();
}

}  // namespace

WindowSettings WindowSettings::load(const std::string& dir) {
    WindowSettings s;
    if (auto j = readObject(fs::path(dir) / Settings::kFileName)) {
        take(*j, "fullscreen", s.fullscreen);
        take(*j, "stretchToFit", s.stretchToFit);
    }
    return s;
}

bool WindowSettings::store(const std::string& dir, std::string& error) const {
    const fs::path file = fs::path(dir) / Settings::kFileName;
    auto j = readObject(file);
    if (!j) {
        error = file.string() + " is not a readable JSON object; it is left as it is";
        return false;
    }
    (*j)["fullscreen"] = fullscreen;
    (*j)["stretchToFit"] = stretchToFit;
    return Settings::writeFile(file.string(), j->dump(2) + "\n", error);
}

}  // namespace platform
