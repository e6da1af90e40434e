#pragma once
// The player's own folders for the game, as the XDG base directories name
// them: the data folder (the saved record) under $XDG_DATA_HOME, else
// ~/.local/share, and the settings folder under $XDG_CONFIG_HOME, else
// ~/.config, each followed by Zelvora/salon. The home is $HOME, else the
// account's. Naming a folder creates nothing: a folder that cannot be made
// is the stores' to report, so a home that cannot be written still plays.
#include <functional>
#include <string>

namespace platform {

struct UserFolders {
    // An environment variable's value, or null (tests give their own).
    using Environment = std::function<const char*(const char*)>;

    // Both empty when no home can be found; error then says why.
    static UserFolders find(const Environment& env, std::string& error);
    static UserFolders find(std::string& error);

    std::string data;
    std::string settings;
};

}  // namespace platform
