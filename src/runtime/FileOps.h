#pragma once
// The few file operations the record storage needs, as a seam: the default
// forwards to POSIX; a test overrides single calls to inject short writes,
// full disks and failed renames. Every call returns what POSIX returns and
// sets errno the same way.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace rt {

class FileOps {
public:
    virtual ~FileOps() = default;

    virtual int open(const char* path, int flags, int mode);
    virtual int fstat(int fd, struct stat* st);
    virtual int lstat(const char* path, struct stat* st);
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    virtual ssize_t write(int fd, const void* buffer, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int link(const char* from, const char* to);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int rmdir(const char* path);

    // The plain POSIX operations.
    static FileOps& system();
};

}  // namespace rt
