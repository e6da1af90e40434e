#pragma once
// Writing a whole file so that a crash, a full disk or a power cut never
// leaves it half written: the text goes to path + ".tmp", which is synced,
// renamed over the file, and the folder is synced so that the rename lasts
// too. A failure removes the temporary; the file keeps what it held unless
// only the folder's sync failed, after the new file was in place.
//
//     rt::WriteFailure why;
//     if (!rt::writeFileSafely(dir + "/settings.json", text, why))
//         error = why.step == rt::WriteFailure::Step::Write ? "cannot write " + why.temporary : ...;
#include <string>

#include "runtime/FileOps.h"

namespace rt {

struct WriteFailure {
    enum class Step {
        None,
        Write,      // the temporary could not be created, written, synced or closed
        Replace,    // it could not be renamed over the file
        SyncFolder  // the new file is in place, but its folder did not sync
    };
    Step step = Step::None;
    std::string temporary;  // the temporary's path
    std::string reason;     // the system's words for the failing call
};

bool writeFileSafely(const std::string& path, const std::string& text, WriteFailure& failure,
                     FileOps& ops = FileOps::system());

// Writes all of text to fd, going on after short writes and interruptions;
// written says how far it got. A write that makes no progress is a full disk
// (ENOSPC).
bool writeAll(int fd, const std::string& text, std::size_t& written, FileOps& ops = FileOps::system());

// Syncs a folder, so that a rename into it survives a power cut; false with
// errno set when it cannot be opened or synced.
bool syncFolder(const std::string& dir, FileOps& ops = FileOps::system());

}  // namespace rt
