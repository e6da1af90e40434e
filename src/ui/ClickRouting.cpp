#include "ui/ClickRouting.h"

#include "data/DataGame.h"
#include "day/GameStep3.h"
#include "map/Task.h"
#include "ui/Global.h"
#include "ui/MobileMain.h"
#include "ui/SoundGame.h"
#include "runtime/MovieClip.h"
#include "shell/DayScreen.h"
#include "shell/Main.h"

namespace ui {

namespace {

void clickSound() { SoundGame::playSFX("SOUNDCLICK", data::DataGame::CLICKSOUND, data::DataGame::CLICKVOL); }

// The running day screen's pause window plays its closing; on its last frame
// it calls the day's onContinue itself.
void resumeGame(rt::MovieClip&) {
    shell::DayScreen* day = shell::DayScreen::running();
    if (!day) return;
    if (rt::MovieClip* pause = day->pauseScreen()) pause->gotoAndPlay(8);
}

void continueBoxCustomer(rt::MovieClip&) {
    if (day::GameStep3* day = day::GameStep3::GetInstance()) day->continueBoxCustomer();
}

// A choice box's pick button takes no second tap: the pick runs once.
void chooseStyle(rt::MovieClip& button) {
    Global::setMouseEnabled(&button, false);
    if (day::GameStep3* day = day::GameStep3::GetInstance()) day->pilihModelRambut();
}

void chooseNails(rt::MovieClip& button) {
    Global::setMouseEnabled(&button, false);
    if (day::GameStep3* day = day::GameStep3::GetInstance()) day->pilihManicure();
}

// The salon day's result windows, pause window and leave-day warning.
template <typename F>
void onSalonDay(F f) {
    if (day::GameStep3* day = day::GameStep3::GetInstance()) f(*day);
}

void tryAgain(rt::MovieClip&) {
    onSalonDay([](day::GameStep3& d) { d.tryAgain(); });
}
void continueDay(rt::MovieClip& button) {
    onSalonDay([&button](day::GameStep3& d) { d.continueToMap(&button); });
}
void backToMap(rt::MovieClip&) {
    onSalonDay([](day::GameStep3& d) { d.addPopUpWarning(); });
}
void yesWarning(rt::MovieClip&) {
    onSalonDay([](day::GameStep3& d) { d.leaveDay(); });
}
void noWarning(rt::MovieClip&) {
    onSalonDay([](day::GameStep3& d) { d.removePopUpWarning(); });
}
void shareOne(rt::MovieClip&) {
    onSalonDay([](day::GameStep3& d) { d.shareDay(1); });
}
void shareTwo(rt::MovieClip&) {
    onSalonDay([](day::GameStep3& d) { d.shareDay(2); });
}

// The day map's salon-completion notice.
template <typename F>
void onMap(F f) {
    if (daymap::Task* map = daymap::Task::GetInstance()) f(*map);
}
void nextStage(rt::MovieClip&) {
    onMap([](daymap::Task& m) {
        m.nextSTagePopUp();
        m.closeNotice();
    });
}
void closeNotice(rt::MovieClip&) {
    onMap([](daymap::Task& m) { m.closeNotice(); });
}
void shareTen(rt::MovieClip&) {
    onMap([](daymap::Task& m) { m.shareStage(); });
}

// The main menu: the home banner goes before the click sounds.
void playFromMenu(rt::MovieClip&) {
    MobileMain::removeBannerHomepage();
    clickSound();
    if (shell::Main* main = shell::Main::GetInstance()) main->changeWindowFromTo("MainMenu", "Task");
}
void moreGames(rt::MovieClip&) { Global::moreGames(); }

}  // namespace

// Rows arrive with the screens their actions call into.
const std::map<std::string, ClickRouting::Row>& ClickRouting::table() {
    static const std::map<std::string, Row> rows = {
        {"bResumeGame", {true, resumeGame}},
        {"oContCust", {true, continueBoxCustomer}},
        {"oChoose", {true, chooseStyle}},
        {"oChooseCut", {true, chooseStyle}},
        {"oPaint", {true, chooseNails}},
        {"bTryAgain", {true, tryAgain}},
        {"bContinue", {true, continueDay}},
        {"bBacktoMap", {true, backToMap}},
        {"bYesWarning", {true, yesWarning}},
        {"bNoWarning", {true, noWarning}},
        {"bShareOne", {true, shareOne}},
        {"bShareTwo", {true, shareTwo}},
        {"bPlay", {false, playFromMenu}},
        {"bMoreGames", {true, moreGames}},
        {"bNextStage", {true, nextStage}},
        {"bPlayAgTask", {true, closeNotice}},
        {"bShareTen", {true, shareTen}},
    };
    return rows;
}

std::map<std::string, ClickRouting::Row>& ClickRouting::added() {
    static std::map<std::string, Row> rows;
    return rows;
}

void ClickRouting::add(const std::string& key, bool clickFirst, Action action) {
    added()[key] = Row{clickFirst, std::move(action)};
}

bool ClickRouting::has(const std::string& key) { return table().count(key) != 0 || added().count(key) != 0; }

bool ClickRouting::route(const std::string& key, rt::MovieClip& button) {
    auto it = table().find(key);
    if (it == table().end()) {
        it = added().find(key);
        if (it == added().end()) return false;
    }
    if (it->second.clickFirst) clickSound();
    it->second.action(button);
    return true;
}

}  // namespace ui
