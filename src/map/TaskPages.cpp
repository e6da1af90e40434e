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

void Task::showArrows() {
    // Page 1 has nothing below it and page 3 nothing above; with one salon
    // open there is nowhere to go.
    const bool oneSalon = DataGame::num("stageBuka") <= 1;
    if (oBawah) oBawah->setVisible(statPage != 1 && !oneSalon);
    if (oAtas) oAtas->setVisible(statPage != 3 && !oneSalon);
}

void Task::showHeader() {
    // The plaque names the salon whose page is on screen (or being scrolled
    // to), so that a look back at salon 1 does not read "SALON 3".
    if (oMap) oMap->gotoAndStop(statPage);
}

void Task::onClickAtas() {
    ui::SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
    const int highest = int(DataGame::num("stageBuka"));
    if (statPage >= highest || bolAnimPage) return;
    ++statPage;
    startScroll(kPage);
    showArrows();
    showHeader();
}

void Task::onClickBawah() {
    ui::SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
    if (statPage <= 1 || bolAnimPage) return;
    --statPage;
    startScroll(-kPage);
    showArrows();
    showHeader();
}

void Task::nextSTagePopUp() {
    if (!oNotif) return;
    int page = 0;
    if (oNotif->currentFrame() == 60) page = 2;
    else if (oNotif->currentFrame() == 120) page = 3;
    // From the page shown (or being scrolled to) on to the new salon's.
    if (page <= statPage) return;
    const double from = bolAnimPage ? counterPage : (oBG ? oBG->y() : 0);
    startScroll(kPage * (page - statPage));
    counterPage = from + kPage * (page - statPage);
    statPage = page;
    showArrows();
    showHeader();
}

void Task::Update() {
    if (!bolAnimPage || !oBG) return;
    const bool up = plusPage > 0;
    if (up ? counterPage > oBG->y() : counterPage < oBG->y()) {
        shift(plusPage);
        if (oChar) oChar->setY(oChar->y() + plusPage);
        keepOwnerClearOfHeader();
        return;
    }
    bolAnimPage = false;
    counterPage = 0;
}

}  // namespace daymap
