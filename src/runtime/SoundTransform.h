#pragma once
// Loudness and balance of one playback: volume 1 is the sound as recorded
// (values above 1 are allowed and limited by the mixer), pan -1 is full left,
// 0 centre, 1 full right.
namespace rt {

struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;

    // Gains of the left and right output: panning only ever turns the far
    // side down, so a centred sound keeps its full volume on both sides.
    double leftGain() const;
    double rightGain() const;
};

}  // namespace rt
