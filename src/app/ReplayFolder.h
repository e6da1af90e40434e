#pragma once
// The data folder a replay plays into, made as the recorded run found it. A
// replay never writes over a player's files by chance: with no folder given
// it makes a fresh one of its own; a folder given must be new or empty,
// unless the command line asks for --replay-overwrite. Files are written
// as every file the game writes (runtime/SafeWrite.h), never through a link.
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class ReplayFolder {
public:
    // Sets dataDir to the fresh folder when it is empty; writes files (name:
    // text) into it. Returns the one-line reason it cannot, or empty.
    static std::string prepare(std::string& dataDir, bool overwrite, const nlohmann::json& files);
};

}  // namespace app
