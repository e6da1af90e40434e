#pragma once
// The mute button: frame 1 while sound is on, frame 2 while the player has
// muted the game. A click turns the mute over.
#include "runtime/MovieClip.h"

namespace ui {

class SoundButton : public rt::MovieClip {
public:
    SoundButton();
    std::string className() const override { return "SoundButton"; }

    static constexpr int kSoundOn = 1;
    static constexpr int kMuted = 2;

private:
    void onClick(rt::MouseEvent& e);
    void showState();
};

}  // namespace ui
