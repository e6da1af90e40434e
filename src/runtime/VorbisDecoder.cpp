/*
 * Wraps one stb_vorbis handle that decodes straight from the shared file bytes. open turns the
 * decoder's failures into readable reasons and hands out only streams with a rate and a length;
 * read and seek then work on the handle's single read position, so each playback needs a decoder
 * of its own.
 */
#include "runtime/VorbisDecoder.h"

#include <algorithm>
#include <climits>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include SALON_STB_VORBIS_H

namespace rt {

namespace {
std::string describe(int code) {
    switch (code) {
        case VORBIS_outofmem: return "not enough memory to decode it";
        case VORBIS_feature_not_supported: return "an old Vorbis encoding (floor 0) the game does not decode";
        case VORBIS_too_many_channels: return "too many channels";
        case VORBIS_unexpected_eof: return "the file ends too soon (cut short?)";
        case VORBIS_ogg_skeleton_not_supported: return "an Ogg Skeleton stream, not plain Vorbis";
        case VORBIS_missing_capture_pattern:
        case VORBIS_invalid_first_page:
        case VORBIS_bad_packet_type: return "not an Ogg Vorbis stream";
        default: return "damaged Ogg Vorbis data (decoder error " + std::to_string(code) + ")";
    }
}
}  // namespace

// Tells only the container: Ogg files with another codec pass too, and open decides about those.
bool VorbisDecoder::isOgg(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(FileBytes bytes, std::string& error) {
    // The decoder takes the length as an int. bytes must not be null.
    if (bytes->size() > static_cast<std::size_t>(INT_MAX)) {
        error = "too large for the decoder";
        return nullptr;
    }
    int code = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(bytes->data(), static_cast<int>(bytes->size()), &code, nullptr);
    if (!vorbis) {
        error = describe(code);
        return nullptr;
    }
    // The decoder owns the handle from here, so the early return below closes it too. Moving the
    // shared pointer leaves the data where the handle reads it.
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(std::move(bytes), vorbis));
    if (decoder->rate_ <= 0 || decoder->frames_ <= 0) {
        error = "an Ogg Vorbis stream without samples";
        return nullptr;
    }
    return decoder;
}

VorbisDecoder::VorbisDecoder(FileBytes bytes, stb_vorbis* vorbis) : bytes_(std::move(bytes)), vorbis_(vorbis) {
    stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    rate_ = static_cast<int>(info.sample_rate);
    channels_ = info.channels >= 2 ? 2 : 1;
    // Counted per channel, so one frame is one sample of each channel.
    frames_ = stb_vorbis_stream_length_in_samples(vorbis_);
}

VorbisDecoder::~VorbisDecoder() { stb_vorbis_close(vorbis_); }

std::int64_t VorbisDecoder::read(float* out, std::int64_t frames) {
    std::int64_t done = 0;
    while (done < frames) {
        // Keeps the float count within an int: in stereo at most 536870911 frames, 1073741822
        // floats, are asked for at once.
        const auto want = static_cast<int>(std::min<std::int64_t>(frames - done, INT_MAX / 2 / channels_));
        // The length goes in as floats but the result comes back as frames, hence the scaling of
        // out.
        const int got = stb_vorbis_get_samples_float_interleaved(vorbis_, channels_, out + done * channels_,
                                                                 want * channels_);
        if (got <= 0) break;
        done += got;
    }
    return done;
}

bool VorbisDecoder::seek(std::int64_t frame) {
    // The end itself is refused: of 1000 frames, 999 is the last that can be sought.
    if (frame < 0 || frame >= frames_) return false;
    return stb_vorbis_seek(vorbis_, static_cast<unsigned int>(frame)) != 0;
}

}  // namespace rt
