// The salon day's constructor: lays the salon out from the saved record and
// the day's tables, and opens the day.
#include <algorithm>
#include <string>

#include "actors/Clerk.h"
#include "actors/ClerkCashier.h"
#include "actors/Station.h"
#include "data/Actions.h"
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

// Lays out one salon day and puts it on the stage. The constructor fixes the salon and level, then
// finds the drawing's named children and keeps the main ones in layout_, and later steps read
// those pointers and skip a part that was not found. Stations, check marks, employees, the owner
// and the cashier desk are gathered in arrSetChildIdx_ before one sort sets their drawing order.
// The arrivals clock is opened before its text is written. The screen registers itself as the
// current day screen early on, and the destructor gives that place up only if it still holds it.
std::string twoDigits(int n) { return n < 10 ? "0" + num(n) : num(n); }

}  // namespace

// Gives null when no day screen is current or the current one is of another class, so callers test
// the result, as the share callback does.
GameStep3* GameStep3::GetInstance() { return dynamic_cast<GameStep3*>(shell::DayScreen::current()); }

// Marks also lose their mouse input, so a number shown over a station cannot take the tap meant
// for the customer there. onClickCustomer later makes a mark visible again but leaves its input
// off.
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

// What every salon day, the tutorial's too, sets up first: no sound left
// from a day before, the look bags, the drawing's parts and their wiring.
void GameStep3::setUpScreen() {
    forgetPausedSounds();
    prepareBags();
    // Has to come before the fonts, the pause button and the cashier: until it has run, the
    // layout_ pointers are empty and the null tests would silently skip that work.
    findParts();
    setFonts();
    if (layout_.oCoin) ui::Global::setMouseEnabled(layout_.oCoin.get(), false);
    connectPause();
    standFiguresWhilePaused();
    setUpCashier();
    hideCheckMarks();
}

GameStep3::GameStep3() {
    // Copied before anything else because the bags, tables and frame labels below are all chosen
    // by these two. The end of the day uses the copies too, so it still means the day played if
    // the record has moved on.
    stage_ = DataGame::stageNow;
    level_ = DataGame::levelNow;
    // Every creation asks for the interlevel advertisement first.
    ui::MobileMain::showInterstitial("ZelvoraFullscreenInterlevel");
    becomeInstance();
    AddDispatcher();
    ui::SoundGame::playBGM("BGMUSIC", DataGame::BGM, DataGame::BGMVOL);
    // These counts are shared by all days. The win and lose windows clear them, but leaveDay does
    // not, so an abandoned day's counts would otherwise carry over into this one.
    DataGame::served = 0;
    DataGame::lost = 0;
    DataGame::computeExpertGoals(stage_);
    setUpScreen();
    if (stage_ == 2 && layout_.oRest) layout_.oRest->setX(496);
    // The staff-room sign only shows the rest; its drawing (the sleepy z's
    // rising while someone rests) must never take a drag meant for a
    // customer on the waiting chairs above it.
    if (layout_.oRest) ui::Global::setMouseEnabled(layout_.oRest.get(), false);
    // Without a hired cashier the player takes the payments at the desk.
    if (layout_.oKasir) layout_.oKasir->setMouseEnabled(!DataGame::flag("clerk", 4));
    layStations();
    layEmployees();
    setUpEmployees();
    setTexts();
    HudScale::apply(*this, ui::PlayerOptions::hudScale());
    createStartOverlay();
    // The clock runs in ticks, 20 to the second: a day of 90 seconds opens with 1800. It must be
    // open before showClock reads it.
    arrivals_.open(DataGame::arrivalFrames(stage_), DataGame::day(stage_, level_).seconds * 20);
    showClock();
    if (layout_.oChar) layout_.oChar->gotoAndPlay("place" + num(stage_));
    if (layout_.oRest) layout_.oRest->gotoAndStop("stg " + num(stage_) + " rest idle");
    for (const auto& part : {layout_.oChar, layout_.oKasir, clip("oCheck11")})
        if (part) arrSetChildIdx_.push_back(part);
    sortChildIndex();
    // Raised after the sort, so that the start overlay ends up above the figures just ordered.
    putOnTop(layout_.oStart);
    openDay();
    layChairsAndDecor();
}

GameStep3::~GameStep3() {
    // A newer day screen may already have taken the place.
    if (shell::DayScreen::current() != this) return;
    shell::DayScreen::setCurrent(nullptr);
}

// The number under which the stored best and grade of this salon and level are looked up for the
// win window.
int GameStep3::overallDay() const { return DataGame::overallDay(stage_, level_); }

// Null both when the child is missing and when it is not a MovieClip, so every use needs a test.
std::shared_ptr<rt::MovieClip> GameStep3::clip(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(name));
}

std::shared_ptr<rt::TextField> GameStep3::textField(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::TextField>(getChildByName(name));
}

void GameStep3::findParts() {
    layout_.oBG = clip("oBG");
    layout_.oKasir = clip("oKasir");
    layout_.oChar = clip("oChar");
    // The resting place comes from the drawing itself, not from a table.
    if (layout_.oChar) ownerRest_ = {layout_.oChar->x(), layout_.oChar->y()};
    layout_.oClose = clip("oClose");
    layout_.oRest = clip("oRest");
    layout_.oCoin = clip("oCoin");
    layout_.oGoalText = clip("oGoalText");
    layout_.bPause = clip("bPause");
    layout_.tDay = textField("tDay");
    layout_.tTime = textField("tTime");
    layout_.tGoal = textField("tGoal");
    layout_.tMoney = textField("tMoney");
}

void GameStep3::prepareBags() {
    // The bags are refilled from the tables and the mix emptied first, so a day without boys keeps
    // an empty mix.
    arrAcakUrutanCust_ = DataGame::lookBag(stage_, level_);
    arrAcakUrutanCustCowok_.clear();
    arrivals_.setMix({});
    // Boys come on the days their bag holds any.
    if (!DataGame::lookBag(stage_, level_, true).empty()) {
        arrAcakUrutanCustCowok_ = DataGame::lookBag(stage_, level_, true);
        // The mix is one bag after the other: 5 looks and 3 boys' looks give 8 entries, and a look
        // found in both counts twice.
        std::vector<int> looks = arrAcakUrutanCust_;
        looks.insert(looks.end(), arrAcakUrutanCustCowok_.begin(), arrAcakUrutanCustCowok_.end());
        arrivals_.setMix(std::move(looks));
    }
}

void GameStep3::setFonts() {
    for (const auto& t : {layout_.tMoney, layout_.tTime, layout_.tGoal})
        if (t) t->setFont("fontCalibri");
    if (layout_.tDay) layout_.tDay->setFont("myFont");
    for (int i : {1, 2, 3, 4, 5, 6, 11}) {
        auto check = clip("oCheck" + num(i));
        auto order = check ? std::dynamic_pointer_cast<rt::TextField>(check->getChildByName("oUrutan")) : nullptr;
        if (order) order->setFont("myFont");
    }
}

void GameStep3::layStations() {
    for (int i = 1; i <= 10; ++i) {
        auto station = clip("oStation" + num(i));
        auto check = clip("oCheck" + num(i));
        if (!station) continue;
        // A station this salon does not have is hidden, parked off the salon and left out of the
        // sorted list; its mark is already hidden.
        if (i > StationsBoard::stationCount(stage_)) {
            station->setVisible(false);
            station->setPosition(-120, -120);
            continue;
        }
        station->setVisible(DataGame::flag("equip", i));
        // A plain clip uses a label joined from salon and level: salon 2 at level 3 gives
        // "stage23".
        if (auto* figure = dynamic_cast<actors::Station*>(station.get()))
            figure->show(stage_, data::Actions::stationLevel(i, stage_));
        else
            station->gotoAndStop("stage" + num(stage_) + num(data::Actions::stationLevel(i, stage_)));
        arrSetChildIdx_.push_back(station);
        if (check) arrSetChildIdx_.push_back(check);
        // Only salon 1 takes its spots from the table; elsewhere the drawing's positions stand. A
        // station at (100, 200) puts its mark at (164, 245).
        if (stage_ == 1) {
            const rt::Point p = DataGame::stationSpot(i);
            station->setPosition(p.x, p.y);
            if (check) check->setPosition(p.x + 64, p.y + 45);
        }
    }
}

void GameStep3::layEmployees() {
    arrPosClerk_ = DataGame::employeePlaces(stage_);
    for (int e = 1; e <= 4; ++e) {
        auto clerk = clip("oClerk" + num(e));
        if (!clerk) continue;
        arrSetChildIdx_.push_back(clerk);
        // Employee e uses entry e, so entry 0 is passed over, and a table too short gives a
        // default point instead of a read past its end.
        const rt::Point home = size_t(e) < arrPosClerk_.size() ? arrPosClerk_[size_t(e)] : rt::Point{};
        clerk->setPosition(home.x, home.y);
        // Salon 1 has no hair spa, so never its employee.
        const bool shown = DataGame::flag("clerk", e) && DataGame::employeeWorksIn(e, stage_);
        clerk->setVisible(shown);
        if (!shown) continue;
        if (auto balloon = clerk->getChildByName("oBalon")) balloon->setVisible(false);
        // This text is used twice: compared to tell an upgraded employee, and, for a clip of
        // neither class, joined with the salon number into a label such as "placeIM2".
        const std::string place = DataGame::text("upClerk", e);
        const bool upgraded = place == "placeIM";
        if (auto* figure = dynamic_cast<actors::Clerk*>(clerk.get())) figure->show(stage_, upgraded);
        else if (auto* cashier = dynamic_cast<actors::ClerkCashier*>(clerk.get())) cashier->show(stage_, upgraded);
        else clerk->gotoAndPlay(place + num(stage_));
    }
}

void GameStep3::setTexts() {
    // Level 7 reads "07", level 12 stays "12".
    if (layout_.tDay) layout_.tDay->setText(twoDigits(level_));
    if (layout_.tGoal) layout_.tGoal->setText(num(DataGame::day(stage_, level_).goal));
}

void GameStep3::layChairsAndDecor() {
    const rt::Point shift = DataGame::chairOffset(stage_);
    for (int c = 0; c <= 3; ++c) {
        auto chair = clip("oKursi" + num(c));
        if (!chair) continue;
        chair->setVisible(DataGame::flag("equipKursi", c));
        chair->gotoAndStop(stage_);
        // The shift is added to where the chair already is, so running this twice on one screen
        // would move the chairs twice.
        chair->setPosition(chair->x() + shift.x, chair->y() + shift.y);
    }
    if (layout_.oKasir) layout_.oKasir->gotoAndStop(stage_);
    if (layout_.oBG) {
        layout_.oBG->gotoAndStop(stage_);
        // Wall and floor are looked up by the salon's number after the backdrop has gone to that
        // salon's frame.
        auto wall = std::dynamic_pointer_cast<rt::MovieClip>(layout_.oBG->getChildByName("oDinding" + num(stage_)));
        auto floor = std::dynamic_pointer_cast<rt::MovieClip>(layout_.oBG->getChildByName("oLantai" + num(stage_)));
        if (wall) wall->gotoAndStop(int(DataGame::num("equipWall", stage_)));
        if (floor) floor->gotoAndStop(int(DataGame::num("equipFloor", stage_)));
    }
    if (layout_.oClose) {
        const rt::Point p = DataGame::closedSign(stage_);
        layout_.oClose->setPosition(p.x, p.y);
        showSalonSign();
        // The closed side is a new picture: it too shows this salon's sign.
        layout_.oClose->addFrameScript(kSignClosedFrame, [this] { showSalonSign(); });
    }
}

// Uses oClose without a test; both calls are made from inside the check for it. The sign is looked
// up afresh each time because the closed side has its own.
void GameStep3::showSalonSign() {
    auto sign = std::dynamic_pointer_cast<rt::MovieClip>(layout_.oClose->getChildByName("oSign"));
    if (sign) sign->gotoAndStop(stage_);
}

// Turns ticks back into seconds: 1800 is shown as 90 seconds.
void GameStep3::showClock() {
    if (layout_.tTime) layout_.tTime->setText(ui::Global::convertToMinuteSeconds(arrivals_.clock() / 20));
}

}  // namespace day
