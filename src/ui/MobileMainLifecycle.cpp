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

}  // namespace

void MobileMain::installLifecycle(rt::Stage& stage) {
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
    // Behind the confirmation the game stays paused.
    if (!main || confirmationShown(*main)) return;
    main->state = main->tempstate;
    if (!SoundGame::isMuted) SoundGame::unmuteSound();
}

void MobileMain::onDeactivate() {
    shell::Main* main = shell::Main::GetInstance();
    if (!main) return;
    if (!confirmationShown(*main)) main->tempstate = main->state;
    main->state = shell::Main::STATE_PAUSED;
    if (!SoundGame::isMuted) SoundGame::muteSound();
}

void MobileMain::onExiting() {
    if (shell::Main* main = shell::Main::GetInstance()) main->state = shell::Main::STATE_PAUSED;
    SoundGame::muteSound();
}

void MobileMain::onBack() {
    shell::Main* main = shell::Main::GetInstance();
    if (!main) return;
    const bool fading = main->state == shell::Main::STATE_FADEIN || main->state == shell::Main::STATE_FADEOUT;
    const bool shown = confirmationShown(*main);
    if (!fading && !shown) {
        if (!SoundGame::isMuted) SoundGame::muteSound();
        main->tempstate = main->state;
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
