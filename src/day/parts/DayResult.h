#pragma once
// The day's result: whether the takings won it and how well, the share
// reward's rule, and the once-only steps of its end (the win window shown,
// the result stored, the share gems granted, the way back to the map taken).
//
// Invariants: each once-only step happens at most once a day (its call
// answers false after the first); the share gems are granted at most once,
// and only what the rule gave. The takings themselves are the Takings part's.
#include <cstdint>

namespace rt {
class FieldSink;
}

namespace day {

class DayResult {
public:
    // The day is won at its goal, and perfect at its expert goal.
    static bool won(std::int64_t takings, std::int64_t goal) { return takings >= goal; }
    static bool perfect(std::int64_t takings, std::int64_t expertGoal) { return takings >= expertGoal; }
    // The share button the rule shows: 0 none, 1 bShareOne, 2 bShareTwo.
    static int shareGems(std::int64_t takings, std::int64_t expertGoal, std::int64_t best, std::int64_t grade);

    // The win window is shown (false: it was already).
    bool showWin() { return once(winShown_); }
    // The result is stored (false: it was already).
    bool store() { return once(stored_); }
    bool stored() const { return stored_; }
    // The share reward of so many gems is granted (false: it was already).
    bool grantShare(int gems);
    bool shareGranted() const { return shareGranted_; }
    int sharedGems() const { return sharedGems_; }
    // A button has asked for the day map (false: one already had).
    bool leave() { return once(leaving_); }
    bool leaving() const { return leaving_; }

    // "winShown", "resultStored", "shareRewarded", "leavingDay" and "totalGemShare".
    void describe(rt::FieldSink& sink) const;

private:
    static bool once(bool& done) {
        if (done) return false;
        done = true;
        return true;
    }

    bool winShown_ = false;
    bool stored_ = false;
    bool shareGranted_ = false;
    bool leaving_ = false;
    int sharedGems_ = 0;
};

}  // namespace day
