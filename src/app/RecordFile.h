#pragma once
// The file --record writes: never one of the data folder's (by any name: a
// path through "..", a link to the folder, a hard link to one of its files),
// never an existing file that is not a plain one (a pipe would hang the
// start, a device or folder is no recording), never through a link. An
// existing recording is written over only once it passes.
#include <cstdio>
#include <string>

namespace app {

class RecordFile {
public:
    // The file opened for writing, emptied; nullptr with a one-line reason
    // in error when it is refused or cannot be written.
    static std::FILE* open(const std::string& file, const std::string& dataDir, std::string& error);
};

}  // namespace app
