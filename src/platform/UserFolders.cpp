/*
 * Builds the data and settings paths from an environment lookup that the caller can supply. Each
 * path starts from its own XDG value when that is absolute, otherwise from the home folder, and
 * both end in the same suffix. The overload without a lookup passes in the process environment.
 */
#include "platform/UserFolders.h"

#include <cstdlib>

#if defined(__unix__) || defined(__APPLE__)
#include <pwd.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

constexpr const char* kPlace = "/Zelvora/salon";

std::string accountHome() {
#if defined(__unix__) || defined(__APPLE__)
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
#endif
    return "";
}

// "/srv/a//" becomes "/srv/a"; the size test stops at one character, so "/" stays "/".
std::string trimmed(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace

UserFolders UserFolders::find(const Environment& env, std::string& error) {
    // A relative value is to be ignored, as the XDG base-directory rules say.
    auto absolute = [&](const char* name) -> std::string {
        const char* v = env(name);
        return v && v[0] == '/' ? trimmed(v) : std::string();
    };
    std::string home = absolute("HOME");
    if (home.empty()) home = accountHome();
    UserFolders f;
    std::string data = absolute("XDG_DATA_HOME"), config = absolute("XDG_CONFIG_HOME");
    // The home is needed only by a folder without its own XDG value, so with both set a missing
    // home is no error.
    if (home.empty() && (data.empty() || config.empty())) {
        error = "neither HOME nor XDG_DATA_HOME and XDG_CONFIG_HOME name a folder";
        return f;
    }
    if (home == "/") home.clear();  // a daemon's home: no double slash
    f.data = (data.empty() ? home + "/.local/share" : data) + kPlace;
    f.settings = (config.empty() ? home + "/.config" : config) + kPlace;
    return f;
}

UserFolders UserFolders::find(std::string& error) {
    return find([](const char* name) { return static_cast<const char*>(std::getenv(name)); }, error);
}

}  // namespace platform
