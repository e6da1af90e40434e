#pragma once
// The player's options as the game uses them: each setter applies its
// option at once and keeps it in the settings file. The sound levels go
// through the music and effects registries, so the sounds' own volumes stay
// the relative levels; the mute button's choice is kept across runs when
// the player asks for it.
//
// Hooks read by parts of the game that own the mechanism:
//   PlayerOptions::reducedMotion()   the day's visual-only motion and effects
//                                    stay still while it is set (never the
//                                    game's logic or timings)
//   PlayerOptions::hudScale()        1 or 1.25, the salon day's HUD, which
//                                    setHudHook(f) shows at once
//   PlayerOptions::setWindowHook(f)  the desktop loop: f(fullscreen,
//                                    stretchToFit) applies a changed window
//                                    option; the loop tells windowChanged()
//                                    when the player toggles full screen
//                                    by key
#include <functional>
#include <string>

#include "platform/PlayerSettings.h"

namespace ui {

class PlayerOptions {
public:
    static const platform::PlayerSettings& current();

    // At start, once the services are installed: the sound levels and, when
    // remembered, the mute.
    static void applyAtStart();

    static void setMusicVolume(int percent);
    static void setEffectsVolume(int percent);
    static void setRememberMute(bool on);
    static void setReducedMotion(bool on);
    static void setHudScale(int percent);
    static void setFullScreen(bool on);
    static void setKeepProportions(bool on);
    // The mute button changed SoundGame::isMuted.
    static void muteChanged();

    // Why the last change could not be kept for the next start ("" when it
    // was): the options window says so.
    static const std::string& notKept();

    static bool reducedMotion() { return current().reducedMotion; }
    static double hudScale() { return current().hudScale / 100.0; }

    // The day's HUD: shown at once at a new scale (day::HudScale).
    static void setHudHook(std::function<void(double scale)> hook);

    using WindowHook = std::function<void(bool fullscreen, bool stretchToFit)>;
    static void setWindowHook(WindowHook hook);
    static void windowChanged(bool fullscreen, bool stretchToFit);

private:
    static platform::PlayerSettings& settings();
    static void store(std::initializer_list<const char*> keys);
};

}  // namespace ui
