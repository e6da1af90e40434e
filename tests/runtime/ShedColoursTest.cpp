// Art drawn through a GPU keeps its colours in the window's texture: the
// bitmap sheds them and keeps only what hit tests read, answering them as
// before, and decodes the colours again when something reads them.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "runtime/BitmapData.h"

namespace {

// One kind of art for a run. The flag picks the bitmap's contents and also the expected memory: 35
// alpha bytes after shedding for the mixed art, none for the opaque.
struct Case {
    const char* name;
    bool opaque;
};

class ShedColours : public ::testing::TestWithParam<Case> {};

TEST_P(ShedColours, HitTestsReadTheSameAlphaAndColoursComeBackUnchanged) {
    std::string dir = fixture::tempDir("shed");
    rt::BitmapData source(7, 5, true, 0xFF204060);
    if (!GetParam().opaque) {
        // Alpha 0 and 0x7F sit in opposite corners and 1 in the centre, so a lookup with swapped
        // axes, a wrong row length or rounded alpha gives a different answer.
        source.setPixel32(0, 0, 0x00000000);
        source.setPixel32(6, 4, 0x7F112233);
        source.setPixel32(3, 2, 0x01FFFFFF);
    }
    ASSERT_TRUE(source.savePng(dir + "/a.png"));
    // Two separate bitmaps of one file: this one never sheds, so it is the reference for both
    // alpha and colours.
    auto fresh = rt::BitmapData::fromFile(dir + "/a.png", 1);
    auto image = rt::BitmapData::fromFile(dir + "/a.png", 1);
    image->prepare();
    // The token can expire, so it shows whether the pixels' identity lives on: it must outlast
    // shedding and end at release.
    auto token = image->pixelsToken();
    ASSERT_TRUE(image->shedColours());
    EXPECT_TRUE(image->decoded());
    EXPECT_FALSE(image->hasPixels());
    EXPECT_FALSE(token.expired()) << "the texture made of the colours stays good";
    EXPECT_EQ(image->decodedBytes(), GetParam().opaque ? 0u : 7u * 5) << "an alpha byte a pixel, none when opaque";
    EXPECT_FALSE(image->shedColours()) << "once";
    // Both loops run one step outside the 7 x 5 image on each side, x from -0.5 to 7.5, so misses
    // are compared as well as hits.
    for (int y = -1; y <= 5; ++y)
        for (int x = -1; x <= 7; ++x)
            EXPECT_EQ(image->alphaAt(x + 0.5, y + 0.5), fresh->alphaAt(x + 0.5, y + 0.5)) << x << "," << y;
    EXPECT_FALSE(image->hasPixels()) << "hit tests decode nothing";

    // This has to follow the hit tests, as it brings back the full 7 x 5 x 4 = 140 bytes.
    EXPECT_EQ(image->getPixel32(6, 4), fresh->getPixel32(6, 4)) << "a read of a colour decodes them again";
    EXPECT_TRUE(image->hasPixels());
    EXPECT_EQ(image->decodedBytes(), 7u * 5 * 4);
    for (int i = 0; i < 35; ++i) EXPECT_EQ(image->pixels()[i], fresh->pixels()[i]) << i;

    ASSERT_TRUE(image->shedColours());
    EXPECT_TRUE(image->release()) << "released as any decoded art";
    EXPECT_TRUE(token.expired());
    EXPECT_FALSE(image->decoded());
    EXPECT_EQ(image->decodedBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Art, ShedColours, ::testing::Values(Case{"WithClearParts", false}, Case{"Opaque", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShedColoursOnly, AHitTestKeepsOnlyTheAlphaWhereAskedAndAColourReadDecodesAll) {
    std::string dir = fixture::tempDir("shed-hit");
    rt::BitmapData source(4, 4, true, 0x80FF0000);
    ASSERT_TRUE(source.savePng(dir + "/a.png"));
    // The switch is static and outlives this bitmap. Results go into locals and the switch is
    // turned off before they are checked, so later tests start with it off.
    rt::BitmapData::setAlphaOnlyForHitTests(true);
    auto image = rt::BitmapData::fromFile(dir + "/a.png", 1);
    int alpha = image->alphaAt(1.5, 1.5);
    bool alphaOnly = image->decoded() && !image->hasPixels();
    std::size_t bytes = image->decodedBytes();
    rt::BitmapData::setAlphaOnlyForHitTests(false);
    EXPECT_EQ(alpha, 0x80);
    EXPECT_TRUE(alphaOnly);
    EXPECT_EQ(bytes, 16u);
    EXPECT_EQ(image->getPixel32(2, 2), 0x80FF0000u);
    auto drawnFirst = rt::BitmapData::fromFile(dir + "/a.png", 1);
    // Colours are decoded while the switch is still off; the hit test that follows must then read
    // them and not swap them for alpha.
    drawnFirst->prepare();
    rt::BitmapData::setAlphaOnlyForHitTests(true);
    drawnFirst->alphaAt(1.5, 1.5);
    rt::BitmapData::setAlphaOnlyForHitTests(false);
    EXPECT_TRUE(drawnFirst->hasPixels()) << "colours decoded for something else are kept";
}

TEST(ShedColoursOnly, OfArtFromAFileThatNothingChanged) {
    rt::BitmapData made(4, 4, true, 0xFF000000);
    EXPECT_FALSE(made.shedColours()) << "made in memory: its colours exist nowhere else";
    std::string dir = fixture::tempDir("shed-changed");
    ASSERT_TRUE(made.savePng(dir + "/a.png"));
    auto changed = rt::BitmapData::fromFile(dir + "/a.png", 1);
    // Decoding the file again would lose this pixel, so shedding has to be refused and the write
    // must still read back.
    changed->setPixel32(1, 1, 0xFFFF0000);
    EXPECT_FALSE(changed->shedColours()) << "changed since it was decoded";
    EXPECT_EQ(changed->getPixel32(1, 1), 0xFFFF0000u);
    auto unread = rt::BitmapData::fromFile(dir + "/a.png", 1);
    EXPECT_FALSE(unread->shedColours()) << "not decoded yet";
}

}  // namespace
