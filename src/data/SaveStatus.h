#pragma once
// Whether the player's progress reaches storage, for the game to tell the
// player: DataGame reports every store and what it found when it opened the
// record; the notice on screen listens. The listener hears a record that
// could not be read or was damaged (once per run), every failed store, and
// the first store that succeeds after a failure; it decides how often to
// tell the player.
// Events that come before a listener is set wait for it.
//
//   SaveStatus::setListener([](SaveStatus::Event e) { showNotice(e); });
#include <functional>
#include <string>
#include <vector>

namespace data {

class SaveStatus {
public:
    SaveStatus() = delete;

    enum class Event {
        UnreadableOnBackup,  // the record could not be read; play goes on with its backup
        UnreadableFresh,     // the record could not be read and no backup loads: a new game in memory
        DamagedOnBackup,     // the record was damaged and set aside; play goes on with its backup
        DamagedFresh,        // the record (or its backup) was damaged and set aside: a new game
        FolderInUse,         // another copy of the game holds the data folder: this one ends
        NotSaving,           // a store failed; the next store tries again
        SavedAgain,          // a store succeeded after failing
    };
    using Listener = std::function<void(Event)>;

    static void setListener(Listener listener);
    static void reportUnreadable(bool onBackup);
    // keptAs: the name the damaged file is kept under in the data folder.
    static void reportDamaged(bool onBackup, const std::string& keptAs);
    // The name of the damaged file last reported, or "".
    static const std::string& keptAs() { return keptAs_; }
    static void reportStore(bool ok, const std::string& error);
    // True from a failed store until the next one succeeds.
    static bool failing() { return failing_; }
    // Back to a new launch (tests).
    static void reset();

private:
    static void emit(Event e);

    static bool failing_;
    static bool toldUnreadable_;
    static std::string keptAs_;
};

}  // namespace data
