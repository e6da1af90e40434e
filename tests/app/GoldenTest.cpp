// The showcase drawn by the software renderer, against its reference picture.
// Set SALON_UPDATE_GOLDEN=1 to rewrite the reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/SalonProcess.h"
#include "runtime/BitmapData.h"

namespace {

namespace fs = std::filesystem;

// A pixel counts as differing when one of its channels is off by 7 or more, and the test fails
// when more than 0.2 % of the pixels differ. A picture of 800 by 480 has 384000 pixels, so 768 may
// differ.
constexpr int kChannelTolerance = 6;
constexpr double kDifferingShare = 0.002;

// Takes the largest difference over the four 8-bit channels, not their sum, with alpha included.
// 0xFF102030 against 0xFF182031 differs by 8 and by 1, and gives 8.
int channelDelta(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((a >> s) & 255) - int((b >> s) & 255)));
    return d;
}

// Pixels whose colours follow from how the showcase is drawn, not from any
// earlier picture of it: a reference made by a faulty renderer would carry
// the fault on. Points where nothing else is drawn at frame 30.
struct Expected {
    const char* what;
    int x, y;
    std::uint32_t rgb;
};
const Expected kPixels[] = {
    {"the wall, left of its first stripe", 5, 250, 0xFBE3E8},
    {"the wall's first stripe (x 20 to 38)", 28, 250, 0xF6C6D0},
    {"the skirting board's wood, inside its outline", 300, 324, 0xC98B5E},
    {"the floor above its first line", 250, 345, 0xFFF4E2},
    {"the floor's first line (y 366 to 368)", 250, 367, 0xEAD9BE},
    // The coin turns about its vertical axis with a period of 60 frames: at
    // frame 30 it is seen whole, 18 px either side of its centre at (690, 240)
    // is its gold, between the inner ring and the rim.
    {"the coin seen whole, right of its centre", 708, 240, 0xF5B731},
    {"the coin seen whole, left of its centre", 672, 240, 0xF5B731},
    // The heart beats in the first 4 frames of each 20: at rest at frame 30.
    {"the heart's middle", 625, 265, 0xE8435A},
};

TEST(Golden, ShowcaseMatchesItsReference) {
    auto dir = salontest::scratchDir("golden");
    fs::path actual = dir / "showcase.png";
    auto run = salontest::runSalon({R"({"cmd":"step","frames":30})",
                                    R"({"cmd":"pointer","action":"move","x":400,"y":400})",
                                    R"({"cmd":"screenshot","file":")" + actual.string() + R"("})"},
                                   "golden");
    ASSERT_EQ(run.lines.size(), 3u) << run.err;
    ASSERT_TRUE(fs::exists(actual)) << run.lines.back();

    {
        auto shot = rt::BitmapData::fromFile(actual.string(), 1);
        ASSERT_EQ(shot->pixelWidth(), 800);
        for (const Expected& e : kPixels)
            EXPECT_LE(channelDelta(shot->getPixel32(e.x, e.y) & 0xFFFFFF, e.rgb), 2)
                << e.what << " at (" << e.x << ", " << e.y << "): " << std::hex << (shot->getPixel32(e.x, e.y) & 0xFFFFFF)
                << ", not " << e.rgb;
    }

    fs::path golden = fs::path(SALON_GOLDEN_DIR) / "showcase.png";
    const char* update = std::getenv("SALON_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        fs::create_directories(golden.parent_path());
        fs::copy_file(actual, golden, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference rewritten: " << golden;
    }
    ASSERT_TRUE(fs::exists(golden)) << "no reference " << golden << "; run with SALON_UPDATE_GOLDEN=1 to make it";

    auto want = rt::BitmapData::fromFile(golden.string(), 1);
    auto got = rt::BitmapData::fromFile(actual.string(), 1);
    ASSERT_EQ(want->pixelWidth(), got->pixelWidth());
    ASSERT_EQ(want->pixelHeight(), got->pixelHeight());
    const int w = want->pixelWidth(), h = want->pixelHeight();
    rt::BitmapData diff(w, h, false, 0xFFFFFF);
    long differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = want->getPixel32(x, y), b = got->getPixel32(x, y);
            bool off = channelDelta(a, b) > kChannelTolerance;
            differing += off;
            // The diff shows the reference faintly, with the differing pixels in red.
            std::uint32_t grey = ((a >> 16 & 255) + (a >> 8 & 255) + (a & 255)) / 3 / 4 + 191;
            diff.setPixel32(x, y, off ? 0xFFFF0000u : 0xFF000000u | grey << 16 | grey << 8 | grey);
        }
    double share = double(differing) / double(w * h);
    if (share > kDifferingShare) {
        fs::path diffFile = fs::current_path() / "golden-diff" / "showcase.diff.png";
        fs::create_directories(diffFile.parent_path());
        diff.savePng(diffFile.string());
        fs::copy_file(actual, diffFile.parent_path() / "showcase.actual.png", fs::copy_options::overwrite_existing);
        ADD_FAILURE() << differing << " pixels (" << share * 100 << " %) differ from " << golden << "; diff in "
                      << diffFile;
    }
}

// A screenshot of a window of another shape: the showcase kept in proportion
// between bars of the screen's colour (the menu's pink without a screen),
// its own pixels where the stage's placement puts them.
struct WindowShape {
    const char* name;
    int w, h;
    double scale, left, top;  // the stage's placement in the picture
    int barX, barY;           // a pixel of a bar
};

class GoldenWindow : public ::testing::TestWithParam<WindowShape> {};

TEST_P(GoldenWindow, ShowsTheStageBetweenBars) {
    const WindowShape& s = GetParam();
    auto dir = salontest::scratchDir(std::string("golden-") + s.name);
    fs::path file = dir / "window.png";
    auto run = salontest::runSalon({R"({"cmd":"step","frames":30})",
                                    R"({"cmd":"pointer","action":"move","x":400,"y":400})",
                                    R"({"cmd":"screenshot","file":")" + file.string() + R"(","width":)" +
                                        std::to_string(s.w) + R"(,"height":)" + std::to_string(s.h) + "}"},
                                   std::string("golden-") + s.name);
    ASSERT_EQ(run.lines.size(), 3u) << run.err;
    ASSERT_TRUE(run.reply(2)["ok"].get<bool>()) << run.lines.back();
    auto shot = rt::BitmapData::fromFile(file.string(), 1);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->pixelWidth(), s.w);
    ASSERT_EQ(shot->pixelHeight(), s.h);
    EXPECT_LE(channelDelta(shot->getPixel32(s.barX, s.barY) & 0xFFFFFF, 0xFAE0E5), 2) << "a bar";
    for (const Expected& e : kPixels) {
        // (a 2-px line of the floor is smoothed by the scaling: areas only)
        if (std::string(e.what).find("line (") != std::string::npos) continue;
        const int x = int(s.left + (e.x + 0.5) * s.scale), y = int(s.top + (e.y + 0.5) * s.scale);
        EXPECT_LE(channelDelta(shot->getPixel32(x, y) & 0xFFFFFF, e.rgb), 8)
            << e.what << " at (" << x << ", " << y << "): " << std::hex << (shot->getPixel32(x, y) & 0xFFFFFF);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GoldenWindow,
                         ::testing::Values(WindowShape{"tall", 1280, 1024, 1.6, 0, 128, 640, 60},
                                           WindowShape{"wide", 1920, 1080, 2.25, 60, 0, 30, 540}),
                         [](const ::testing::TestParamInfo<WindowShape>& i) { return std::string(i.param.name); });

}  // namespace
