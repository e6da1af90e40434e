#pragma once
// Standard error sent to /dev/null while it lives, for libraries that print
// their own probing to it (ALSA's eight lines on a machine without a sound
// card): the caller says in one line what came of it. Only the thread that
// holds it should print meanwhile. Does nothing where there are no POSIX
// file descriptors.
namespace rt {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace rt
