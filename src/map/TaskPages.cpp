// The day map's pages: the arrows scroll one page (400 pixels) in ten steps
// of 40, the background and the day buttons moving together; the notice of a
// completed salon scrolls on to the new salon's page.
#include "data/DataGame.h"
#include "ui/SoundGame.h"
#include "map/Task.h"

namespace daymap {

using data::DataGame;

void Task::startScroll(double by) {
    plusPage = by > 0 ? kStep : -kStep;
    counterPage = (oBG ? oBG->y() : 0) + by;
    bolAnimPage = true;
}

void Task::onClickAtas() {
    ui::SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
    const int highest = int(DataGame::num("stageBuka"));
    if (statPage >= highest || bolAnimPage) return;
    ++statPage;
    startScroll(kPage);
    if (oAtas) oAtas->setVisible(statPage != 3);
    if (oBawah) oBawah->setVisible(true);
}

void Task::onClickBawah() {
    ui::SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
    if (statPage <= 1 || bolAnimPage) return;
    --statPage;
    startScroll(-kPage);
    if (oAtas) oAtas->setVisible(true);
    if (oBawah) oBawah->setVisible(statPage != 1);
}

void Task::nextSTagePopUp() {
    if (!oNotif) return;
    if (oNotif->currentFrame() == 60) statPage = 2;
    else if (oNotif->currentFrame() == 120) statPage = 3;
    else return;
    startScroll(kPage);
}

void Task::Update() {
    if (!bolAnimPage || !oBG) return;
    const bool up = plusPage > 0;
    if (up ? counterPage > oBG->y() : counterPage < oBG->y()) {
        shift(plusPage);
        if (oChar) oChar->setY(oChar->y() + plusPage);
        return;
    }
    bolAnimPage = false;
    counterPage = 0;
}

}  // namespace daymap
