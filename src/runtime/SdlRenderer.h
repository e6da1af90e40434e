#pragma once
// The SDL back end of Renderer. One class serves the window (an accelerated
// SDL_Renderer) and headless runs, screenshots and BitmapData::draw (SDL's
// software renderer into a surface), so both draw the same tree the same way.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace rt {

class BitmapData;
class Stage;

class SdlRenderer : public Renderer {
public:
    // Draws through an existing SDL renderer (the window's); not owned.
    explicit SdlRenderer(SDL_Renderer* renderer);
    // Software rendering into a new surface of this size.
    SdlRenderer(int width, int height);
    // Software rendering straight into a bitmap's pixels.
    explicit SdlRenderer(BitmapData& target);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void clear(std::uint32_t argb) override;
    void drawImage(BitmapData& image, const Matrix& m, double alpha, bool smooth) override;
    void drawTriangles(const std::vector<Vertex>& vertices) override;
    void pushClip(const Rectangle& rect) override;
    void popClip() override;

    // Clears and draws the whole stage, scaled by stageToTarget.
    void renderStage(Stage& stage, const Matrix& stageToTarget, std::uint32_t background);
    // Ends a frame: presents the window, or flushes into the surface.
    void finish();

    int targetWidth() const;
    int targetHeight() const;
    // The target's pixels as 0xAARRGGBB rows (software or read back).
    std::vector<std::uint32_t> readPixels() const;
    bool savePng(const std::string& file) const;
    // Writes the picture to an open file, which it closes.
    bool savePng(int fd) const;

    // Textures not drawn for this many frames are released; sooner, after
    // kReleasedIdleFrames, the texture of art whose decoded pixels the
    // library has released (nothing shows it any more).
    static constexpr int kTextureIdleFrames = 600;
    static constexpr int kReleasedIdleFrames = 60;

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool smooth = true;
        std::uint64_t lastUsed = 0;
        bool opaque = false;  // every pixel has full alpha: drawn without blending
        std::weak_ptr<const void> pixels;  // expires when the image's pixels are released
        // Software only: a copy already scaled (and mirrored) to the size it
        // was last drawn at twice running, so the next draws are plain blits.
        SDL_Texture* sized = nullptr;
        std::uint64_t sizedVersion = 0;
        int sizedW = 0, sizedH = 0, sizedFlip = 0;
        bool sizedSmooth = true;
        int askedW = 0, askedH = 0, askedFlip = 0;
        bool askedSmooth = true;
    };
    // Takes the surface (owned from now on) and a software renderer on it.
    void drawInto(SDL_Surface* surface, const char* failure);
    SDL_Texture* textureFor(BitmapData& image, bool smooth);
    // The scaled copy for a software draw of w x h pixels, or null while that
    // size has not been asked for twice running (a tween changes it per frame).
    SDL_Texture* sizedTextureFor(BitmapData& image, bool smooth, int w, int h, int flip);
    void releaseIdle();
    // Whether a drawing with these bounds (target pixels) lies wholly outside
    // the part being redrawn, so that drawing it would change no pixel.
    bool clippedAway(const Rectangle& bounds) const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool ownsRenderer_ = false;
    bool ownsSurface_ = false;
    bool software_ = false;
    std::unordered_map<std::uint64_t, Cached> textures_;
    std::vector<Rectangle> clips_;
    std::uint64_t frame_ = 0;
};

}  // namespace rt
