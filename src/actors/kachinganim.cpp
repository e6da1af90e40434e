/*
 * Gives the rest frame and three payment segments their scripts; a segment's last frame holds
 * until something moves the clip on.
 */
#include "actors/kachinganim.h"

#include "data/DataGame.h"
#include "ui/SoundGame.h"

namespace actors {

using data::DataGame;
using ui::SoundGame;

kachinganim::kachinganim() {
    addFrameScript(kRestFrame, [this] { hold(); });
    for (const Segment& s : kSegments) {
        addFrameScript(s.first, [] { SoundGame::playSFX("SOUNDCASH", DataGame::CASH, DataGame::CASHVOL); });
        addFrameScript(s.last, [this] {
            hold();
            if (hilangCustomer) hilangCustomer(this);
        });
        // For segment 2-11 this is frame 12, just before the next segment starts.
        addFrameScript(s.last + 1, [this] { gotoAndStop(kRestFrame); });
    }
}

}  // namespace actors
