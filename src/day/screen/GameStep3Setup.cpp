// The salon day's constructor: lays the salon out from the saved record and
// the day's tables, and opens the day.
#include <string>

#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "day/effects/HudScale.h"
#include "ui/Global.h"
#include "ui/PlayerOptions.h"
#include "ui/MobileMain.h"
#include "ui/SoundGame.h"
#include "platform/Services.h"
#include "runtime/TextField.h"

namespace day {

using data::DataGame;

namespace {

std::string twoDigits(int n) { return n < 10 ? "0" + num(n) : num(n); }

}  // namespace

GameStep3* GameStep3::GetInstance() { return dynamic_cast<GameStep3*>(shell::DayScreen::current()); }

void GameStep3::hideCheckMarks() {
    for (int i = 1; i <= 11; ++i) {
        if (auto check = clip("oCheck" + num(i))) {
            check->setVisible(false);
            ui::Global::setMouseEnabled(check.get(), false);
        }
    }
}

void GameStep3::becomeInstance() {
    shell::DayScreen::setCurrent(this);
    // The run values the protocol reports follow the day's one answer.
    DataGame::WINTUTOR = isTutorial();
    DataGame::WINDOWNOW = isTutorial() ? "tutorial" : "game";
}

GameStep3::GameStep3() {
    stage = DataGame::stageNow;
    level = DataGame::levelNow;
    // Every creation asks for the interlevel advertisement first.
    ui::MobileMain::showInterstitial("ZelvoraFullscreenInterlevel");
    becomeInstance();
    AddDispatcher();
    ui::SoundGame::playBGM("BGMUSIC", DataGame::BGM, DataGame::BGMVOL);
    DataGame::served = 0;
    DataGame::lost = 0;
    forgetPausedSounds();
    prepareBags();
    DataGame::computeExpertGoals(stage);
    findParts();
    setFonts();
    jedaCustomer = DataGame::table("jedaCustomer" + num(stage));
    if (oCoin) ui::Global::setMouseEnabled(oCoin.get(), false);
    connectPause();
    standFiguresWhilePaused();
    setUpKasir();
    hideCheckMarks();
    if (stage == 2 && oRest) oRest->setX(496);
    // The staff-room sign only shows the rest; its drawing (the sleepy z's
    // rising while someone rests) must never take a drag meant for a
    // customer on the waiting chairs above it.
    if (oRest) ui::Global::setMouseEnabled(oRest.get(), false);
    // Without a hired cashier the player takes the payments at the desk.
    if (oKasir) oKasir->setMouseEnabled(!DataGame::flag("clerk", 4));
    layStations();
    layEmployees();
    setUpClerks();
    setTexts();
    HudScale::apply(*this, ui::PlayerOptions::hudScale());
    createStartOverlay();
    counterTime = DataGame::tableAt("waktustage" + num(stage), level) * 20;
    showClock();
    if (oChar) oChar->gotoAndPlay("place" + num(stage));
    if (oRest) oRest->gotoAndStop("stg " + num(stage) + " rest idle");
    for (const auto& part : {oChar, oKasir, clip("oCheck11")})
        if (part) arrSetChildIdx.push_back(part);
    sortChildIndex();
    putOnTop(oStart);
    openDay();
    layChairsAndDecor();
}

GameStep3::~GameStep3() {
    // A newer day screen may already have taken the place.
    if (shell::DayScreen::current() != this) return;
    shell::DayScreen::setCurrent(nullptr);
}

int GameStep3::overallDay() const { return DataGame::overallDay(stage, level); }

int GameStep3::stationCount(int salon) { return salon <= 1 ? 6 : salon == 2 ? 8 : 10; }

std::shared_ptr<rt::MovieClip> GameStep3::clip(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(name));
}

std::shared_ptr<rt::TextField> GameStep3::textField(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::TextField>(getChildByName(name));
}

void GameStep3::findParts() {
    oBG = clip("oBG");
    oKasir = clip("oKasir");
    oChar = clip("oChar");
    if (oChar) ownerRest_ = {oChar->x(), oChar->y()};
    oClose = clip("oClose");
    oRest = clip("oRest");
    oCoin = clip("oCoin");
    oGoalText = clip("oGoalText");
    bPause = clip("bPause");
    tDay = textField("tDay");
    tTime = textField("tTime");
    tGoal = textField("tGoal");
    tMoney = textField("tMoney");
}

void GameStep3::prepareBags() {
    const std::string day = num(stage) + num(level);
    arrAcakUrutanCust = DataGame::table("arrRandCust" + day);
    arrAcakUrutanCustCowok.clear();
    arrGabunganOrang.clear();
    if ((stage == 2 && level >= 6) || stage == 3) {
        arrAcakUrutanCustCowok = DataGame::table("arrRandCustCowok" + day);
        arrGabunganOrang = arrAcakUrutanCust;
        arrGabunganOrang.insert(arrGabunganOrang.end(), arrAcakUrutanCustCowok.begin(), arrAcakUrutanCustCowok.end());
    }
}

void GameStep3::setFonts() {
    for (const auto& t : {tMoney, tTime, tGoal})
        if (t) t->setFont("fontCalibri");
    if (tDay) tDay->setFont("myFont");
    for (int i : {1, 2, 3, 4, 5, 6, 11}) {
        auto check = clip("oCheck" + num(i));
        auto order = check ? std::dynamic_pointer_cast<rt::TextField>(check->getChildByName("oUrutan")) : nullptr;
        if (order) order->setFont("myFont");
    }
}

void GameStep3::layStations() {
    const std::string upgrade = "upgrade" + num(stage);
    for (int i = 1; i <= 10; ++i) {
        auto station = clip("oStation" + num(i));
        auto check = clip("oCheck" + num(i));
        if (!station) continue;
        if (i > stationCount(stage)) {
            station->setVisible(false);
            station->setPosition(-120, -120);
            continue;
        }
        station->setVisible(DataGame::flag("equip", i));
        station->gotoAndStop("stage" + num(stage) + num(int(DataGame::num(upgrade, i))));
        arrSetChildIdx.push_back(station);
        if (check) arrSetChildIdx.push_back(check);
        if (stage == 1) {
            const rt::Point p = DataGame::pointAt("posStation1", i);
            station->setPosition(p.x, p.y);
            if (check) check->setPosition(p.x + 64, p.y + 45);
        }
    }
}

void GameStep3::layEmployees() {
    arrPosClerk = DataGame::points("posClerk" + num(stage));
    for (int e = 1; e <= 4; ++e) {
        auto clerk = clip("oClerk" + num(e));
        if (!clerk) continue;
        arrSetChildIdx.push_back(clerk);
        const rt::Point home = DataGame::pointAt("posClerk" + num(stage), e);
        clerk->setPosition(home.x, home.y);
        // Salon 1 has no hair spa, so never its employee.
        const bool shown = DataGame::flag("clerk", e) && !(stage == 1 && e == 3);
        clerk->setVisible(shown);
        if (!shown) continue;
        if (auto balloon = clerk->getChildByName("oBalon")) balloon->setVisible(false);
        clerk->gotoAndPlay(DataGame::text("upClerk", e) + num(stage));
    }
}

void GameStep3::setTexts() {
    if (tDay) tDay->setText(twoDigits(level));
    if (tGoal) tGoal->setText(num(DataGame::tableAt("goal" + num(stage), level)));
}

void GameStep3::layChairsAndDecor() {
    const rt::Point shift = DataGame::pointAt("posKursiTunggu", stage);
    for (int c = 0; c <= 3; ++c) {
        auto chair = clip("oKursi" + num(c));
        if (!chair) continue;
        chair->setVisible(DataGame::flag("equipKursi", c));
        chair->gotoAndStop(stage);
        chair->setPosition(chair->x() + shift.x, chair->y() + shift.y);
    }
    if (oKasir) oKasir->gotoAndStop(stage);
    if (oBG) {
        oBG->gotoAndStop(stage);
        auto wall = std::dynamic_pointer_cast<rt::MovieClip>(oBG->getChildByName("oDinding" + num(stage)));
        auto floor = std::dynamic_pointer_cast<rt::MovieClip>(oBG->getChildByName("oLantai" + num(stage)));
        if (wall) wall->gotoAndStop(int(DataGame::num("equipWall", stage)));
        if (floor) floor->gotoAndStop(int(DataGame::num("equipFloor", stage)));
    }
    if (oClose) {
        const rt::Point p = DataGame::pointAt("posCloseShop", stage);
        oClose->setPosition(p.x, p.y);
        showSalonSign();
        // The closed side is a new picture: it too shows this salon's sign.
        oClose->addFrameScript(kSignClosedFrame, [this] { showSalonSign(); });
    }
}

void GameStep3::showSalonSign() {
    auto sign = std::dynamic_pointer_cast<rt::MovieClip>(oClose->getChildByName("oSign"));
    if (sign) sign->gotoAndStop(stage);
}

void GameStep3::showClock() {
    if (tTime) tTime->setText(ui::Global::convertToMinuteSeconds(counterTime / 20));
}

}  // namespace day
