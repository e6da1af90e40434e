#pragma once
// The player's own options, kept in settings.json beside the service keys:
// sound levels, the mute remembered across runs, comfort (reduced motion, a
// larger HUD) and the desktop window (full screen, proportions). Loading
// checks each key by itself, so one bad value keeps its default and every
// good one. Storing rewrites only these keys and keeps every other key of the
// file as it stands; a file that is not a readable JSON object is left alone.
#include <initializer_list>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct PlayerSettings {
    static constexpr int kHudScales[] = {100, 125};

    int musicVolume = 100;    // per cent of the music's own volumes
    int effectsVolume = 100;  // per cent of the effects' own volumes
    bool rememberMute = false;
    bool muted = false;  // the mute choice, read at start only with rememberMute
    bool reducedMotion = false;
    int hudScale = 100;
    bool fullscreen = false;
    // The window keeps the picture's proportions unless this is set.
    bool stretchToFit = false;

    bool operator==(const PlayerSettings&) const = default;

    // Takes each known key of j that holds a good value; a bad one keeps the
    // current value and is named in problems (one line each).
    void apply(const nlohmann::json& j, std::string* problems = nullptr);
    nlohmann::json toJson() const;

    static PlayerSettings load(const std::string& dir);
    // Writes the keys named (every one of ours when none is named), so an
    // option changed here never undoes a key another part of the game wrote
    // since loading (the window's full screen on its own key). False, with a
    // reason, when the file could not be written.
    bool store(const std::string& dir, std::string& error, std::initializer_list<const char*> keys = {}) const;
};

}  // namespace platform
