// The data folder's lock: flock on DIR/salon.lock.
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace platform {

namespace {

// The holder's process number as its lock file says, or "" when it says none.
std::string holderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return "";
    std::string pid;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) pid += text[i];
    return pid;
}

}  // namespace

DataFolderLock DataFolderLock::take(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = dir + "/" + kFileName;
    // Never through a link, never waiting on a pipe planted at the name.
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    bool writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder the game may only read: a lock on the file as it is still
        // keeps two copies apart.
        writable = false;
        fd = ::open(path.c_str(), O_RDONLY | flags);
    }
    if (fd < 0) {
        const int err = errno;
        return {State::Unlocked, -1, "cannot open " + path + ": " + std::strerror(err)};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {State::Unlocked, -1, path + " is not a plain file"};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            const std::string holder = holderOf(fd);
            ::close(fd);
            return {State::Taken, -1,
                    "the data folder " + dir + " is in use by another copy of the game" +
                        (holder.empty() ? "" : " (process " + holder + ")") + "; close it first"};
        }
        ::close(fd);
        return {State::Unlocked, -1, "cannot lock " + path + ": " + std::strerror(err)};
    }
    if (writable && ::ftruncate(fd, 0) == 0) {
        // Only a courtesy for the next copy's message: a short write changes nothing.
        const std::string pid = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    return {State::Held, fd, ""};
}

DataFolderLock::DataFolderLock(State state, int fd, std::string message)
    : state_(state), fd_(fd), message_(std::move(message)) {}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), message_(std::move(other.message_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        state_ = other.state_;
        fd_ = std::exchange(other.fd_, -1);
        message_ = std::move(other.message_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    // Closing the only descriptor lets the lock go.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
