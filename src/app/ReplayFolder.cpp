#include "app/ReplayFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

// A file of that name made anew (a leftover there is taken away first when
// overwriting); never through a link.
std::string writeFile(const fs::path& path, const std::string& text, bool overwrite) {
    const std::string named = "'" + path.string() + "'";
    struct stat st {};
    if (overwrite && ::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "--replay: " + named + " is a folder; the recorded file cannot be written";
        if (::unlink(path.c_str()) != 0) return "--replay: cannot write over " + named + ": " + std::strerror(errno);
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return "--replay: cannot write " + named + ": " + std::strerror(errno);
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return "--replay: cannot write " + named + ": " + std::strerror(err);
        }
        done += std::size_t(n);
    }
    if (::close(fd) != 0) return "--replay: cannot write " + named + ": " + std::strerror(errno);
    return "";
}

}  // namespace

std::string ReplayFolder::prepare(std::string& dataDir, bool overwrite, const nlohmann::json& files) {
    std::error_code ec;
    if (dataDir.empty()) {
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
        if (ec) return "--replay: the data folder '" + dataDir + "' cannot be read: " + ec.message();
        if (!held.empty() && !overwrite) {
            std::sort(held.begin(), held.end());
            std::string names;
            for (std::size_t i = 0; i < held.size() && i < 3; ++i) names += (i ? ", " : "") + held[i];
            if (held.size() > 3) names += ", ...";
            return "--replay: the data folder '" + dataDir + "' already holds a saved game or other files (" + names +
                   "); give a new or empty --data-dir, none for a fresh folder, or --replay-overwrite to write the "
                   "recording's files over them";
        }
    }
    for (auto it = files.begin(); it != files.end(); ++it)
        if (std::string why = writeFile(fs::path(dataDir) / it.key(), it.value().get<std::string>(), overwrite);
            !why.empty())
            return why;
    return "";
}

}  // namespace app
