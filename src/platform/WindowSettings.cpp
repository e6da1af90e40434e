#include "platform/WindowSettings.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Settings.h"

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// A value of the wrong type keeps the default quietly: the player's
// settings, read at every start, have said so in their one line.
void take(const json& j, const char* key, bool& field) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) field = it->get<bool>();
}

}  // namespace

WindowSettings WindowSettings::load(const std::string& dir) {
    WindowSettings s;
    if (json j; Settings::readObject((fs::path(dir) / Settings::kFileName).string(), j)) {
        take(j, "fullscreen", s.fullscreen);
        take(j, "stretchToFit", s.stretchToFit);
    }
    return s;
}

bool WindowSettings::store(const std::string& dir, std::string& error) const {
    const fs::path file = fs::path(dir) / Settings::kFileName;
    json j;
    if (!Settings::readObject(file.string(), j)) {
        error = file.string() + " is not a readable JSON object; it is left as it is";
        return false;
    }
    j["fullscreen"] = fullscreen;
    j["stretchToFit"] = stretchToFit;
    return Settings::writeFile(file.string(), j.dump(2) + "\n", error);
}

}  // namespace platform
