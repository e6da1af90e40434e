/*
 * Swaps standard error's descriptor for /dev/null on construction and puts the saved duplicate
 * back on destruction; a failed step leaves standard error as it was.
 */
#include "runtime/QuietStderr.h"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define SALON_QUIET_STDERR 1
#endif

namespace rt {

QuietStderr::QuietStderr() {
#ifdef SALON_QUIET_STDERR
    std::fflush(stderr);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
    ::close(null);
#endif
}

QuietStderr::~QuietStderr() {
#ifdef SALON_QUIET_STDERR
    if (saved_ < 0) return;
    // Text still buffered must go to /dev/null before the real descriptor returns.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
#endif
}

}  // namespace rt
