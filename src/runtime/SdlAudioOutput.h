#pragma once
// The audio device, fed by queueing: the mixer pushes stereo float blocks
// from the main loop, so nothing runs on SDL's audio thread but its own
// copying out of the queue.
#include <cstdint>
#include <string>

namespace rt {

class SdlAudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() { close(); }
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default device for stereo float at rate; false with the reason.
    bool open(int rate, std::string& error);
    void close();
    bool isOpen() const { return device_ != 0; }

    std::int64_t queuedFrames() const;
    void queue(const float* interleavedStereo, std::int64_t frames);
    // Drops what is queued but not yet played and says how many frames that was.
    std::int64_t takeBack();

private:
    std::uint32_t device_ = 0;
};

}  // namespace rt
