#include "frontend/ClickRouting.h"

#include "data/DataGame.h"
#include "day/GameStep3.h"
#include "frontend/Global.h"
#include "frontend/SoundGame.h"
#include "runtime/MovieClip.h"
#include "shell/DayScreen.h"

namespace frontend {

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

}  // namespace

// Rows arrive with the screens their actions call into.
const std::map<std::string, ClickRouting::Row>& ClickRouting::table() {
    static const std::map<std::string, Row> rows = {
        {"bResumeGame", {true, resumeGame}},
        {"oContCust", {true, continueBoxCustomer}},
        {"oChoose", {true, chooseStyle}},
        {"oChooseCut", {true, chooseStyle}},
        {"oPaint", {true, chooseNails}},
    };
    return rows;
}

bool ClickRouting::has(const std::string& key) { return table().count(key) != 0; }

bool ClickRouting::route(const std::string& key, rt::MovieClip& button) {
    auto it = table().find(key);
    if (it == table().end()) return false;
    if (it->second.clickFirst) clickSound();
    it->second.action(button);
    return true;
}

}  // namespace frontend
