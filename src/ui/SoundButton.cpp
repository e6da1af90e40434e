/*
 * Turns a click into a change of the shared SoundGame::isMuted flag and of both sound registries,
 * then picks the frame from that flag, so the button keeps no state of its own.
 */
#include "ui/SoundButton.h"

#include "data/DataGame.h"
#include "ui/PlayerOptions.h"
#include "ui/SoundGame.h"

namespace ui {

SoundButton::SoundButton() {
    buttonMode = true;
    setMouseChildren(false);
    showState();
    addEventListener(rt::MouseEvent::CLICK, this, &SoundButton::onClick);
}

void SoundButton::showState() { gotoAndStop(SoundGame::isMuted ? kMuted : kSoundOn); }

void SoundButton::onClick(rt::MouseEvent&) {
    // Every button press sounds the click first; while muted it plays silent.
    SoundGame::playSFX("SOUNDCLICK", data::DataGame::CLICKSOUND, data::DataGame::CLICKVOL);
    if (SoundGame::isMuted)
        SoundGame::unmuteSound();
    else
        SoundGame::muteSound();
    // Flipped only after the branch above has read the old value; showState below reads the new
    // one.
    SoundGame::isMuted = !SoundGame::isMuted;
    PlayerOptions::muteChanged();
    showState();
}

}  // namespace ui
