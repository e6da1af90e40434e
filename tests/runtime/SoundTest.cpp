/*
 * Loads the game's sounds from the folder named by SALON_ASSET_DIR and checks what was decoded.
 * The other tests check that a missing file, or playing with no mixer installed, gives a null
 * pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/Sound.h"

namespace {

struct Asset {
    const char* name;
    int channels;
};

TEST(Sound, LoadsEveryGameSoundFromTheAssetFolder) {
    const Asset assets[] = {
        {"click.wav", 1},    {"cash.wav", 1},         {"menu.wav", 2},    {"bgm.wav", 2},
        {"bell_open.wav", 1}, {"highlight_02.wav", 1}, {"true.wav", 1},    {"keramas.wav", 1},
        {"blow.wav", 1},     {"kanDye.wav", 1},       {"kananCut.wav", 1}, {"kananNail.wav", 1},
    };
    for (const auto& a : assets) {
        std::string error;
        auto sound = rt::Sound::load(std::string(SALON_ASSET_DIR) + "/sounds/" + a.name, &error);
        ASSERT_TRUE(sound) << error;
        EXPECT_EQ(sound->channels(), a.channels) << a.name;
        // A length over 20 ms and a peak over 0.1 show that real samples were decoded, not just a
        // header or silence.
        EXPECT_GT(sound->length(), 20) << a.name;
        float peak = 0;
        // Reads channel 0 only, which mono and stereo sounds both have.
        for (std::int64_t f = 0; f < sound->frames(); ++f) peak = std::max(peak, std::fabs(sound->sample(f, 0)));
        EXPECT_GT(peak, 0.1f) << a.name;
    }
}

TEST(Sound, MissingFileGivesNoSoundAndSaysWhich) {
    std::string error;
    EXPECT_EQ(rt::Sound::load("/nonexistent/nothing.wav", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/nothing.wav"), std::string::npos) << error;
}

TEST(Sound, PlayWithoutAMixerGivesNoChannel) {
    auto sound = rt::Sound::fromSamples(std::vector<float>(100, 0.5f), 1);
    EXPECT_EQ(sound->play(), nullptr);
}

}  // namespace
