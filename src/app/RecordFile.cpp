#include "app/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

namespace {

// The path with every link and ".." of its existing part resolved.
fs::path resolved(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
    return ec ? fs::absolute(p).lexically_normal() : r;
}

bool within(const fs::path& p, const fs::path& folder) {
    const fs::path rel = p.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

// The data folder's file that is the same file as st (a hard link), if any.
std::string sameFileIn(const std::string& dataDir, const struct stat& st) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir, ec)) {
        struct stat other {};
        if (::lstat(entry.path().c_str(), &other) == 0 && other.st_dev == st.st_dev && other.st_ino == st.st_ino)
            return entry.path().string();
    }
    return "";
}

}  // namespace

std::FILE* RecordFile::open(const std::string& file, const std::string& dataDir, std::string& error) {
    const std::string named = "--record: '" + file + "'";
    const fs::path path = fs::path(file);
    if (!path.has_filename()) return error = named + " names a folder, not a file", nullptr;
    struct stat before {};
    const bool existed = ::lstat(file.c_str(), &before) == 0;
    if (existed && S_ISLNK(before.st_mode)) return error = named + " is a link; give a file that is not one", nullptr;
    if (existed && !S_ISREG(before.st_mode)) return error = named + " exists and is not a plain file", nullptr;
    // Links and ".." in the folders on the way are resolved on both sides.
    const fs::path target = resolved(path.parent_path().empty() ? fs::path(".") : path.parent_path()) / path.filename();
    if (within(target, resolved(dataDir)))
        return error = named + " is inside the data folder '" + dataDir + "'; write the recording elsewhere", nullptr;

    // Not emptied on opening: a file refused below keeps what it holds. Not
    // blocking, so that a pipe put there meanwhile is refused, not waited on.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        if (err == ELOOP) return error = named + " is a link; give a file that is not one", nullptr;
        return error = named + " cannot be written: " + std::strerror(err), nullptr;
    }
    struct stat st {};
    std::string refusal;
    if (::fstat(fd, &st) != 0)
        refusal = named + " cannot be written: " + std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        refusal = named + " exists and is not a plain file";
    else if (std::string same = sameFileIn(dataDir, st); !same.empty())
        refusal = named + " is the data folder's file '" + same + "' by another name; write the recording elsewhere";
    else if (::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = named + " cannot be written: " + std::strerror(errno);
    std::FILE* out = refusal.empty() ? ::fdopen(fd, "w") : nullptr;
    if (!out) {
        if (refusal.empty()) refusal = named + " cannot be written: " + std::strerror(errno);
        ::close(fd);
        // A file made here and then refused goes again.
        if (!existed) ::unlink(file.c_str());
        error = refusal;
    }
    return out;
}

}  // namespace app
