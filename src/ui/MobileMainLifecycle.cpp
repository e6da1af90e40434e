// The device lifecycle: in the background the game pauses and falls silent,
// and comes back as it was (a player's own mute stays); the Back key opens
// the exit confirmation over whatever shows, and closes it again.
#include <algorithm>

#include "ui/MobileMain.h"
#include "ui/SoundGame.h"
#include "platform/Services.h"
#include "runtime/Event.h"
#include "runtime/Stage.h"
#include "shell/Main.h"

namespace ui {

namespace {

bool confirmationShown(const shell::Main& main) { return main.windowOf("Confirmation") != nullptr; }

// The root the game went to the background on, until it comes back. Notices
// come in any order (a focus loss and a minimise both deactivate; a stray
// activate arrives with no deactivate before it): only the first going away
// remembers the state, and only the coming back after it restores it.
const shell::Main* away = nullptr;

// Going away: the state to come back to is the one before the first notice.
void goAway(shell::Main& main) {
    if (away == &main) {
        // A fade begun while away (a button pressed in the background) is
        // what to come back to.
        if (main.state != shell::Main::STATE_PAUSED && !confirmationShown(main)) main.tempstate = main.state;
    } else {
        away = &main;
        if (!confirmationShown(main)) main.tempstate = main.state;
    }
    main.state = shell::Main::STATE_PAUSED;
}

}  // namespace

void MobileMain::forgetBackground() { away = nullptr; }

bool MobileMain::inBackground() {
    shell::Main* main = shell::Main::GetInstance();
    return main && away == main;
}

void MobileMain::installLifecycle(rt::Stage& stage) {
    forgetBackground();
    if (platform::Services::installed()) {
        // The application keeps the screen awake and the system's Back off
        // from the start; the game listens to the notices.
        platform::Device& device = *platform::Services::get().device;
        device.addEventListener(platform::Device::ACTIVATE, [](rt::Event&) { onActivate(); });
        device.addEventListener(platform::Device::DEACTIVATE, [](rt::Event&) { onDeactivate(); });
        device.addEventListener(platform::Device::EXITING, [](rt::Event&) { onExiting(); });
    }
    stage.addEventListener(rt::KeyboardEvent::KEY_DOWN, [](rt::Event& e) {
        auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
        if (key && key->key == "back") onBack();
    });
}

void MobileMain::onActivate() {
    shell::Main* main = shell::Main::GetInstance();
    // Coming back without having gone away changes nothing.
    if (!main || away != main) return;
    away = nullptr;
    // Behind the confirmation the game stays paused and silent: its closing
    // restores the state and the sound.
    if (confirmationShown(*main)) return;
    // A fade started while away goes on.
    if (main->state == shell::Main::STATE_PAUSED) main->state = main->tempstate;
    if (!SoundGame::isMuted) SoundGame::unmuteSound();
}

void MobileMain::onDeactivate() {
    shell::Main* main = shell::Main::GetInstance();
    if (!main) return;
    goAway(*main);
    if (!SoundGame::isMuted) SoundGame::muteSound();
}

void MobileMain::onExiting() {
    // Whatever comes after it (an activate on a system that did not end
    // the game after all) finds the state from before it.
    if (shell::Main* main = shell::Main::GetInstance()) goAway(*main);
    SoundGame::muteSound();
}

void MobileMain::onBack() {
    shell::Main* main = shell::Main::GetInstance();
    if (!main) return;
    const bool fading = main->state == shell::Main::STATE_FADEIN || main->state == shell::Main::STATE_FADEOUT;
    const bool shown = confirmationShown(*main);
    if (!fading && !shown) {
        if (!SoundGame::isMuted) SoundGame::muteSound();
        // In the background the state to return to is already kept.
        if (away != main) main->tempstate = main->state;
        main->state = shell::Main::STATE_PAUSED;
        // Above the current screen and the fade's cover.
        main->ShowWindow("Confirmation", main->numChildren());
    } else if (main->state == shell::Main::STATE_PAUSED && shown) {
        if (!SoundGame::isMuted) SoundGame::unmuteSound();
        main->state = main->tempstate;
        main->KillWindow("Confirmation");
    }
}

void MobileMain::quitGame() {
    onExiting();
    if (platform::Services::installed()) platform::Services::get().device->quit();
}

}  // namespace ui
