#include "ui/UiClasses.h"

#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "shell/DayScreen.h"
#include "ui/BitmapButton.h"
#include "ui/BmpButton.h"
#include "ui/ClickRouting.h"
#include "ui/OptionsWindow.h"
#include "ui/SoundButton.h"

namespace ui {

namespace {

// The running day screen's pause window plays its closing; on its last frame
// it calls the day's onContinue itself.
void resumeGame(rt::MovieClip&) {
    shell::DayScreen* day = shell::DayScreen::current();
    if (!day) return;
    if (rt::MovieClip* pause = day->pauseScreen()) pause->gotoAndPlay(8);
}

}  // namespace

void registerUiClasses() {
    rt::Library::registerClass<SoundButton>("SoundButton");
    rt::Library::registerClass<BitmapButton>("BitmapButton");
    rt::Library::registerClass<BmpButton>("BmpButton");
    ClickRouting::add("bResumeGame", resumeGame);
    OptionsWindow::registerClass();
}

}  // namespace ui
