// The shop tutorial oShop: its opening plays on every visit (with the bell);
// its two pages follow while day 2 of salon 1 is the open day, and at any
// time from bTutShop. While the pages show, they take every press.
#include "shop/Shop.h"

#include "shop/ShopParts.h"
#include "ui/Global.h"

namespace shop {

using data::DataGame;
using namespace parts;

namespace {

constexpr int kBell = 9, kOpeningEnd = 30, kPages = 40, kPagesEnd = 50;

bool tutorialDay() { return DataGame::num("levelBuka") == 2 && DataGame::num("stageBuka") == 1; }

}  // namespace

void Shop::playTutorial() {
    if (!oShop) return;
    if (oShop->totalFrames() >= kPagesEnd) {
        oShop->addFrameScript(kBell, [] {
            ui::SoundGame::playSFX("SOUNDGAMEBUKA", DataGame::BELLOPEN, DataGame::BELLOPENVOL);
        });
        oShop->addFrameScript(kOpeningEnd, [this] {
            oShop->stop();
            lanjutTutorial();
        });
        oShop->addFrameScript(kPages, [this] { oShop->stop(); });
        oShop->addFrameScript(kPagesEnd, [this] {
            oShop->stop();
            visibleTutorial();
        });
    }
    auto cover = inputCover(*oShop);
    tutorialGuard_ = cover;
    if (tutorialDay()) {
        oShop->setVisible(true);
        cover->setVisible(true);
        playFrom(oShop.get(), "tut shop");
    } else {
        cover->setVisible(false);
        playFrom(oShop.get(), 1);
    }
}

void Shop::lanjutTutorial() {
    if (tutorialDay()) {
        if (tutorialGuard_) tutorialGuard_->setVisible(true);
        return playFrom(oShop.get(), "tut shop");
    }
    visibleTutorial();
}

void Shop::visibleTutorial() {
    if (!oShop) return;
    oShop->setVisible(false);
    if (tutorialGuard_) tutorialGuard_->setVisible(false);
}

void Shop::showTutorialPage(int page) { stopAt(clipIn(oShop.get(), "oBox"), page); }

void Shop::continueTutorial() { playFrom(oShop.get(), kPages + 1); }

void Shop::replayTutorial() {
    if (!oShop || leaving_) return;
    clickSound();
    oShop->setVisible(true);
    ui::Global::setMouseEnabled(oShop.get(), true);
    if (tutorialGuard_) tutorialGuard_->setVisible(true);
    playFrom(oShop.get(), "tut shop");
    // The pages keep the one last read: a replay starts at the first.
    showTutorialPage(1);
}

}  // namespace shop
