#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/SdlRenderer.h"

namespace {

// An 8 x 4 pixel image at density 2 (4 x 2 logical): red left half, blue right.
std::unique_ptr<rt::BitmapData> halves() {
    auto img = std::make_unique<rt::BitmapData>(8, 4, true, 0xFFFF0000u, 2.0);
    img->fillRect(4, 0, 4, 4, 0xFF0000FFu);
    return img;
}

}  // namespace

// Scaled and mirrored software draws are served from a copy made at the drawn
// size after the second frame; every frame must look the same as the first,
// direct one, and a change to the image must show at once.
TEST(SoftwareRenderer, ScaledCopiesDrawLikeTheDirectDraw) {
    auto img = halves();
    rt::SdlRenderer r(8, 4);
    auto frame = [&](const rt::Matrix& m) {
        r.clear(0xFF000000u);
        r.drawImage(*img, m, 1.0, false);
        r.finish();
        return r.readPixels();
    };
    struct Case {
        const char* what;
        rt::Matrix m;
        std::uint32_t left, right;
    } cases[] = {
        {"half size", rt::Matrix::scaling(1, 1), 0xFFFF0000u, 0xFF0000FFu},
        {"mirrored", rt::Matrix{-1, 0, 0, 1, 4, 0}, 0xFF0000FFu, 0xFFFF0000u},
        {"doubled", rt::Matrix::scaling(2, 2), 0xFFFF0000u, 0xFF0000FFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> first = frame(c.m);
        EXPECT_EQ(first[0], c.left);
        EXPECT_EQ(first[size_t(c.m.a > 1 ? 7 : 3)], c.right);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(c.m), first);
    }

    // Drawn at one size for several frames, then the image changes.
    for (int i = 0; i < 3; ++i) frame(rt::Matrix::scaling(1, 1));
    img->fillRect(0, 0, 8, 4, 0xFF00FF00u);
    EXPECT_EQ(frame(rt::Matrix::scaling(1, 1))[0], 0xFF00FF00u);
}

// A partly transparent draw keeps its alpha through the sized copy.
TEST(SoftwareRenderer, SizedCopyKeepsTheDrawAlpha) {
    auto img = halves();
    rt::SdlRenderer r(8, 4);
    std::vector<std::uint32_t> px;
    for (int i = 0; i < 3; ++i) {
        r.clear(0xFF000000u);
        r.drawImage(*img, rt::Matrix::scaling(1, 1), 0.5, false);
        r.finish();
        px = r.readPixels();
    }
    EXPECT_NEAR(double((px[0] >> 16) & 0xFF), 128, 2);
    EXPECT_EQ(px[0] & 0xFFFF, 0u);
}

// A turned image drawn smoothly fades along its slanted edges as an upright
// one does along a scaled edge: pixels between the image and the background
// mix the two. Drawn without smoothing, every pixel is one or the other. A
// turned draw that lies off the target draws nothing and does not fail.
TEST(SoftwareRenderer, TurnedImagesAreFilteredWhenSmooth) {
    auto img = std::make_unique<rt::BitmapData>(16, 16, true, 0xFFFFFFFFu, 2.0);
    const double a = 0.5235987755982988;  // 30 degrees
    const rt::Matrix turned{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 10, 4};
    auto mixed = [&](bool smooth) {
        rt::SdlRenderer r(24, 24);
        int count = 0;
        for (int frame = 0; frame < 2; ++frame) {  // the second from the kept copy
            r.clear(0xFF000000u);
            r.drawImage(*img, turned, 1.0, smooth);
            r.finish();
            count = 0;
            for (std::uint32_t p : r.readPixels()) {
                const std::uint32_t red = (p >> 16) & 0xFF;
                if (red != 0 && red != 0xFF) ++count;
            }
        }
        return count;
    };
    EXPECT_GT(mixed(true), 10);
    EXPECT_EQ(mixed(false), 0);

    rt::SdlRenderer r(24, 24);
    r.clear(0xFF000000u);
    r.drawImage(*img, rt::Matrix{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 500, 500}, 1.0, true);
    r.finish();
    for (std::uint32_t p : r.readPixels()) EXPECT_EQ(p, 0xFF000000u);
}
