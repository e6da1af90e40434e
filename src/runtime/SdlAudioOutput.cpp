#include "runtime/SdlAudioOutput.h"

#include <SDL.h>

#include "runtime/QuietStderr.h"

namespace rt {

namespace {
// One frame is a left and a right float, 8 bytes, so 4096 queued bytes are 512 frames.
constexpr std::int64_t kFrameBytes = 2 * sizeof(float);
}

bool SdlAudioOutput::open(int rate, std::string& error) {
    close();
    // The sound libraries SDL tries in turn print their own failures (ALSA
    // eight lines without a card); the caller reports the outcome in one.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 12 ms: the queue ahead of it sets the latency
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::int64_t SdlAudioOutput::queuedFrames() const {
    return device_ ? static_cast<std::int64_t>(SDL_GetQueuedAudioSize(device_)) / kFrameBytes : 0;
}

std::int64_t SdlAudioOutput::takeBack() {
    if (!device_) return 0;
    // Locked so that the device takes nothing between the count and the clear.
    SDL_LockAudioDevice(device_);
    std::int64_t frames = static_cast<std::int64_t>(SDL_GetQueuedAudioSize(device_)) / kFrameBytes;
    SDL_ClearQueuedAudio(device_);
    SDL_UnlockAudioDevice(device_);
    return frames;
}

void SdlAudioOutput::queue(const float* s, std::int64_t frames) {
    if (device_ && frames > 0) SDL_QueueAudio(device_, s, static_cast<Uint32>(frames * kFrameBytes));
}

}  // namespace rt
