#include "app/DesktopLoop.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/Application.h"
#include "runtime/SdlRenderer.h"
#include "runtime/SoundMixer.h"

namespace app {

namespace {

constexpr int kMaxTicksPerFrame = 5;  // after a stall, catch up this far and drop the rest

int noDisplay(const char* what) {
    std::fprintf(stderr, "salon: cannot open a window (%s: %s); run with --headless to play without a display\n", what,
                 SDL_GetError());
    return 2;
}

bool overButton(rt::DisplayObject* o) {
    for (; o; o = o->parent())
        if (auto* s = dynamic_cast<rt::Sprite*>(o); s && s->buttonMode) return true;
    return false;
}

}  // namespace

int DesktopLoop::run() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return noDisplay("video");
    const Options& o = app_.options();
    SDL_Window* window = SDL_CreateWindow("Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowWidth,
                                          o.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        int status = noDisplay("window");
        SDL_Quit();
        return status;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, 0);
    if (!sdl) {
        int status = noDisplay("renderer");
        SDL_DestroyWindow(window);
        SDL_Quit();
        return status;
    }
    if (rt::SoundMixer* mixer = rt::SoundMixer::current()) {
        std::string error;
        if (!mixer->openDevice(error))
            std::fprintf(stderr, "audio: no output device (%s); running silent\n", error.c_str());
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    bool handShown = false;

    {
        rt::SdlRenderer renderer(sdl);
        rt::Stage& stage = app_.stage();
        auto syncSize = [&] {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            stage.setWindowSize(w, h);
        };
        syncSize();

        const Uint64 freq = SDL_GetPerformanceFrequency();
        const double tickSeconds = 1.0 / stage.frameRate();
        Uint64 last = SDL_GetPerformanceCounter();
        double accumulator = 0;
        while (!app_.quitRequested()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                // A replay plays its recorded input; the window's own only
                // closes it or resizes it.
                if (app_.replaying() && e.type != SDL_QUIT && e.type != SDL_APP_TERMINATING &&
                    !(e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                    continue;
                switch (e.type) {
                    case SDL_QUIT:
                    case SDL_APP_TERMINATING:
                        app_.requestQuit();
                        break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncSize();
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app_.notice("deactivate");
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app_.notice("activate");
                        break;
                    case SDL_APP_WILLENTERBACKGROUND:
                        app_.notice("deactivate");
                        break;
                    case SDL_APP_DIDENTERFOREGROUND:
                        app_.notice("activate");
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.button == SDL_BUTTON_LEFT) {
                            rt::Point p = stage.windowToStage(e.button.x, e.button.y);
                            stage.queuePointer(e.type == SDL_MOUSEBUTTONDOWN ? rt::Stage::PointerAction::Down
                                                                              : rt::Stage::PointerAction::Up,
                                               p.x, p.y);
                        }
                        break;
                    case SDL_MOUSEMOTION: {
                        rt::Point p = stage.windowToStage(e.motion.x, e.motion.y);
                        stage.queuePointer(rt::Stage::PointerAction::Move, p.x, p.y);
                        break;
                    }
                    case SDL_KEYDOWN:
                        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                            stage.queueKey("back");
                        break;
                    default:
                        break;
                }
            }

            Uint64 now = SDL_GetPerformanceCounter();
            accumulator += double(now - last) / double(freq);
            last = now;
            int ticks = 0;
            while (accumulator >= tickSeconds && !app_.quitRequested()) {
                accumulator -= tickSeconds;
                app_.tick();
                if (++ticks == kMaxTicksPerFrame) {
                    accumulator = 0;
                    break;
                }
            }

            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(sdl, &ow, &oh);
            app_.render(renderer, rt::Matrix::scaling(double(ow) / rt::Stage::kWidth, double(oh) / rt::Stage::kHeight));
            renderer.finish();
            if (rt::SoundMixer* mixer = rt::SoundMixer::current()) mixer->pump();

            bool wantHand = overButton(stage.hoverTarget());
            if (wantHand != handShown && hand && arrow) {
                SDL_SetCursor(wantHand ? hand : arrow);
                handShown = wantHand;
            }
            if (!vsync) SDL_Delay(8);  // without vsync, do not spin a core
        }
    }
    app_.notice("exiting");
    if (hand) SDL_FreeCursor(hand);
    if (arrow) SDL_FreeCursor(arrow);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace app
