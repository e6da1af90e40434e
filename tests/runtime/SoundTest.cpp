/*
 * Checks rt::Sound on the shipped Ogg files, on damaged ones and on samples made in memory. One
 * table of names and channel counts drives both asset tests: the first looks for audible samples,
 * the second compares frame counts with the rendered WAVs. The failure tests open each bad path
 * both whole and streamed, and expect a null sound with an error text that names the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "runtime/Sound.h"

namespace {

namespace fs = std::filesystem;

struct Asset {
    const char* name;
    int channels;
};

const Asset kAssets[] = {
    {"click", 1},    {"cash", 1},         {"menu", 2},    {"bgm", 2},
    {"bell_open", 1}, {"highlight_02", 1}, {"true", 1},    {"keramas", 1},
    {"blow", 1},     {"kanDye", 1},       {"kananCut", 1}, {"kananNail", 1},
};

std::string shipped(const std::string& name) { return std::string(SALON_ASSET_DIR) + "/sounds/" + name + ".ogg"; }

TEST(Sound, LoadsEveryGameSoundFromTheAssetFolder) {
    for (const auto& a : kAssets) {
        std::string error;
        auto sound = rt::Sound::load(shipped(a.name), &error);
        // ASSERT rather than EXPECT, because the lines below dereference the sound.
        ASSERT_TRUE(sound) << error;
        EXPECT_FALSE(sound->streamed()) << a.name;
        EXPECT_EQ(sound->channels(), a.channels) << a.name;
        EXPECT_GT(sound->length(), 20) << a.name;
        // A decoder that returned silence of the right length would pass the checks above, so the
        // loudest sample has to exceed 0.1. Only channel 0 is scanned, also for the two-channel
        // sounds.
        float peak = 0;
        for (std::int64_t f = 0; f < sound->frames(); ++f) peak = std::max(peak, std::fabs(sound->sample(f, 0)));
        EXPECT_GT(peak, 0.1f) << a.name;
    }
}

// A sound's length decides when its playback completes and where its loop
// turns: the compressed file must last exactly as long as the rendered one,
// decoded whole or streamed.
TEST(Sound, ShippedSoundsLastExactlyAsLongAsTheirRenderedWavs) {
    for (const auto& a : kAssets) {
        std::string error;
        auto wav = rt::Sound::load(std::string(SALON_RENDERED_SOUND_DIR) + "/" + a.name + ".wav", &error);
        ASSERT_TRUE(wav) << error;
        auto whole = rt::Sound::load(shipped(a.name), &error);
        auto streamed = rt::Sound::stream(shipped(a.name), &error);
        ASSERT_TRUE(whole && streamed) << error;
        EXPECT_TRUE(streamed->streamed()) << a.name;
        EXPECT_EQ(whole->frames(), wav->frames()) << a.name;
        EXPECT_EQ(streamed->frames(), wav->frames()) << a.name;
        EXPECT_EQ(streamed->channels(), wav->channels()) << a.name;
    }
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder,
        // which TearDown removes whole.
        dir = fs::temp_directory_path() / ("salon-soundfiles-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller gets the path to open.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    fs::path dir;
};

struct BadFile {
    const char* name;
    std::string bytes;
    const char* says;  // part of the reason given
};

TEST_F(SoundFiles, UnreadableFilesGiveNoSoundAndSayWhichAndWhy) {
    std::ifstream in(shipped("click"), std::ios::binary);
    const std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cuts below need this length: the fill starts at byte 40 and would run past the end of a
    // shorter file, and substr takes the first 58 bytes.
    ASSERT_GT(ogg.size(), 200u);
    std::string scrambled = ogg;
    // The first 40 bytes stay, so the file still starts like an Ogg file and the reason must name
    // Ogg Vorbis, unlike the plain text case, whose reason speaks of WAV.
    std::fill(scrambled.begin() + 40, scrambled.end(), '\x5a');  // the headers' pages lost
    const BadFile cases[] = {
        {"text.ogg", "not a sound at all", "WAV"},
        {"empty.ogg", "", "empty"},
        {"scrambled.ogg", scrambled, "Ogg Vorbis"},
        {"headersOnly.ogg", ogg.substr(0, 58), "Ogg Vorbis"},
    };
    for (const auto& c : cases) {
        const std::string path = write(c.name, c.bytes);
        for (bool stream : {false, true}) {
            std::string error;
            auto sound = stream ? rt::Sound::stream(path, &error) : rt::Sound::load(path, &error);
            EXPECT_EQ(sound, nullptr) << c.name;
            EXPECT_NE(error.find(path), std::string::npos) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST_F(SoundFiles, AWavAskedToStreamIsDecodedWhole) {
    std::string error;
    // Asking for a stream does not guarantee one, so a caller has to read streamed() on the
    // result.
    auto sound = rt::Sound::stream(std::string(SALON_RENDERED_SOUND_DIR) + "/click.wav", &error);
    ASSERT_TRUE(sound) << error;
    EXPECT_FALSE(sound->streamed());
    EXPECT_GT(sound->frames(), 0);
}

TEST(Sound, MissingFileGivesNoSoundAndSaysWhich) {
    for (bool stream : {false, true}) {
        std::string error;
        EXPECT_EQ(stream ? rt::Sound::stream("/nonexistent/nothing.ogg", &error)
                         : rt::Sound::load("/nonexistent/nothing.ogg", &error),
                  nullptr);
        EXPECT_NE(error.find("/nonexistent/nothing.ogg"), std::string::npos) << error;
    }
}

TEST(Sound, PlayWithoutAMixerGivesNoChannel) {
    // The sound itself is valid, 100 samples on one channel; only the playback is refused, so
    // callers of play() must be ready for null.
    auto sound = rt::Sound::fromSamples(std::vector<float>(100, 0.5f), 1);
    EXPECT_EQ(sound->play(), nullptr);
}

}  // namespace
