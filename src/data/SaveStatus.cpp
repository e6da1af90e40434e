/*
 * Turns the outcome of opening and storing the record into events for a single listener. The
 * report calls update static flags that decide whether an event goes out, and emit() either
 * delivers it or queues it until setListener() is given a callable one.
 */
#include "data/SaveStatus.h"

#include <iostream>

namespace data {

bool SaveStatus::failing_ = false;
bool SaveStatus::toldUnreadable_ = false;
std::string SaveStatus::keptAs_;

namespace {
SaveStatus::Listener& listener() {
    static SaveStatus::Listener l;
    return l;
}
std::vector<SaveStatus::Event>& waiting() {
    static std::vector<SaveStatus::Event> events;
    return events;
}
}  // namespace

void SaveStatus::setListener(Listener l) {
    listener() = std::move(l);
    if (!listener()) return;
    // The queue is moved out first, so an event the listener sets off inside this loop cannot
    // disturb the iteration.
    auto events = std::move(waiting());
    waiting().clear();
    for (Event e : events) listener()(e);
}

void SaveStatus::emit(Event e) {
    if (listener())
        listener()(e);
    else if (waiting().empty() || waiting().back() != e)
        waiting().push_back(e);
}

void SaveStatus::reportUnreadable(bool onBackup) {
    if (toldUnreadable_) return;
    toldUnreadable_ = true;
    emit(onBackup ? Event::UnreadableOnBackup : Event::UnreadableFresh);
}

void SaveStatus::reportDamaged(bool onBackup, const std::string& keptAs) {
    // Shares its flag with reportUnreadable(): whichever comes first wins, and a later call leaves
    // keptAs_ alone.
    if (toldUnreadable_) return;
    toldUnreadable_ = true;
    keptAs_ = keptAs;
    emit(onBackup ? Event::DamagedOnBackup : Event::DamagedFresh);
}

void SaveStatus::reportStore(bool ok, const std::string& error) {
    if (!ok) {
        std::cerr << "DataGame: the saved record was not stored: " << error << "\n";
        failing_ = true;
        emit(Event::NotSaving);
        return;
    }
    if (failing_) {
        std::cerr << "DataGame: the saved record is stored again\n";
        emit(Event::SavedAgain);
    }
    failing_ = false;
}

void SaveStatus::reset() {
    failing_ = false;
    toldUnreadable_ = false;
    keptAs_.clear();
    waiting().clear();
}

}  // namespace data
