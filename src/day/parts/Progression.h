#pragma once
// What winning a day opens: run by the win window's continue button after it
// has asked for the day map, so the map, built after the fade, reads the
// opened day from the record.
namespace day {

class Progression {
public:
    Progression() = delete;

    // Opens the next day when salon stagePlayed, day levelPlayed is the open
    // day; a day won again opens nothing. The day that was played is given,
    // not read from stageNow/levelNow, which this changes: a second call for
    // the same day then finds it is no longer the open day. True when the
    // record changed.
    static bool apply(int stagePlayed, int levelPlayed);
};

}  // namespace day
