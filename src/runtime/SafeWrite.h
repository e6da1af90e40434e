#pragma once
// Writing a whole file so that a crash, a full disk or a power cut never
// leaves it half written: the text goes to path + ".tmp", which is synced,
// renamed over the file, and the folder is synced so that the rename lasts
// too. A failure removes the temporary; the file keeps what it held unless
// only the folder's sync failed, after the new file was in place.
//
// Every file the game writes goes this way (the saved record's flush too,
// through clearTemporary and createTemporary): whatever is found at the
// temporary name is taken out of the way first, a link removed and never
// written through, and the temporary is created afresh (O_EXCL, O_NOFOLLOW),
// so that nothing planted there in between is ever followed.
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

// Now in UTC to the millisecond (20261224T183005.123Z), for the names of
// what is set aside: they sort by age.
std::string utcStamp();

// Takes whatever a crash or a stranger left at a temporary name out of the
// way, so that a leftover never makes every later write fail: a file or a
// link is removed (a link itself, never what it names, with one line on
// standard error), an empty folder too; a folder with something in it is
// moved aside, not deleted.
void clearTemporary(const std::string& tmp, FileOps& ops = FileOps::system());

// Creates the temporary as a new file, refusing anything at its name (a
// link, dangling or not, is never followed); the descriptor, or -1 with
// errno set. Mode is taken under the umask.
int createTemporary(const std::string& tmp, int mode, FileOps& ops = FileOps::system());

// Writes all of text to fd, going on after short writes and interruptions;
// written says how far it got. A write that makes no progress is a full disk
// (ENOSPC).
bool writeAll(int fd, const std::string& text, std::size_t& written, FileOps& ops = FileOps::system());

// Syncs a folder, so that a rename into it survives a power cut; false with
// errno set when it cannot be opened or synced.
bool syncFolder(const std::string& dir, FileOps& ops = FileOps::system());

}  // namespace rt
