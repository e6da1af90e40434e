#pragma once
// The loop sounds of the stations that have one (the wash basins, the
// dryers), as the stations' table names them. The pause keeps four slots of
// them, in place order.
#include <string>

namespace day {

constexpr int kLoopSlots = 4;
// The station place of loop slot 1-4 (0: none).
int loopPlace(int slot);
// The channel of loop slot 1-4 ("" for none).
const std::string& loopSoundOf(int slot);
// Starts the loop of the station place, if it has one.
void playLoopOfPlace(int place);
// Stops the loops of all slots that play.
void stopStationLoops();

}  // namespace day
