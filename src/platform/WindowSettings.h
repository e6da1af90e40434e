#pragma once
// The desktop window's own keys of settings.json (the service keys are
// Settings'): full screen, remembered when the player toggles it, and how the
// stage fills a window of another shape. Storing rewrites only these keys and
// keeps every other key of the file as it stands; a file that cannot be read
// as a JSON object is left alone, so a player's hand edit is never lost.
#include <string>

namespace platform {

struct WindowSettings {
    bool fullscreen = false;
    // The phone's exact fit, both axes stretched; the desktop keeps the
    // picture's proportions between bars unless this is set.
    bool stretchToFit = false;

    static WindowSettings load(const std::string& dir);
    // False, with a reason, when the file could not be written.
    bool store(const std::string& dir, std::string& error) const;
};

}  // namespace platform
