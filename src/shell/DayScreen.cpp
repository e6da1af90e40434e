#include "shell/DayScreen.h"

#include "data/DataGame.h"

namespace shell {

namespace {
DayScreen* salonDay = nullptr;
DayScreen* tutorialDay = nullptr;
DayScreen* currentDay = nullptr;
}  // namespace

DayScreen* DayScreen::current() { return currentDay; }
void DayScreen::setCurrent(DayScreen* day) { currentDay = day; }

DayScreen* DayScreen::running() { return data::DataGame::WINTUTOR ? tutorialDay : salonDay; }

// Each day screen registers itself while it lives and clears the entry when
// it goes, so a late caller finds none rather than a freed screen.
void DayScreen::setSalonDay(DayScreen* day) { salonDay = day; }
void DayScreen::setTutorialDay(DayScreen* day) { tutorialDay = day; }

}  // namespace shell
