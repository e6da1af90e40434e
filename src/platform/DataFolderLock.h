#pragma once
// One copy of the game per data folder: an advisory lock (flock) on the file
// salon.lock in the folder, held for the whole run and let go by the system
// when the copy ends, however it ends (a crash or a kill too). A second copy
// finds the folder taken and must not touch anything in it: both would store
// the one record, each undoing the other's progress.
//
// The lock file holds the holder's process number, for the second copy to
// name; it is never removed (removing it would let a third copy lock a new
// file beside the held one). A folder where no lock can be had (read-only,
// a link or something that is no plain file at the lock's name, a file
// system without locks) is not refused: the game runs as it did before,
// and says why once.
//
//   platform::DataFolderLock lock = platform::DataFolderLock::take(dir);
//   if (lock.state() == platform::DataFolderLock::State::Taken) refuse(lock.message());
#include <string>

namespace platform {

class DataFolderLock {
public:
    enum class State {
        Held,      // this copy has the folder
        Taken,     // another copy has it
        Unlocked,  // no lock could be had; the run goes on without one
    };
    static constexpr const char* kFileName = "salon.lock";

    static DataFolderLock take(const std::string& dir);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    State state() const { return state_; }
    // Taken: which folder and who holds it; Unlocked: why there is no lock.
    const std::string& message() const { return message_; }

private:
    DataFolderLock(State state, int fd, std::string message);

    State state_;
    int fd_;
    std::string message_;
};

}  // namespace platform
