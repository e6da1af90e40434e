// The yardstick of the start-up benchmark: the least a headless SDL program
// does to show a first frame - the software renderer on an 800 x 480
// picture, one texture filled and drawn on it - then it ends.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

int main() {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "minimal_start: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 800, 480);
    std::vector<std::uint32_t> pixels(800 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x)
            pixels[size_t(y) * 800 + x] = 0xFF000000u | std::uint32_t(x * 255 / 800) << 16 | std::uint32_t(y * 255 / 480);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 800 * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::printf("minimal_start: first pixel %08x\n", static_cast<const std::uint32_t*>(target->pixels)[0]);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_Quit();
    return 0;
}
