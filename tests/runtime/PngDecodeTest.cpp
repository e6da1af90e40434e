/*
 * Writes small PNG files with libpng and checks that two ways of decoding them agree with
 * SDL_image pixel for pixel. A PngKind drives each case: writePng turns it into a file,
 * decodePlainPng tries that file, and BitmapData::fromFile loads it whether or not the direct path
 * took it. throughSdlImage supplies the expected pixels, so no picture data is kept beside the
 * tests. A last test hands decodePlainPng wrong sizes and damaged files, which it has to refuse by
 * returning false.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "runtime/BitmapData.h"
#include "runtime/PngDecode.h"

namespace {

constexpr int kW = 13, kH = 7;  // odd sizes: no row ends on a word

struct PngKind {
    std::string name;
    int colour;      // PNG_COLOR_TYPE_*
    int depth;       // bits a channel
    bool interlaced;
    bool trns;       // a transparent colour (RGB) or palette alphas
    bool direct;     // decoded by the art's own path
};

// A picture of that kind whose every pixel differs, alpha included.
void writePng(const std::string& path, const PngKind& k) {
    // ASSERT_TRUE returns from the function it stands in, so writePng has to stay void.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, kW, kH, k.depth, k.colour, k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (k.colour == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < 16; ++i) {
            palette.push_back({png_byte(i * 16), png_byte(255 - i * 9), png_byte(i * 5)});
            alphas.push_back(png_byte(i * 17));
        }
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        if (k.trns) png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    } else if (k.trns) {
        // One RGB colour is declared transparent. The pattern need not contain it, so a pixel of
        // that colour is planted in the rows further down.
        png_color_16 key{};
        key.red = 40, key.green = 200, key.blue = 9;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    // A row of 16-bit RGBA takes 13 * 4 * 2 = 104 bytes. Depth 4 would divide to 0 and is raised
    // to 1: those rows get 13 bytes, of which libpng reads 7, two pixels to a byte.
    const int channels = png_get_channels(png, info), bytes = k.depth / 8 > 0 ? k.depth / 8 : 1;
    std::vector<std::vector<png_byte>> rows(kH, std::vector<png_byte>(size_t(kW) * channels * bytes + 1));
    // Palette bytes stay below 16, the number of palette entries. The others wrap at 256: row 6,
    // byte 51 gives 222 + 561 = 783, stored as 15.
    for (int y = 0; y < kH; ++y)
        for (int i = 0; i < kW * channels * bytes; ++i)
            rows[y][size_t(i)] = k.colour == PNG_COLOR_TYPE_PALETTE ? png_byte((y * kW + i) % 16)
                                                                   : png_byte(y * 37 + i * 11);
    if (k.trns && k.colour == PNG_COLOR_TYPE_RGB) rows[2][0] = 40, rows[2][1] = 200, rows[2][2] = 9;
    std::vector<png_bytep> pointers;
    // png_write_image wants a pointer to each row and makes the interlace passes itself. The rows
    // must not be resized after this.
    for (auto& r : rows) pointers.push_back(r.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

// What SDL_image makes of the file, as 0xAARRGGBB.
std::vector<std::uint32_t> throughSdlImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_TRUE(loaded) << IMG_GetError();
    // An empty result differs in size from any real picture, so the caller's comparison fails too.
    if (!loaded) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint32_t> out(size_t(argb->w) * argb->h);
    // Rows are copied one by one because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(out.data() + size_t(y) * argb->w, static_cast<char*>(argb->pixels) + y * argb->pitch,
                    size_t(argb->w) * 4);
    SDL_FreeSurface(argb);
    return out;
}

class PngKinds : public ::testing::TestWithParam<PngKind> {};

TEST_P(PngKinds, DecodeToTheSamePixelsAsSdlImage) {
    const PngKind& k = GetParam();
    const std::string path = fixture::tempDir("png") + "/" + k.name + ".png";
    writePng(path, k);
    std::vector<std::uint32_t> direct(size_t(kW) * kH);
    EXPECT_EQ(rt::decodePlainPng(path, kW, kH, direct.data()), k.direct);
    const std::vector<std::uint32_t> expected = throughSdlImage(path);
    // After a refusal the buffer's contents mean nothing, so they are compared only for the kinds
    // the direct path takes.
    if (k.direct) {
        EXPECT_EQ(direct, expected);
    }
    auto bitmap = rt::BitmapData::fromFile(path);
    // Fatal on a mismatch, since the copy below reads kW * kH pixels from the bitmap.
    ASSERT_EQ(bitmap->pixelWidth(), kW);
    const std::uint32_t* px = bitmap->pixels();
    EXPECT_EQ(std::vector<std::uint32_t>(px, px + size_t(kW) * kH), expected);
}

// Only 8-bit RGB and RGBA, neither interlaced nor with a transparent colour, are expected to go
// the direct way. The name serves as both test name and file name, so it must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngKinds,
    ::testing::Values(PngKind{"Rgb", PNG_COLOR_TYPE_RGB, 8, false, false, true},
                      PngKind{"Rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, true},
                      PngKind{"RgbWithATransparentColour", PNG_COLOR_TYPE_RGB, 8, false, true, false},
                      PngKind{"RgbaInterlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false, false},
                      PngKind{"Rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false, false},
                      PngKind{"Grey", PNG_COLOR_TYPE_GRAY, 8, false, false, false},
                      PngKind{"GreyAlpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, false},
                      PngKind{"Palette", PNG_COLOR_TYPE_PALETTE, 4, false, false, false},
                      PngKind{"PaletteWithAlphas", PNG_COLOR_TYPE_PALETTE, 8, false, true, false}),
    [](const auto& info) { return info.param.name; });

TEST(PngDecode, AFileItCannotTakeIsLeftToTheGeneralDecoder) {
    const std::string dir = fixture::tempDir("png-bad");
    const std::string good = dir + "/good.png";
    writePng(good, {"Rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, true});
    // One column and one row larger than the picture, 14 * 8 = 112 pixels, so the calls asking for
    // a larger size have room for all they ask.
    std::vector<std::uint32_t> out(size_t(kW + 1) * (kH + 1));
    EXPECT_FALSE(rt::decodePlainPng(good, kW + 1, kH, out.data())) << "a picture of another size than expected";
    EXPECT_FALSE(rt::decodePlainPng(good, kW, kH + 1, out.data()));
    EXPECT_FALSE(rt::decodePlainPng(dir + "/missing.png", kW, kH, out.data()));

    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = dir + "/cut.png", changed = dir + "/changed.png", text = dir + "/text.png";
    // The last 30 bytes are the 12 of the end chunk, the 4 of the pixel chunk's CRC and 14 of
    // compressed pixels. Each of these streams is a temporary, closed at the end of its statement,
    // so the file is complete before it is decoded.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() - 30);
    std::string flipped = bytes;
    flipped[bytes.size() - 30] = char(flipped[bytes.size() - 30] ^ 0x5A);  // in the pixels: their CRC no longer holds
    std::ofstream(changed, std::ios::binary) << flipped;
    std::ofstream(text) << "not a picture at all";
    for (const std::string& path : {cut, changed, text})
        EXPECT_FALSE(rt::decodePlainPng(path, kW, kH, out.data())) << path;
}

}  // namespace
