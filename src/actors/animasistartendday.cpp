/*
 * Scripts four frames of one timeline: two play a sound and let the clip run on, two hold it and
 * then call back. With no callback set, the clip simply stays held.
 */
#include "actors/animasistartendday.h"

#include "data/DataGame.h"
#include "ui/SoundGame.h"

namespace actors {

using data::DataGame;
using ui::SoundGame;

animasistartendday::animasistartendday() {
    addFrameScript(kChimeFrame, [] { SoundGame::playSFX("SOUNDTRUE", DataGame::TRUE, DataGame::TRUEVOL); });
    addFrameScript(kClosedFrame, [this] {
        hold();
        if (addWindowWin) addWindowWin();
    });
    addFrameScript(kBellFrame, [] { SoundGame::playSFX("SOUNDGAMEBUKA", DataGame::BELLOPEN, DataGame::BELLOPENVOL); });
    addFrameScript(kOpenFrame, [this] {
        hold();
        if (startDay) startDay();
    });
}

}  // namespace actors
