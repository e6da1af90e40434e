#include "runtime/PngDecode.h"

#ifdef __EMSCRIPTEN__

namespace rt {

// The browser's SDL_image decodes with its built-in loader; no libpng there.
bool decodePlainPng(const std::string&, int, int, std::uint32_t*) { return false; }

}  // namespace rt

#else

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace rt {

namespace {

// libpng reports an error by this jump; the general decoder says what it is.
void pngFailed(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void pngWarned(png_structp, png_const_charp) {}

struct PngFile {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngFile() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

// The rows are converted out of line: the function that sets the jump for
// libpng's errors keeps its own variables in memory.

// R, G, B bytes to opaque 0xAARRGGBB, two pixels a step: eight bytes read
// at once and turned round put each pixel's bytes in the order of the word
// (the row has spare bytes after its end for the last read).
[[gnu::noinline]] void rgbRow(const png_byte* p, std::uint32_t* to, int w) {
    int x = 0;
    for (; x + 2 <= w; x += 2, p += 6) {
        std::uint64_t q;  // R0 G0 B0 R1 G1 B1 .. .., lowest byte first
        std::memcpy(&q, p, 8);
        q = __builtin_bswap64(q);
        to[x] = 0xFF000000u | std::uint32_t(q >> 40);
        to[x + 1] = 0xFF000000u | (std::uint32_t(q >> 16) & 0xFFFFFFu);
    }
    if (x < w) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        to[x] = 0xFF000000u | __builtin_bswap32(v) >> 8;
    }
}

// R, G, B, A bytes to 0xAARRGGBB.
[[gnu::noinline]] void rgbaRow(const png_byte* p, std::uint32_t* to, int w) {
    for (int x = 0; x < w; ++x, p += 4) {
        std::uint32_t v;  // R, G, B, A from the lowest byte up
        std::memcpy(&v, p, 4);
        to[x] = (v & 0xFF00FF00u) | (v & 0xFFu) << 16 | (v >> 16 & 0xFFu);
    }
}

// After the set-up, so that no object with a destructor is jumped over.
bool readRows(PngFile& f, int w, int h, std::uint32_t* out, std::vector<png_byte>& row) {
    if (setjmp(png_jmpbuf(f.png))) return false;
    png_init_io(f.png, f.file);
    // The chunks' CRCs already tell a damaged file; the second checksum of
    // the compressed pixels costs a fifth of the decoding.
#ifdef PNG_IGNORE_ADLER32
    png_set_option(f.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(f.png, f.info);
    png_uint_32 pw = 0, ph = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(f.png, f.info, &pw, &ph, &depth, &colour, &interlace, nullptr, nullptr);
    const bool alpha = colour == PNG_COLOR_TYPE_RGB_ALPHA;
    if (pw != png_uint_32(w) || ph != png_uint_32(h) || depth != 8 || interlace != PNG_INTERLACE_NONE ||
        (colour != PNG_COLOR_TYPE_RGB && !alpha) || png_get_valid(f.png, f.info, PNG_INFO_tRNS))
        return false;
    const int channels = alpha ? 4 : 3;
    // Spare bytes: the RGB rows are read eight bytes at a time.
    row.resize(std::size_t(w) * std::size_t(channels) + 8);
    for (int y = 0; y < h; ++y) {
        png_read_row(f.png, row.data(), nullptr);
        std::uint32_t* to = out + std::size_t(y) * std::size_t(w);
        const png_byte* p = row.data();
        if (alpha)
            rgbaRow(p, to, w);
        else
            rgbRow(p, to, w);
    }
    png_read_end(f.png, nullptr);
    return true;
}

}  // namespace

bool decodePlainPng(const std::string& path, int w, int h, std::uint32_t* out) {
    if (w < 1 || h < 1) return false;
    PngFile f;
    f.file = std::fopen(path.c_str(), "rb");
    if (!f.file) return false;
    png_byte signature[8];
    if (std::fread(signature, 1, sizeof signature, f.file) != sizeof signature || png_sig_cmp(signature, 0, 8) != 0)
        return false;
    f.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarned);
    if (!f.png) return false;
    f.info = png_create_info_struct(f.png);
    if (!f.info) return false;
    png_set_sig_bytes(f.png, 8);
    std::vector<png_byte> row;
    return readRows(f, w, h, out, row);
}

}  // namespace rt

#endif
