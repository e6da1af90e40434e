// The yardstick of the window benchmark: the least a game can do per display
// frame — one 800 x 480 texture copied and presented, paced to the display's
// rate as the game paces itself. Runs for the given seconds (default 10).
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    // atof gives 0 for text that is not a number, and the loop then draws no frame.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal_present: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480, 0);
    // A failed window leaves the renderer null too, so the one check below covers both failures.
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "minimal_present: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 800, 480);
    std::vector<std::uint32_t> pixels(800 * 480);
    // An opaque gradient, red growing with x and green with y: at x 400 red is 400 * 255 / 800 =
    // 127.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x) pixels[size_t(y) * 800 + x] = 0xFF000000u | std::uint32_t(x * 255 / 800) << 16 | std::uint32_t(y * 255 / 480);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 800 * 4);

    SDL_DisplayMode mode{};
    // SDL reports a refresh rate of 0 when it is unknown; 60 Hz is used then, and also when the
    // query fails.
    double period = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? 1.0 / mode.refresh_rate : 1.0 / 60;
    const double freq = double(SDL_GetPerformanceFrequency());
    auto now = [freq] { return double(SDL_GetPerformanceCounter()) / freq; };
    const double start = now();
    double next = start;
    long frames = 0;
    for (bool running = true; running && now() - start < seconds;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++frames;
        // The deadline moves by whole periods rather than from the current time, so the part of a
        // millisecond cut off the delay does not add up: a wait of 12.7 ms sleeps 12.
        next += period;
        double wait = next - now();
        if (wait > 0) SDL_Delay(Uint32(wait * 1000));
        else next = now();
    }
    std::printf("minimal_present: %ld frames in %.1f s\n", frames, now() - start);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
