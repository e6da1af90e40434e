/*
 * Replaces a file by way of a temporary beside it, with the file-system calls going through
 * FileOps. writeFileSafely runs the sequence: clear the name, create, write, sync, close, rename,
 * sync the folder. errno carries the reason from step to step, so it is saved before cleanup calls
 * that may overwrite it. The first failure after the clearing ends the sequence, and fail records
 * which step it was.
 */
#include "runtime/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace rt {

namespace {

bool fail(WriteFailure& failure, WriteFailure::Step step, int err) {
    failure.step = step;
    // EEXIST comes from the exclusive create when clearTemporary could not free the name.
    failure.reason = err == EEXIST ? "something that cannot be removed is in the way" : std::strerror(err);
    return false;
}

}  // namespace

bool writeAll(int fd, const std::string& text, std::size_t& written, FileOps& ops) {
    written = 0;
    while (written < text.size()) {
        ssize_t n = ops.write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // Without this exit, a write that takes nothing would keep the loop spinning.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        written += std::size_t(n);
    }
    return true;
}

bool syncFolder(const std::string& dir, FileOps& ops) {
    int fd = ops.open(dir.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return false;
    int r = ops.fsync(fd);
    int saved = errno;
    ops.close(fd);
    errno = saved;
    return r == 0;
}

std::string utcStamp() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // 1500 ms after the epoch gives second 1 and remainder 500: 19700101T000001.500Z.
    std::time_t secs = std::time_t(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, int(ms % 1000));
    return text;
}

void clearTemporary(const std::string& tmp, FileOps& ops) {
    struct stat st {};
    // Asked before unlink, since afterwards nothing is left to tell a link from a file.
    const bool link = ops.lstat(tmp.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    if (ops.unlink(tmp.c_str()) == 0) {
        if (link) std::fprintf(stderr, "%s was a link; it is removed, and nothing is written through it\n", tmp.c_str());
        return;
    }
    if (errno == ENOENT) return;
    // unlink refuses a folder, and rmdir one with contents, so a full folder falls through to the
    // rename.
    if (ops.rmdir(tmp.c_str()) == 0 || errno == ENOENT) return;
    std::string aside = tmp + "-in-the-way-" + utcStamp();
    if (ops.rename(tmp.c_str(), aside.c_str()) == 0)
        std::fprintf(stderr, "%s was in the way, moved to %s\n", tmp.c_str(), aside.c_str());
}

int createTemporary(const std::string& tmp, int mode, FileOps& ops) {
    return ops.open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
}

bool writeFileSafely(const std::string& path, const std::string& text, WriteFailure& failure, FileOps& ops) {
    failure = {};
    failure.temporary = path + ".tmp";
    const char* tmp = failure.temporary.c_str();
    clearTemporary(failure.temporary, ops);
    // Mode 0666 under the umask, as a stream would create it.
    int fd = createTemporary(failure.temporary, 0666, ops);
    if (fd < 0) return fail(failure, WriteFailure::Step::Write, errno);
    std::size_t written = 0;
    // Synced before the rename, or a power cut could leave the final name on data that never
    // reached the disk.
    if (!writeAll(fd, text, written, ops) || ops.fsync(fd) != 0) {
        int err = errno;
        ops.close(fd);
        ops.unlink(tmp);
        return fail(failure, WriteFailure::Step::Write, err);
    }
    if (ops.close(fd) != 0) {
        int err = errno;
        ops.unlink(tmp);
        return fail(failure, WriteFailure::Step::Write, err);
    }
    if (ops.rename(tmp, path.c_str()) != 0) {
        int err = errno;
        ops.unlink(tmp);
        return fail(failure, WriteFailure::Step::Replace, err);
    }
    // A bare name such as settings.json has an empty parent, which means the current folder.
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (!syncFolder(dir.empty() ? "." : dir, ops)) return fail(failure, WriteFailure::Step::SyncFolder, errno);
    return true;
}

}  // namespace rt
