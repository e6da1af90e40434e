/*
 * Passes file calls through to the operating system, with state kept only by the kernel and in
 * errno. The leading :: matters: without it, a name such as close would find the member itself and
 * recurse.
 */
#include "runtime/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace rt {

// O_CLOEXEC is added to whatever flags the caller gives, so a program started through exec does
// not inherit the descriptor.
int FileOps::open(const char* path, int flags, int mode) { return ::open(path, flags | O_CLOEXEC, mode); }
int FileOps::fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int FileOps::lstat(const char* path, struct stat* st) { return ::lstat(path, st); }
ssize_t FileOps::read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
ssize_t FileOps::write(int fd, const void* buffer, std::size_t size) { return ::write(fd, buffer, size); }
int FileOps::fsync(int fd) { return ::fsync(fd); }
int FileOps::close(int fd) { return ::close(fd); }
int FileOps::link(const char* from, const char* to) { return ::link(from, to); }
int FileOps::rename(const char* from, const char* to) { return std::rename(from, to); }
int FileOps::unlink(const char* path) { return ::unlink(path); }
int FileOps::rmdir(const char* path) { return ::rmdir(path); }

FileOps& FileOps::system() {
    static FileOps ops;
    return ops;
}

}  // namespace rt
