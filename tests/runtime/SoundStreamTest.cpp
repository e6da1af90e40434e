#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessMixer.h"
#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"
#include "runtime/SoundMixer.h"
#include "runtime/SoundStream.h"
#include "runtime/Stage.h"
#include "runtime/VorbisDecoder.h"

namespace {

std::string shipped(const std::string& name) { return std::string(SALON_ASSET_DIR) + "/sounds/" + name + ".ogg"; }

rt::FileBytes bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
}

std::unique_ptr<rt::VorbisDecoder> decoderOf(const rt::FileBytes& bytes) {
    std::string error;
    auto decoder = rt::VorbisDecoder::open(bytes, error);
    EXPECT_TRUE(decoder) << error;
    return decoder;
}

// `count` frames from `first` as the stream hands them out, piece by piece.
std::vector<float> readFrames(rt::SoundStream& stream, std::int64_t first, std::int64_t count) {
    std::vector<float> out;
    for (std::int64_t f = first; f < first + count;) {
        std::int64_t held = 0;
        const float* p = stream.at(f, &held);
        EXPECT_GT(held, 0);
        const std::int64_t take = std::min(held, first + count - f);
        out.insert(out.end(), p, p + take * stream.channels());
        f += take;
    }
    return out;
}

struct Read {
    std::int64_t first, count;
    const char* what;
};

// The mixer reads on, reads again what it has just mixed (a new sound
// started mixes the device's queue again), jumps back to a loop's start and
// forward to a stored position; every read gives what one whole decode
// gives, sample for sample.
TEST(SoundStream, EveryReadGivesWhatAWholeDecodeGives) {
    for (const char* name : {"keramas", "menu"}) {
        auto bytes = bytesOf(shipped(name));
        auto whole = decoderOf(bytes);
        ASSERT_TRUE(whole);
        const int ch = whole->channels();
        std::vector<float> all(static_cast<std::size_t>(whole->frames() * ch));
        ASSERT_EQ(whole->read(all.data(), whole->frames()), whole->frames());
        const std::int64_t end = whole->frames();
        const Read reads[] = {
            {0, 3000, "from the start"},
            {3000, 9000, "on, across blocks"},
            {9000, 2500, "again, within what is kept"},
            {100, 50, "back beyond what is kept"},
            {end - 700, 700, "the end"},
            {0, 10, "round to the start"},
            {end / 2 + 1, 5000, "forward to a stored position"},
        };
        rt::SoundStream stream(decoderOf(bytes));
        for (const auto& r : reads) {
            auto got = readFrames(stream, r.first, r.count);
            ASSERT_EQ(got.size(), static_cast<std::size_t>(r.count * ch)) << name << ": " << r.what;
            std::size_t differ = 0;
            for (std::size_t i = 0; i < got.size(); ++i)
                differ += got[i] != all[static_cast<std::size_t>(r.first * ch) + i];
            EXPECT_EQ(differ, 0u) << name << ": " << r.what;
        }
        EXPECT_FALSE(stream.broken()) << name;
    }
}

// Damaged pages in the middle of a file: the stream goes on to the end
// without a fault, in silence where it cannot decode, and says so.
TEST(SoundStream, DamagedDataIsHeardAsSilenceToTheEnd) {
    auto good = bytesOf(shipped("keramas"));
    auto bytes = std::make_shared<std::vector<unsigned char>>(*good);
    std::fill(bytes->begin() + static_cast<std::ptrdiff_t>(bytes->size() / 3),
              bytes->begin() + static_cast<std::ptrdiff_t>(bytes->size() * 2 / 3), 0x5a);
    auto decoder = decoderOf(bytes);
    ASSERT_TRUE(decoder);
    const std::int64_t frames = decoder->frames();
    rt::SoundStream stream(std::move(decoder));
    auto got = readFrames(stream, 0, frames);
    for (float v : got) ASSERT_TRUE(std::isfinite(v));
    EXPECT_TRUE(stream.broken());
}

using StreamedPlayback = HeadlessMixer;

struct PlayCase {
    double startMs;
    int loops;
    int ticks;  // 50 ms each
    const char* what;
};

// keramas lasts 4 s. A streamed playback is heard as the same file decoded
// whole (to the 16-bit rounding of the whole decode), with the same
// position, start position, repeats and completion by the ticks alone.
TEST_F(StreamedPlayback, SoundsAndMovesAsTheWholeDecode) {
    const PlayCase cases[] = {
        {0, 1, 0, "at the start"},
        {0, 1, 30, "within"},
        {3000, 3, 15, "a repeat turning back to the start position"},
        {1000, 2, 125, "the last repeat ending (3 s twice: tick 120)"},
    };
    std::string error;
    auto whole = rt::Sound::load(shipped("keramas"), &error);
    auto streamed = rt::Sound::stream(shipped("keramas"), &error);
    ASSERT_TRUE(whole && streamed) << error;
    ASSERT_TRUE(streamed->streamed());
    for (const auto& c : cases) {
        struct Heard {
            std::vector<float> out;
            std::vector<double> positions;
            int completedAtTick = -1;
        } heard[2];
        for (int i = 0; i < 2; ++i) {
            rt::SoundMixer::uninstall();
            install();
            auto channel = (i ? streamed : whole)->play(c.startMs, c.loops, {0.8, -0.3});
            ASSERT_TRUE(channel);
            int tick = 0;
            channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE,
                                      [&heard, i, &tick](rt::Event&) { heard[i].completedAtTick = tick; });
            for (tick = 1; tick <= c.ticks; ++tick) {
                ticks(1);
                heard[i].positions.push_back(channel->position());
            }
            heard[i].out = mixer->capture(600);
        }
        EXPECT_EQ(heard[1].positions, heard[0].positions) << c.what;
        EXPECT_EQ(heard[1].completedAtTick, heard[0].completedAtTick) << c.what;
        if (c.ticks >= 120) {
            EXPECT_EQ(heard[1].completedAtTick, 120) << c.what;
        }
        ASSERT_EQ(heard[1].out.size(), heard[0].out.size());
        float worst = 0, loudest = 0;
        for (std::size_t k = 0; k < heard[0].out.size(); ++k) {
            worst = std::max(worst, std::fabs(heard[1].out[k] - heard[0].out[k]));
            loudest = std::max(loudest, std::fabs(heard[0].out[k]));
        }
        EXPECT_LT(worst, 1.0f / 16384) << c.what;
        if (c.ticks < 80) {
            EXPECT_GT(loudest, 0.05f) << c.what;  // something was heard, not two silences
        }
    }
}

}  // namespace

namespace {

// A tune whose middle is damaged plays on: silent where it cannot be
// decoded, with one line naming the file however often it is mixed.
TEST_F(StreamedPlayback, DamagedTuneIsSilentPartWayAndSaysSoOnce) {
    auto bytes = *bytesOf(shipped("keramas"));
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 3),
              bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() * 2 / 3), 0x5a);
    const std::string path = ::testing::TempDir() + "salon-damaged-tune.ogg";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    std::string error;
    auto tune = rt::Sound::stream(path, &error);
    ASSERT_TRUE(tune) << error;
    auto channel = tune->play(0, 999);
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 100; ++i) {  // 5 s: through the damage and round again
        for (float v : mixer->capture(60)) ASSERT_TRUE(std::isfinite(v));
        ticks(1);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(channel->isPlaying());
    std::remove(path.c_str());
}

}  // namespace
