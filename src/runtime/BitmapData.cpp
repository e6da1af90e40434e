/*
 * Holds an image as 32-bit ARGB pixels, made in memory or read from a PNG file when first needed.
 * A file's bitmap moves between three states: not decoded, decoded, and shed, where at most the
 * alpha bytes remain. Reading pixels brings it back to decoded, while release and shedColours give
 * memory up. Both refuse once the pixels have been changed, because the file could no longer
 * restore them.
 */
#include "runtime/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "runtime/DisplayObject.h"
#include "runtime/PngDecode.h"
#include "runtime/SdlRenderer.h"

namespace rt {

namespace {

// Shared by all bitmaps: ids start at 1, and the use clock ticks at each access, so a larger
// lastUse_ means a more recent use.
std::uint64_t nextId = 1;
std::uint64_t useClock_ = 0;
std::uint64_t decodes_ = 0;
bool alphaOnlyForHitTests = false;

// Width and height from a PNG's IHDR chunk, without decoding it.
bool readPngSize(const std::string& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, head) || std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR") return false;
    // Big-endian, so bytes 0, 0, 1, 44 give 256 + 44 = 300. The width starts at byte 16, after the
    // 8-byte signature and the chunk's length and type.
    auto be32 = [&](int o) { return int(head[o]) << 24 | int(head[o + 1]) << 16 | int(head[o + 2]) << 8 | int(head[o + 3]); };
    w = be32(16);
    h = be32(20);
    return w > 0 && h > 0;
}

}  // namespace

// An opaque bitmap forces the fill's alpha to 0xFF. With no path set, such a bitmap can be neither
// released nor shed.
BitmapData::BitmapData(int pixelWidth, int pixelHeight, bool transparent, std::uint32_t fillArgb, double density)
    : w_(std::max(0, pixelWidth)),
      h_(std::max(0, pixelHeight)),
      density_(density > 0 ? density : 1),
      transparent_(transparent),
      decoded_(true),
      pixels_(size_t(w_) * size_t(h_), transparent ? fillArgb : (fillArgb | 0xFF000000u)),
      id_(nextId++) {}

BitmapData::~BitmapData() = default;

std::shared_ptr<BitmapData> BitmapData::fromFile(const std::string& path, double density) {
    int w = 0, h = 0;
    if (!readPngSize(path, w, h)) throw std::runtime_error(path + ": missing or not a PNG image");
    return fromFile(path, density, w, h);
}

// Opens no file: the caller's size is taken as given, and a missing or broken image shows up only
// at the first decode.
std::shared_ptr<BitmapData> BitmapData::fromFile(const std::string& path, double density, int pixelWidth,
                                                 int pixelHeight) {
    std::shared_ptr<BitmapData> bd(new BitmapData());
    bd->w_ = std::max(0, pixelWidth);
    bd->h_ = std::max(0, pixelHeight);
    bd->path_ = path;
    bd->density_ = density > 0 ? density : 1;
    bd->id_ = nextId++;
    return bd;
}

// Uses no bitmap's state, so a buffer filled here can later be given to adoptDecoded. In the SDL
// fallback a larger image is cropped to w by h, and a smaller one leaves the rest transparent.
bool BitmapData::decodeFile(const std::string& path, int w, int h, Pixels& out) {
    // Not cleared first: the art's own decoder writes every pixel.
    out.resize(size_t(w) * size_t(h));
    if (decodePlainPng(path, w, h, out.data())) return true;
    out.assign(size_t(w) * size_t(h), 0);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        std::fprintf(stderr, "image %s could not be decoded: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return false;
    int cw = std::min(w, argb->w), ch = std::min(h, argb->h);
    for (int y = 0; y < ch; ++y) {
        // Rows are stepped by pitch in bytes, since SDL may pad a row beyond its pixels.
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + cw, out.begin() + size_t(y) * w);
    }
    SDL_FreeSurface(argb);
    return true;
}

// A failed decode still counts as decoded, so a bad file is not tried again at every access.
// Coming back from the shed state keeps the existing token.
void BitmapData::decode() const {
    lastUse_ = ++useClock_;
    if (decoded_ && !shed_) return;
    decoded_ = true;
    shed_ = false;
    decltype(alpha_)().swap(alpha_);
    ++decodes_;
    if (!token_) token_ = std::make_shared<const int>(0);
    decodeFile(path_, w_, h_, pixels_);
}

// Takes pixels decoded elsewhere, with the same bookkeeping as decode. On false the buffer has not
// been moved from and stays the caller's.
bool BitmapData::adoptDecoded(Pixels&& pixels) const {
    if (path_.empty() || hasPixels() || pixels.size() != size_t(w_) * size_t(h_)) return false;
    lastUse_ = ++useClock_;
    decoded_ = true;
    shed_ = false;
    decltype(alpha_)().swap(alpha_);
    ++decodes_;
    if (!token_) token_ = std::make_shared<const int>(0);
    pixels_ = std::move(pixels);
    return true;
}

std::uint64_t BitmapData::useClock() { return useClock_; }

std::uint64_t BitmapData::decodes() { return decodes_; }

bool BitmapData::release() {
    // Changed pixels (or a bitmap made in memory) exist nowhere else.
    if (path_.empty() || !decoded_ || version_ != 0) return false;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    decltype(pixels_)().swap(pixels_);
    decltype(alpha_)().swap(alpha_);
    decoded_ = false;
    shed_ = false;
    // Dropping the token expires the weak pointers handed out by pixelsToken, so their holders can
    // tell that these pixels are gone.
    token_.reset();
    return true;
}

// Cuts four bytes a pixel to one, or to none when the image is fully opaque: an empty alpha_ in
// the shed state means 0xFF everywhere.
bool BitmapData::shedColours() const {
    if (path_.empty() || !decoded_ || shed_ || version_ != 0) return false;
    const size_t n = pixels_.size();
    bool opaque = true;
    for (size_t i = 0; i < n && opaque; ++i) opaque = (pixels_[i] >> 24) == 0xFF;
    if (!opaque) {
        alpha_.resize(n);
        for (size_t i = 0; i < n; ++i) alpha_[i] = std::uint8_t(pixels_[i] >> 24);
    }
    decltype(pixels_)().swap(pixels_);
    shed_ = true;
    return true;
}

std::weak_ptr<const void> BitmapData::pixelsToken() const {
    if (!token_) token_ = std::make_shared<const int>(0);
    return token_;
}

const std::uint32_t* BitmapData::pixels() const {
    decode();
    return pixels_.data();
}

// The version rises as the pointer is handed out, before anything is written, so asking for it is
// enough to bar release and shedColours.
std::uint32_t* BitmapData::mutablePixels() {
    decode();
    ++version_;
    return pixels_.data();
}

std::uint32_t BitmapData::getPixel32(int px, int py) const {
    if (px < 0 || py < 0 || px >= w_ || py >= h_) return 0;
    return pixels()[size_t(py) * w_ + px];
}

void BitmapData::setPixel32(int px, int py, std::uint32_t argb) {
    if (px < 0 || py < 0 || px >= w_ || py >= h_) return;
    if (!transparent_) argb |= 0xFF000000u;
    mutablePixels()[size_t(py) * w_ + px] = argb;
}

void BitmapData::fillRect(int px, int py, int pw, int ph, std::uint32_t argb) {
    if (!transparent_) argb |= 0xFF000000u;
    int x0 = std::max(0, px), y0 = std::max(0, py), x1 = std::min(w_, px + pw), y1 = std::min(h_, py + ph);
    std::uint32_t* p = mutablePixels();
    for (int y = y0; y < y1; ++y) std::fill(p + size_t(y) * w_ + x0, p + size_t(y) * w_ + x1, argb);
}

void BitmapData::setAlphaOnlyForHitTests(bool on) { alphaOnlyForHitTests = on; }

// Takes a point in logical units: at density 2, (10.3, 4.9) reads pixel (20, 9). Floor rather than
// truncation keeps -0.2 outside the image instead of on pixel 0.
int BitmapData::alphaAt(double lx, double ly) const {
    int px = int(std::floor(lx * density_)), py = int(std::floor(ly * density_));
    // In this mode a hit test on an undecoded file keeps only the alpha afterwards, so later tests
    // need no new decode.
    if (alphaOnlyForHitTests && !decoded_ && !path_.empty()) {
        decode();
        shedColours();
    }
    if (shed_) {
        if (px < 0 || py < 0 || px >= w_ || py >= h_) return 0;
        lastUse_ = ++useClock_;
        return alpha_.empty() ? 0xFF : alpha_[size_t(py) * w_ + px];
    }
    return int(getPixel32(px, py) >> 24);
}

void BitmapData::draw(DisplayObject& source, const Matrix& m) {
    SdlRenderer target(*this);
    // The inverse cancels the source's own transform, leaving m to place it.
    source.render(target, m * source.transformMatrix().inverted(), 1.0);
    target.finish();
    // Marks the pixels as changed, since the file no longer matches them.
    ++version_;
}

bool BitmapData::savePng(const std::string& file) const {
    // The surface borrows the pixels without copying them, so freeing it leaves the bitmap intact.
    // The cast is there because SDL takes a non-const pointer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels()), w_, h_, 32, w_ * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace rt
