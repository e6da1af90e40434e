/*
 * Maps the few loop slots onto the station places that have a loop sound, so that loops can be
 * started by place and stopped by slot.
 */
#include "day/screen/StationLoops.h"

#include "data/DataGame.h"
#include "ui/SoundGame.h"

namespace day {

using data::DataGame;

int loopPlace(int slot) {
    int n = 0;
    // Only places with a sound advance the count: if just 2 and 5 have one, slot 2 gives 5 and
    // slot 3 gives 0.
    for (int p = 1; p <= DataGame::STATION_PLACES; ++p)
        if (!DataGame::stationPlace(p).loopSound.empty() && ++n == slot) return p;
    return 0;
}

const std::string& loopSoundOf(int slot) { return DataGame::stationPlace(loopPlace(slot)).loopSound; }

void playLoopOfPlace(int place) {
    const DataGame::StationPlace& p = DataGame::stationPlace(place);
    if (p.loopSound.empty() || !p.loopFile || !p.loopVolume) return;
    ui::SoundGame::playSFXLoop(p.loopSound, *p.loopFile, *p.loopVolume);
}

void stopStationLoops() {
    for (int i = 1; i <= kLoopSlots; ++i)
        if (ui::SoundGame::SFX.soundIsPlaying(loopSoundOf(i))) ui::SoundGame::stopSFXLoop(loopSoundOf(i));
}

}  // namespace day
