/*
 * Changes the player's options, which live in the platform services and not here. A setter writes
 * the new value, applies it to the sounds, the glides or a hook, and only then stores it, so a
 * change that cannot be written still holds for this run. The window and HUD hooks are empty until
 * their owners set them, and setters pass over an empty hook.
 */
#include "ui/PlayerOptions.h"

#include <algorithm>
#include <cstdio>

#include "platform/Services.h"
#include "runtime/DisplayObject.h"
#include "ui/SoundGame.h"

namespace ui {

namespace {
PlayerOptions::WindowHook& windowHook() {
    static PlayerOptions::WindowHook hook;
    return hook;
}
std::function<void(double)>& hudHook() {
    static std::function<void(double)> hook;
    return hook;
}
std::string& notKeptText() {
    static std::string text;
    return text;
}
// Turns percent into a factor, 70 into 0.7. Both levels are set even when one changed.
void applyLevels(const platform::PlayerSettings& s) {
    SoundGame::BGM.setLevel(s.musicVolume / 100.0);
    SoundGame::SFX.setLevel(s.effectsVolume / 100.0);
}
}  // namespace

platform::PlayerSettings& PlayerOptions::settings() {
    // Without services (a unit test of a screen) the options are the defaults.
    static platform::PlayerSettings fallback;
    return platform::Services::installed() ? platform::Services::get().player : fallback;
}

const platform::PlayerSettings& PlayerOptions::current() { return settings(); }

const std::string& PlayerOptions::notKept() { return notKeptText(); }

// The callers name just the keys they changed. A success clears the text of an earlier failure;
// without services nothing is written and the text is left alone.
void PlayerOptions::store(std::initializer_list<const char*> keys) {
    if (!platform::Services::installed()) return;
    std::string error;
    if (settings().store(platform::Services::get().settingsDir, error, keys)) {
        notKeptText().clear();
        return;
    }
    std::fprintf(stderr, "options: not kept for the next start: %s\n", error.c_str());
    notKeptText() = "This change is used now but cannot be kept for the next start: " + error + ".";
}

void PlayerOptions::applyAtStart() {
    const auto& s = current();
    applyLevels(s);
    rt::DisplayObject::setGlidesEnabled(!s.reducedMotion);
    // Needs both the wish to remember and a remembered mute, and leaves a game that is already
    // muted as it is.
    if (s.rememberMute && s.muted && !SoundGame::isMuted) {
        SoundGame::isMuted = true;
        SoundGame::muteSound();
    }
}

void PlayerOptions::setMusicVolume(int percent) {
    settings().musicVolume = std::clamp(percent, 0, 100);
    applyLevels(current());
    store({"musicVolume"});
}

void PlayerOptions::setEffectsVolume(int percent) {
    settings().effectsVolume = std::clamp(percent, 0, 100);
    applyLevels(current());
    store({"effectsVolume"});
}

void PlayerOptions::setRememberMute(bool on) {
    settings().rememberMute = on;
    // Turning this on takes over the mute as it is now; turning it off clears the remembered one.
    // Both values change, so both keys are stored.
    settings().muted = on && SoundGame::isMuted;
    store({"rememberMute", "muted"});
}

void PlayerOptions::muteChanged() {
    if (!current().rememberMute) return;
    settings().muted = SoundGame::isMuted;
    store({"muted"});
}

void PlayerOptions::setReducedMotion(bool on) {
    settings().reducedMotion = on;
    rt::DisplayObject::setGlidesEnabled(!on);
    store({"reducedMotion"});
}

void PlayerOptions::setHudScale(int percent) {
    // Only two scales exist: 124 becomes 100, and 130 becomes 125.
    settings().hudScale = percent >= 125 ? 125 : 100;
    if (hudHook()) hudHook()(hudScale());
    store({"hudScale"});
}

void PlayerOptions::setFullScreen(bool on) {
    settings().fullscreen = on;
    // The hook is given both window options, so it can apply them together whichever one changed.
    if (windowHook()) windowHook()(current().fullscreen, current().stretchToFit);
    store({"fullscreen"});
}

void PlayerOptions::setKeepProportions(bool on) {
    settings().stretchToFit = !on;
    if (windowHook()) windowHook()(current().fullscreen, current().stretchToFit);
    store({"stretchToFit"});
}

void PlayerOptions::setHudHook(std::function<void(double)> hook) { hudHook() = std::move(hook); }

void PlayerOptions::setWindowHook(WindowHook hook) { windowHook() = std::move(hook); }

// Takes over what the desktop loop reports. The hook is not called, as the window already stands
// this way.
void PlayerOptions::windowChanged(bool fullscreen, bool stretchToFit) {
    settings().fullscreen = fullscreen;
    settings().stretchToFit = stretchToFit;
}

}  // namespace ui
