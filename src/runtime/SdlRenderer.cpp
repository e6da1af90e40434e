/*
 * Draws images, triangles and clips through an SDL renderer, either one handed in or a software
 * one made here over a surface. Images become textures cached by image id, and an image's version
 * tells when its texture is stale. On a software renderer, scaled, mirrored and turned images get
 * prepared copies beside the plain texture, so that repeated draws are simple blits. The clip
 * stack both limits SDL's drawing and lets whole drawings be skipped early. finish ends a frame
 * and advances the counter by which idle textures are released, so it has to be called once per
 * frame.
 */
#include "runtime/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "runtime/BitmapData.h"
#include "runtime/Stage.h"
#include "runtime/TurnedImage.h"

namespace rt {

namespace {
// Survives float rounding in coordinates below 16384, where neighbouring floats lie at most 1/1024
// apart; beyond that the spacing is 1/512 or more and the shift can vanish.
constexpr float kUnshare = 1.0f / 1024;

// Mirrors a surface's pixels in place.
void mirror(SDL_Surface* s, int flip) {
    // Rows are found by pitch, in bytes, because a surface may pad them beyond its width.
    auto row = [s](int y) { return reinterpret_cast<std::uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch); };
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < s->h; ++y) std::reverse(row(y), row(y) + s->w);
    // Half the rows are enough, since each swap settles two: with h = 5, rows 0 and 4 and rows 1
    // and 3 change places and row 2 stays.
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
}

// A backdrop covers the whole stage; drawn without blending it costs a GPU
// (or a software GL) a fraction of the fill. Checked once per upload.
bool fullyOpaque(const BitmapData& image) {
    const std::uint32_t* p = image.pixels();
    const size_t n = size_t(image.pixelWidth()) * image.pixelHeight();
    for (size_t i = 0; i < n; ++i)
        if ((p[i] >> 24) != 0xFF) return false;
    // An image without pixels does not count as opaque.
    return n > 0;
}

bool isSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

// The renderer handed in may be a software one too, so SDL is asked. surface_ stays null here,
// which is how finish and readPixels tell this case from drawing into a surface.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), software_(isSoftware(renderer)) {}

SdlRenderer::SdlRenderer(int width, int height) {
    drawInto(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "cannot create a surface");
}

// The surface borrows the bitmap's memory, so that memory must stay in place while this renderer
// lives; freeing the surface does not free it.
SdlRenderer::SdlRenderer(BitmapData& target) {
    drawInto(SDL_CreateRGBSurfaceWithFormatFrom(target.mutablePixels(), target.pixelWidth(), target.pixelHeight(), 32,
                                                target.pixelWidth() * 4, SDL_PIXELFORMAT_ARGB8888),
             "cannot wrap bitmap pixels");
}

void SdlRenderer::drawInto(SDL_Surface* surface, const char* failure) {
    surface_ = surface;
    if (!surface_) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
    ownsSurface_ = true;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
    ownsRenderer_ = true;
    software_ = true;
}

// Textures go first, because destroying an SDL renderer frees its textures as well; a renderer
// handed in must therefore still exist at this point. The surface goes last, since the software
// renderer draws into it.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, c] : textures_) {
        SDL_DestroyTexture(c.texture);
        if (c.sized) SDL_DestroyTexture(c.sized);
        if (c.turned) SDL_DestroyTexture(c.turned);
    }
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (ownsSurface_) SDL_FreeSurface(surface_);
}

int SdlRenderer::targetWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::targetHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::clear(std::uint32_t argb) {
    SDL_SetRenderDrawColor(renderer_, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24));
    if (!clips_.empty()) {
        // Redrawing one part of a kept picture: clear only that part.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // A null rectangle means the whole target, which SDL cuts down to the current clip;
        // SDL_RenderClear would ignore the clip. With blending off, argb replaces what was there
        // even when its alpha is below 255.
        SDL_RenderFillRect(renderer_, nullptr);
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
}

// Uploads the image when it is new or its version has changed; a change of smooth alone just
// switches the scale mode of the texture already there. The upload has to come before shedColours,
// as it reads the colours. Null means the upload failed, and the next draw tries again because the
// entry has no texture.
SDL_Texture* SdlRenderer::textureFor(BitmapData& image, bool smooth) {
    Cached& c = textures_[image.id()];
    c.lastUsed = frame_;
    if (c.texture && c.version == image.version() && c.smooth == smooth) {
        if (!software_ && image.hasPixels()) image.shedColours();  // decoded again since: see below
        return c.texture;
    }
    if (!c.texture || c.version != image.version()) {
        if (c.texture) SDL_DestroyTexture(c.texture);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels()),
                                                            image.pixelWidth(), image.pixelHeight(), 32,
                                                            image.pixelWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
        // Creating the texture copies the pixels, so the wrapping surface can go at once.
        c.texture = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (!c.texture) return nullptr;
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        c.version = image.version();
        // Held weakly, so the cache does not keep released art alive; releaseIdle looks at whether
        // it has expired.
        c.pixels = image.pixelsToken();
        c.opaque = !software_ && fullyOpaque(image);
    }
    // Through a GPU the texture holds the colours; the art keeps its alpha
    // for hit tests (the software renderer reads the colours as it draws).
    if (!software_ && image.hasPixels()) image.shedColours();
    SDL_SetTextureScaleMode(c.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    c.smooth = smooth;
    return c.texture;
}

// The first draw at 80 x 60 notes the size and returns null, the second builds the copy, and the
// third finds it in the cache. A tween through 80, 81 and 82 differs from the last request each
// time and builds nothing.
SDL_Texture* SdlRenderer::sizedTextureFor(BitmapData& image, bool smooth, int w, int h, int flip) {
    Cached& c = textures_[image.id()];
    c.lastUsed = frame_;
    if (c.sized && c.sizedVersion == image.version() && c.sizedW == w && c.sizedH == h && c.sizedFlip == flip &&
        c.sizedSmooth == smooth)
        return c.sized;
    // The version is not compared here, so changed pixels at an unchanged size are stretched again
    // on the very next draw.
    bool again = c.askedW == w && c.askedH == h && c.askedFlip == flip && c.askedSmooth == smooth;
    c.askedW = w, c.askedH = h, c.askedFlip = flip, c.askedSmooth = smooth;
    if (!again) return nullptr;
    // The same stretch SDL's own scaled blit makes into its temporary surface
    // on every draw; done once here.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels()), image.pixelWidth(),
                                                          image.pixelHeight(), 32, image.pixelWidth() * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Both surfaces are ARGB8888 because SDL's soft stretch does not convert between formats. It
    // cannot mirror either, so that follows as a step of its own.
    bool ok = src && dst &&
              (smooth ? SDL_SoftStretchLinear(src, nullptr, dst, nullptr) : SDL_SoftStretch(src, nullptr, dst, nullptr)) == 0;
    if (ok && flip) mirror(dst, flip);
    SDL_Texture* tex = ok ? SDL_CreateTextureFromSurface(renderer_, dst) : nullptr;
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // The old copy is dropped once its replacement exists; after a failure it stays, still
    // matching its own recorded size and version.
    if (c.sized) SDL_DestroyTexture(c.sized);
    c.sized = tex;
    c.sizedVersion = image.version();
    c.sizedW = w, c.sizedH = h, c.sizedFlip = flip, c.sizedSmooth = smooth;
    return tex;
}

bool SdlRenderer::clippedAway(const Rectangle& b) const {
    if (clips_.empty()) return false;
    // The clip as SDL holds it (whole pixels, as pushClip sets it), a pixel
    // wider all round against rounding in the rasteriser.
    const Rectangle& c = clips_.back();
    // A clip with x = 10.6 and width 20.2 is set in SDL as pixels 10 to 31, so drawings that reach
    // into 9 to 32 are kept.
    const double l = std::floor(c.x) - 1, t = std::floor(c.y) - 1;
    const double r = std::floor(c.x) + std::ceil(c.width) + 1, bt = std::floor(c.y) + std::ceil(c.height) + 1;
    return b.right() < l || b.x > r || b.bottom() < t || b.y > bt;
}

// Takes one of three ways: a rectangle copy when the matrix is axis-aligned, a prepared turned
// copy on a software renderer, or two textured triangles for the rest. The last also serves when
// drawTurned fails.
void SdlRenderer::drawImage(BitmapData& image, const Matrix& m, double alpha, bool smooth) {
    if (image.pixelWidth() == 0 || image.pixelHeight() == 0) return;
    // Redrawing a part of a kept picture: the drawings elsewhere are skipped,
    // the driver's work per drawing being most of a small part's cost.
    if (clippedAway(m.transform({0, 0, image.width(), image.height()}))) return;
    SDL_Texture* tex = textureFor(image, smooth);
    if (!tex) return;
    // Alpha outside 0 to 1 is clamped first, as the cast to eight bits would wrap; 0.5 becomes
    // 128.
    auto a = Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    double w = image.width(), h = image.height();
    if (m.isAxisAligned()) {
        // The fast path: a plain scaled copy, mirrored where a scale is negative.
        SDL_SetTextureAlphaMod(tex, a);
        // The blend mode belongs to the texture and outlives the draw, so it is set each time: an
        // opaque image fading at alpha 128 must blend although its last draw did not. The entry
        // exists, since textureFor has just filled it.
        if (!software_)
            SDL_SetTextureBlendMode(tex, textures_[image.id()].opaque && a == 255 ? SDL_BLENDMODE_NONE
                                                                                 : SDL_BLENDMODE_BLEND);
        // A negative scale extends to the left of tx or above ty, while SDL wants the upper left
        // corner and a positive size. With w = 100, m.a = -1 and tx = 300, dw is -100 and the
        // rectangle starts at 200, 100 wide, flipped.
        double dw = w * m.a, dh = h * m.d;
        SDL_FRect dst{float(m.tx + std::min(0.0, dw)), float(m.ty + std::min(0.0, dh)), float(std::abs(dw)),
                      float(std::abs(dh))};
        int flip = (dw < 0 ? SDL_FLIP_HORIZONTAL : 0) | (dh < 0 ? SDL_FLIP_VERTICAL : 0);
        if (software_) {
            // SDL's software renderer stretches into a fresh surface on every
            // scaled or mirrored draw; a copy made once at the drawn size makes
            // those draws plain blended blits.
            int pw = int(std::lround(dst.w)), ph = int(std::lround(dst.h));
            // At its own size and unmirrored, the plain texture is already a simple blit and needs
            // no copy.
            bool plain = pw == image.pixelWidth() && ph == image.pixelHeight() && !flip;
            if (!plain && pw > 0 && ph > 0)
                if (SDL_Texture* sized = sizedTextureFor(image, smooth, pw, ph, flip)) {
                    SDL_SetTextureAlphaMod(sized, a);
                    // The size is the copy's own whole number of pixels, not the fractional dst.w
                    // and dst.h, so that SDL does not stretch again.
                    SDL_FRect at{dst.x, dst.y, float(pw), float(ph)};
                    SDL_RenderCopyF(renderer_, sized, nullptr, &at);
                    return;
                }
        }
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    if (software_ && drawTurned(image, m, a, smooth)) return;
    // The vertices carry the alpha here. A value left on the texture by an earlier axis-aligned
    // draw would multiply with it: 128 on 128 would show about a quarter instead of a half.
    SDL_SetTextureAlphaMod(tex, 255);
    if (!software_) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Corners run round the image from its upper left, in the same order as uv; idx splits the
    // quad along the diagonal from corner 0 to corner 2.
    Point p[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
    float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{{float(p[i].x), float(p[i].y)}, {255, 255, 255, a}, {uv[i][0], uv[i][1]}};
    if (software_) v[3].position.x += kUnshare;  // see drawTriangles
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

// Draws a copy already turned into target pixels, made again when the matrix, the version or
// smooth changes. True means the image is dealt with, also when none of it lies on the target;
// false sends drawImage on to the triangles.
bool SdlRenderer::drawTurned(BitmapData& image, const Matrix& m, std::uint8_t alpha, bool smooth) {
    Cached& c = textures_[image.id()];
    const auto same = [](const Matrix& p, const Matrix& q) {
        return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
    };
    // Alpha is not part of this test because it is applied at the copy, so a fade of an unmoving
    // image keeps its turned pixels. The matrix must match exactly, translation included.
    if (!c.turned || c.turnedVersion != image.version() || c.turnedSmooth != smooth || !same(c.turnedMatrix, m)) {
        if (c.turned) SDL_DestroyTexture(c.turned);
        c.turned = nullptr;
        // From the image's pixels to the target's: its size is in stage units.
        const Matrix pixelToTarget =
            m * Matrix::scaling(image.width() / image.pixelWidth(), image.height() / image.pixelHeight());
        TurnedImage t = turnImage(image.pixels(), image.pixelWidth(), image.pixelHeight(), pixelToTarget,
                                  targetWidth(), targetHeight(), smooth);
        c.turnedMatrix = m;
        c.turnedVersion = image.version();
        c.turnedSmooth = smooth;
        c.turnedX = t.x, c.turnedY = t.y, c.turnedW = t.width, c.turnedH = t.height;
        if (t.pixels.empty()) return true;  // nothing of it lies on the target
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(t.pixels.data(), t.width, t.height, 32, t.width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        c.turned = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (!c.turned) return false;
        SDL_SetTextureBlendMode(c.turned, SDL_BLENDMODE_BLEND);
    }
    if (!c.turned) return c.turnedW == 0;
    SDL_SetTextureAlphaMod(c.turned, alpha);
    // Position and size are whole target pixels, so nothing is resampled a second time.
    const SDL_Rect at{c.turnedX, c.turnedY, c.turnedW, c.turnedH};
    SDL_RenderCopy(renderer_, c.turned, nullptr, &at);
    return true;
}

void SdlRenderer::drawTriangles(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    if (!clips_.empty()) {
        // The bounding box of the whole list decides, so the triangles are skipped together or
        // drawn together.
        float l = vertices[0].x, t = vertices[0].y, r = l, b = t;
        for (auto& s : vertices) {
            l = std::min(l, s.x), t = std::min(t, s.y);
            r = std::max(r, s.x), b = std::max(b, s.y);
        }
        if (clippedAway({l, t, double(r) - l, double(b) - t})) return;
    }
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (auto& s : vertices) v.push_back(SDL_Vertex{{s.x, s.y}, {s.r, s.g, s.b, s.a}, {0, 0}});
    // SDL's software renderer takes two consecutive triangles that share two
    // corners for an upright rectangle on too weak a test (a turned square's
    // fan becomes a wrong block). Every other triangle moves by 1/1024 px, so
    // no two share a corner exactly; the rasteriser never sees the shift.
    if (software_)
        for (size_t t = 3; t + 2 < v.size(); t += 6)
            for (size_t k = t; k < t + 3; ++k) {
                // With twelve vertices, 3 to 5 and 9 to 11 move while 0 to 2 and 6 to 8 stay.
                v[k].position.x += kUnshare;
                v[k].position.y += kUnshare;
            }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), nullptr, 0);
}

// Stores the intersection with the clip below it, so the top entry alone describes what may be
// drawn. An entry is pushed even when nothing is left, so each push needs its popClip.
void SdlRenderer::pushClip(const Rectangle& rect) {
    Rectangle r = rect;
    if (!clips_.empty()) {
        const Rectangle& o = clips_.back();
        double l = std::max(r.x, o.x), t = std::max(r.y, o.y);
        double rr = std::min(r.right(), o.right()), b = std::min(r.bottom(), o.bottom());
        // Clips that do not meet get size zero: an outer one ending at 100 and an inner one
        // starting at 150 give -50, raised to 0.
        r = {l, t, std::max(0.0, rr - l), std::max(0.0, b - t)};
    }
    clips_.push_back(r);
    // Whole pixels are for SDL alone; the stack keeps the fractions, so nested clips do not pile
    // up rounding.
    SDL_Rect sr{int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.width)), int(std::ceil(r.height))};
    SDL_RenderSetClipRect(renderer_, &sr);
}

void SdlRenderer::popClip() {
    // A pop without a push does no harm: the stack stays empty and SDL's clip is taken off.
    if (!clips_.empty()) clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rectangle& r = clips_.back();
    SDL_Rect sr{int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.width)), int(std::ceil(r.height))};
    SDL_RenderSetClipRect(renderer_, &sr);
}

void SdlRenderer::renderStage(Stage& stage, const Matrix& stageToTarget, std::uint32_t background) {
    // The background's alpha is forced to full, so 0x00336699 clears to 0xFF336699.
    clear(background | 0xFF000000u);
    stage.render(*this, stageToTarget, 1.0);
}

void SdlRenderer::finish() {
    if (surface_)
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
    // This counter is the clock for lastUsed, so idle times are measured in finished frames, not
    // seconds.
    ++frame_;
    releaseIdle();
}

// Sweeps the cache on every 60th frame, so a texture may outlast its limit a little: one last used
// at frame 5 has been idle 595 frames at the sweep of frame 600 and stays, then goes at 660.
void SdlRenderer::releaseIdle() {
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        std::uint64_t idle = frame_ - it->second.lastUsed;
        if (idle > kTextureIdleFrames || (idle > kReleasedIdleFrames && it->second.pixels.expired())) {
            // Cached holds bare pointers, so its textures must be destroyed before the entry is
            // erased.
            SDL_DestroyTexture(it->second.texture);
            if (it->second.sized) SDL_DestroyTexture(it->second.sized);
            if (it->second.turned) SDL_DestroyTexture(it->second.turned);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// For a window, call this before finish, since the back buffer's contents are not dependable once
// presented.
std::vector<std::uint32_t> SdlRenderer::readPixels() const {
    int w = targetWidth(), h = targetHeight();
    std::vector<std::uint32_t> out(size_t(w) * h);
    if (surface_) {
        // SDL may still hold drawing commands in its queue; the surface shows them after the
        // flush.
        SDL_RenderFlush(renderer_);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface_->pixels) + y * surface_->pitch);
            std::copy(row, row + w, out.begin() + size_t(y) * w);
        }
    } else {
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    }
    return out;
}

namespace {
// The picture into rw, which is closed whatever happens.
bool savePngTo(const std::vector<std::uint32_t>& px, int w, int h, SDL_RWops* rw) {
    if (!rw) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(px.data()), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        SDL_RWclose(rw);
        return false;
    }
    // The 1 hands rw to SDL_image to close, so it must not be closed again here.
    bool ok = IMG_SavePNG_RW(s, rw, 1) == 0;
    SDL_FreeSurface(s);
    return ok;
}
}  // namespace

bool SdlRenderer::savePng(const std::string& file) const {
    return savePngTo(readPixels(), targetWidth(), targetHeight(), SDL_RWFromFile(file.c_str(), "wb"));
}

// Takes over fd whatever the outcome. Ownership passes from fd to f to rw, and a step that fails
// closes what the one before it held.
bool SdlRenderer::savePng(int fd) const {
    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        return false;
    }
    // SDL_TRUE makes closing rw close f, and fd with it.
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) std::fclose(f);
    return savePngTo(readPixels(), targetWidth(), targetHeight(), rw);
}

}  // namespace rt
