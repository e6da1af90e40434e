/*
 * Starts the opener in a grandchild and waits for the child in between, which exits at once.
 */
#include "platform/DesktopBrowser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool DesktopBrowser::launch(const std::string& address) {
    // Built before the fork: the child only calls exec and _exit.
    std::string opener = opener_, arg = address;
    char* argv[] = {opener.data(), arg.data(), nullptr};
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        setsid();
        pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait; giving up then would leave the child unreaped.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // True means that the second fork worked; a failed execvp ends the grandchild with 127, which
    // is not seen here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
