#pragma once
// Where the protocol's screenshot may be written. A name comes from outside
// (a script), so it must be a plain ".png" path without control characters,
// and what it names, if anything, must be a regular file: never standard
// output, a device or a pipe, nor a link into the game's data. The picture is
// written beside it and renamed over it, so an existing file is replaced, not
// written through (a hard link to a saved record stays untouched).
#include <functional>
#include <string>

namespace app {

class ScreenshotFile {
public:
    // Empty when the name may be written, else why not.
    static std::string refusal(const std::string& file);
    // Creates the temporary beside file as the game's other writes do (never
    // through a link), calls write(its descriptor, to be closed by write),
    // then moves the result over file. Returns an empty text, or what failed.
    static std::string write(const std::string& file, const std::function<bool(int fd)>& write);
};

}  // namespace app
