#pragma once
// One playback of a Sound, made by SoundMixer::play. Its position moves once
// per tick (phase 0), so every reader in a tick sees the same value; when the
// last repeat has been heard it dispatches "soundComplete" once, in phase 0.
// A stopped channel dispatches nothing and keeps the position it had.
#include <cstdint>
#include <memory>

#include "runtime/EventDispatcher.h"
#include "runtime/SoundTransform.h"

namespace rt {

class Sound;
class SoundStream;

class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(std::shared_ptr<const Sound> sound, double startMs, int loops, SoundTransform transform,
                 std::int64_t startsAt);
    ~SoundChannel() override;

    // Position within the sound in ms: from the start position up to the end,
    // and back to the start position on each repeat; the sound's length once
    // it has completed.
    double position() const;
    void stop();
    bool isPlaying() const { return state_ == State::Playing; }

    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& t) { transform_ = t; }

    const std::shared_ptr<const Sound>& sound() const { return sound_; }
    int loops() const { return loops_; }

private:
    friend class SoundMixer;
    enum class State { Playing, Stopped, Complete };

    // Mixer side: the absolute output frame at which it ends, the heard frame
    // count, and adding its stretch of [from, from + frames) into out.
    std::int64_t endsAt() const { return startsAt_ + totalFrames_; }
    void hear(std::int64_t now);
    void complete();
    void mixInto(float* out, std::int64_t from, std::int64_t frames, bool commit);
    // Adds `count` frames of samples (times scale) at output frame k of the block.
    template <class Sample>
    void mixRun(const Sample* in, float scale, float* out, std::int64_t k, std::int64_t count, double dl, double dr);

    std::shared_ptr<const Sound> sound_;
    std::int64_t startFrame_;   // first frame of each repeat
    std::int64_t repeatFrames_; // frames from the start position to the end
    int loops_;
    std::int64_t totalFrames_;
    std::int64_t startsAt_;     // mixer frame of the first sample
    std::int64_t heard_ = 0;    // frames heard as of the last tick
    SoundTransform transform_;
    std::unique_ptr<SoundStream> stream_;  // a streamed sound's reader, opened as it is first mixed
    bool streamFailed_ = false;
    bool saidBroken_ = false;
    double appliedLeft_, appliedRight_;  // gains at the end of the last block, to ramp changes
    State state_ = State::Playing;
};

}  // namespace rt
