#pragma once
// Pixels, 0xAARRGGBB with straight alpha. Art baked at 2x has density 2: its
// logical size (what the display list sees) is half its pixel size. A
// file-backed bitmap reads its size from the file header and decodes its
// pixels on first use, so textures load lazily, on first draw. Its decoded
// pixels can be released again while the file still holds them unchanged
// (the library does that for art no instance holds); the next use decodes
// them anew.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/PageAllocator.h"

namespace rt {

class DisplayObject;

class BitmapData {
public:
    BitmapData(int pixelWidth, int pixelHeight, bool transparent = true, std::uint32_t fillArgb = 0,
               double density = 1.0);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // A PNG, decoded on first use. Throws std::runtime_error naming the file
    // when it is missing or not a PNG.
    static std::shared_ptr<BitmapData> fromFile(const std::string& path, double density = 2.0);
    // The same where the size is known already (the layout pack holds it):
    // nothing is read until the first use.
    static std::shared_ptr<BitmapData> fromFile(const std::string& path, double density, int pixelWidth,
                                                int pixelHeight);

    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }
    double density() const { return density_; }
    double width() const { return w_ / density_; }
    double height() const { return h_ / density_; }
    bool transparent() const { return transparent_; }

    // Pixel coordinates; 0 outside the bitmap.
    std::uint32_t getPixel32(int px, int py) const;
    void setPixel32(int px, int py, std::uint32_t argb);
    void fillRect(int px, int py, int pw, int ph, std::uint32_t argb);
    // Alpha (0-255) at a point of the logical space; for hit tests.
    int alphaAt(double lx, double ly) const;

    // Renders source's content (its own transform ignored) through m, in
    // pixel space, onto these pixels, by the same path as the screen.
    void draw(DisplayObject& source, const Matrix& m = {});

    const std::uint32_t* pixels() const;
    std::uint32_t* mutablePixels();  // marks the pixels changed
    bool decoded() const { return !path_.empty() ? decoded_ : true; }
    // Decoded with every colour at hand (not shed).
    bool hasPixels() const { return decoded() && !shed_; }

    // Bytes of decoded pixels held now (with the alpha kept after a shed).
    std::size_t decodedBytes() const { return pixels_.size() * sizeof(std::uint32_t) + alpha_.size(); }
    // A window's texture keeps the colours of art drawn through a GPU: a
    // file-backed bitmap that nothing changed then keeps only what hit
    // tests read, its alpha (nothing at all when every pixel is opaque),
    // and stays decoded() with its pixelsToken alive. A read of its
    // colours decodes the file again. False (nothing shed) otherwise.
    bool shedColours() const;
    // Where nothing is drawn (headless), art first decoded for a hit test
    // keeps only its alpha; a later read of a colour (a screenshot) decodes
    // the file again. Off by default.
    static void setAlphaOnlyForHitTests(bool on);
    // Frees the decoded pixels of a file-backed bitmap that nothing changed
    // since it was decoded; false (and nothing freed) otherwise.
    bool release();
    // Expires when these decoded pixels are released or the bitmap is
    // destroyed: caches built from the pixels (textures) can tell.
    std::weak_ptr<const void> pixelsToken() const;
    // Counts up on every decode and pixel read, process-wide: the most
    // recently used art has the highest stamp.
    std::uint64_t lastUse() const { return lastUse_; }
    static std::uint64_t useClock();
    // File decodes so far, process-wide (benchmarks count decodes in frames).
    static std::uint64_t decodes();
    // Decodes now (a screen that wants its art ready before its first frame).
    void prepare() const { decode(); }  // a shed bitmap decodes its colours again

    using Pixels = std::vector<std::uint32_t, PageAllocator<std::uint32_t>>;
    // A PNG's pixels, pixelWidth x pixelHeight (0 where the file holds
    // none), as a file-backed bitmap decodes them; false, with one line on
    // stderr, when the file cannot be decoded (the pixels are then all 0).
    // Touches nothing shared: a decoding thread may call it.
    static bool decodeFile(const std::string& path, int pixelWidth, int pixelHeight, Pixels& out);
    // Takes pixels decodeFile made of this bitmap's file elsewhere, as if it
    // had decoded them now; false (and nothing taken) when already decoded.
    bool adoptDecoded(Pixels&& pixels) const;

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    const std::string& path() const { return path_; }

    bool savePng(const std::string& file) const;

private:
    BitmapData() = default;
    void decode() const;

    int w_ = 0, h_ = 0;
    double density_ = 1;
    bool transparent_ = true;
    std::string path_;
    mutable bool decoded_ = false;
    mutable Pixels pixels_;
    mutable bool shed_ = false;
    mutable std::vector<std::uint8_t, PageAllocator<std::uint8_t>> alpha_;  // after a shed; empty: all opaque
    mutable std::shared_ptr<const int> token_;
    mutable std::uint64_t lastUse_ = 0;
    std::uint64_t id_ = 0;
    std::uint64_t version_ = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
