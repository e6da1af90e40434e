#include "shell/DayScreen.h"

namespace shell {

namespace {
DayScreen* currentDay = nullptr;
}  // namespace

// Each day screen registers itself while it lives and clears the entry when
// it goes, so a late caller finds none rather than a freed screen.
DayScreen* DayScreen::current() { return currentDay; }
void DayScreen::setCurrent(DayScreen* day) { currentDay = day; }

}  // namespace shell
