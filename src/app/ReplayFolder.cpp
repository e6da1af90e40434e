/*
 * Readies the folder that a replay writes its saved files into and answers with a reason text,
 * empty on success. Choosing or vetting the folder comes first, then the recorded files go in one
 * at a time. No recorded file is written until the folder has been accepted.
 */
#include "app/ReplayFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "runtime/SafeWrite.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Written whole the game's one safe way: a link at the name is replaced,
// never written through.
std::string writeFile(const fs::path& path, const std::string& text) {
    rt::WriteFailure why;
    if (rt::writeFileSafely(path.string(), text, why)) return "";
    return "--replay: cannot write '" + path.string() + "': " + why.reason;
}

}  // namespace

std::string ReplayFolder::prepare(std::string& dataDir, bool overwrite, const nlohmann::json& files) {
    std::error_code ec;
    if (dataDir.empty()) {
        // mkdtemp replaces the X's in the string's own buffer, so folder holds the real name
        // afterwards.
        std::string folder = (fs::temp_directory_path(ec) / "salon-replay-XXXXXX").string();
        if (ec || !::mkdtemp(folder.data()))
            return std::string("--replay: no fresh data folder can be made: ") + std::strerror(errno) +
                   "; give one with --data-dir";
        dataDir = folder;
        std::cerr << "salon: --replay: playing into the fresh data folder " << dataDir << "\n";
    } else {
        fs::create_directories(dataDir, ec);
        if (!fs::is_directory(dataDir, ec)) return "--replay: the data folder '" + dataDir + "' is not a folder";
        std::vector<std::string> held;
        for (const auto& entry : fs::directory_iterator(dataDir, ec)) held.push_back(entry.path().filename().string());
        // A failed open leaves an end iterator and no entries; without this test an unreadable
        // folder would pass for an empty one.
        if (ec) return "--replay: the data folder '" + dataDir + "' cannot be read: " + ec.message();
        if (!held.empty() && !overwrite) {
            // Directory order is unspecified, so sorting keeps the message steady: files d, b, a,
            // c read as "a, b, c, ...".
            std::sort(held.begin(), held.end());
            std::string names;
            for (std::size_t i = 0; i < held.size() && i < 3; ++i) names += (i ? ", " : "") + held[i];
            if (held.size() > 3) names += ", ...";
            return "--replay: the data folder '" + dataDir + "' already holds a saved game or other files (" + names +
                   "); give a new or empty --data-dir, none for a fresh folder, or --replay-overwrite to write the "
                   "recording's files over them";
        }
    }
    // The first failure ends the loop, and files written before it stay in the folder.
    for (auto it = files.begin(); it != files.end(); ++it)
        if (std::string why = writeFile(fs::path(dataDir) / it.key(), it.value().get<std::string>());
            !why.empty())
            return why;
    return "";
}

}  // namespace app
