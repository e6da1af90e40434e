/*
 * Reads, checks and writes the player's options as keys of the settings file that Settings also
 * uses. load() starts from the defaults and lets apply() replace them through takeBool() and
 * takeInt(); store() reads the file afresh, merges its own keys into what it finds and hands the
 * text to Settings::writeFile().
 */
#include "platform/PlayerSettings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Settings.h"

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// problems may be null, as when load() calls apply(); the line then goes to standard error alone.
void note(std::string* problems, const std::string& line) {
    std::fprintf(stderr, "settings: %s\n", line.c_str());
    if (problems) *problems += line + "\n";
}

void takeBool(const json& j, const char* key, bool& field, std::string* problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean())
        field = it->get<bool>();
    else
        note(problems, std::string("\"") + key + "\" wants true or false; it stays " + (field ? "true" : "false"));
}

// A whole number in [lo, hi] (250.0 counts as 250), or one of allowed.
void takeInt(const json& j, const char* key, int& field, int lo, int hi, std::string* problems,
             std::initializer_list<int> allowed = {}) {
    auto it = j.find(key);
    if (it == j.end()) return;
    bool good = false;
    int value = 0;
    if (it->is_number()) {
        double d = it->get<double>();
        // The range is tested first, so the cast to int is defined; the round trip then refuses
        // fractions, as 99.5 becomes 99 and no longer matches.
        if (d >= lo && d <= hi && d == static_cast<double>(static_cast<int>(d))) {
            value = static_cast<int>(d);
            good = allowed.size() == 0 || std::find(allowed.begin(), allowed.end(), value) != allowed.end();
        }
    }
    if (good)
        field = value;
    else
        note(problems, std::string("\"") + key + "\" has a value out of its range; it stays " + std::to_string(field));
}

}  // namespace

void PlayerSettings::apply(const json& j, std::string* problems) {
    if (!j.is_object()) return;
    takeInt(j, "musicVolume", musicVolume, 0, 100, problems);
    takeInt(j, "effectsVolume", effectsVolume, 0, 100, problems);
    takeBool(j, "rememberMute", rememberMute, problems);
    takeBool(j, "muted", muted, problems);
    takeBool(j, "reducedMotion", reducedMotion, problems);
    // The two scales serve both as range and as list: 110 lies between 100 and 125 but is refused
    // because it is neither.
    takeInt(j, "hudScale", hudScale, kHudScales[0], kHudScales[1], problems, {kHudScales[0], kHudScales[1]});
    takeBool(j, "fullscreen", fullscreen, problems);
    takeBool(j, "stretchToFit", stretchToFit, problems);
}

json PlayerSettings::toJson() const {
    return {{"musicVolume", musicVolume}, {"effectsVolume", effectsVolume}, {"rememberMute", rememberMute},
            {"muted", muted},             {"reducedMotion", reducedMotion}, {"hudScale", hudScale},
            {"fullscreen", fullscreen},   {"stretchToFit", stretchToFit}};
}

PlayerSettings PlayerSettings::load(const std::string& dir) {
    PlayerSettings s;
    // A missing file yields an empty object, so the defaults stand, as they do when reading fails.
    if (json j; Settings::readObject((fs::path(dir) / Settings::kFileName).string(), j)) s.apply(j);
    return s;
}

bool PlayerSettings::store(const std::string& dir, std::string& error,
                           std::initializer_list<const char*> keys) const {
    const fs::path file = fs::path(dir) / Settings::kFileName;
    json j;
    // Stopping here keeps a damaged file from being replaced by one with our keys alone. A missing
    // file passes as an empty object and is created below.
    if (!Settings::readObject(file.string(), j)) {
        error = file.string() + " is not a readable JSON object; it is left as it is";
        return false;
    }
    const json ours = toJson();
    // A name in keys must be one that toJson() writes, since at() throws on others.
    if (keys.size() == 0)
        for (auto& [key, value] : ours.items()) j[key] = value;
    else
        for (const char* key : keys) j[key] = ours.at(key);
    std::error_code ec;
    fs::create_directories(dir, ec);
    return Settings::writeFile(file.string(), j.dump(2) + "\n", error);
}

}  // namespace platform
