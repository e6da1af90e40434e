#include "app/DesktopLoop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/Application.h"
#include "app/FileDrop.h"
#include "app/FramePacer.h"
#include "app/PointerInput.h"
#include "app/WindowManager.h"
#include "platform/WindowSettings.h"
#include "runtime/Fonts.h"
#include "runtime/FrameRecord.h"
#include "runtime/SdlRenderer.h"
#include "runtime/SoundMixer.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"
#include "ui/PlayerOptions.h"

namespace app {

namespace {

constexpr int kMaxTicksPerFrame = 5;  // after a stall, catch up this far and drop the rest
constexpr const char* kTitle = "Zelvora Hair Salon";
constexpr const char* kIcon = "/icon.png";

// Drivers that open no window a player could see: a run on one of them
// would go on for ever with nobody to play or close it.
bool invisibleDriver(const char* driver) {
    // A null name, which SDL gives when no video driver is running, counts as invisible too.
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

// Climbs from the object under the pointer through its parents, because that object may be a
// picture or text inside the button. A null object gives false.
bool overButton(rt::DisplayObject* o) {
    for (; o; o = o->parent())
        if (auto* s = dynamic_cast<rt::Sprite*>(o); s && s->buttonMode) return true;
    return false;
}

double displayPeriod(SDL_Window* window) {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    // SDL reports a refresh rate of 0 when it is unknown, which would divide by zero; that case
    // and a failed query fall back to 60 Hz. A 144 Hz display gives about 6.9 ms.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

void setIcon(SDL_Window* window) {
    std::string file = rt::Fonts::assetDir() + kIcon;
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        SDL_SetWindowIcon(window, icon);
        // SDL keeps its own copy of the icon, so the surface can be freed at once.
        SDL_FreeSurface(icon);
    } else {
        std::fprintf(stderr, "salon: no window icon (%s)\n", IMG_GetError());
    }
}

bool isFullscreenKey(const SDL_KeyboardEvent& k) {
    // Holding the key down sends repeats, which would flip the mode back and forth.
    if (k.repeat) return false;
    if (k.keysym.sym == SDLK_F11) return true;
    return (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT);
}

// The windows open now, "+" between them (the frame log's screen column).
std::string openWindows(rt::DisplayObjectContainer& root) {
    std::string names;
    if (auto* main = dynamic_cast<shell::Main*>(&root))
        for (const auto& name : shell::WindowRegistry::windowNames())
            if (main->windowOf(name)) names += (names.empty() ? "" : "+") + name;
    return names.empty() ? "-" : names;
}

// Whether the Wayland client library could find a compositor: it needs the
// runtime folder unless it is handed a socket or an absolute path, and
// without one it prints its own complaint before SDL tries the next driver.
bool waylandReachable() {
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    if (SDL_getenv("WAYLAND_SOCKET") || (display && display[0] == '/')) return true;
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    return runtime && runtime[0] == '/' && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode);
}

void sleepSeconds(double s) {
    if (s <= 0) return;
    // Rounds to whole milliseconds: 0.0146 s sleeps 15 ms and 0.0004 s sleeps 0. The pacer's beat
    // moves by whole periods, so these errors do not add up.
    SDL_Delay(Uint32(std::lround(s * 1000)));
}

}  // namespace

void DesktopLoop::reportNoDisplay(const char* what, const char* why) {
    std::fprintf(stderr, "salon: cannot open a window (%s: %s); run with --headless to play without a display\n", what,
                 why);
}

int DesktopLoop::run() {
#ifdef __GLIBC__
    // A software GL driver frees and allocates its working blocks around
    // every present; with glibc's small trim threshold the heap's top went
    // back to the system after each one and was faulted in again on the
    // next (a sixth of a busy day's CPU in a window). Up to 4 MB of free top
    // is kept for that; the game still gives all of it back when a screen's
    // art goes (malloc_trim on release).
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // No driver asked for and no Wayland to reach: the drivers that can
    // still show a window, so that nothing but our own line is printed when
    // none can.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((!asked || !*asked) && !waylandReachable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        reportNoDisplay("video", SDL_GetError());
        return 2;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); invisibleDriver(driver)) {
        reportNoDisplay("video", (std::string("only the invisible '") + (driver ? driver : "?") + "' driver").c_str());
        SDL_Quit();
        return 2;
    }
    const Options& o = app_.options();
    platform::WindowSettings settings = platform::WindowSettings::load(o.settingsFolder());
    // Without a window manager the game makes full screen itself.
    const bool byHand = bareX11(SDL_GetCurrentVideoDriver());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen && !byHand) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowWidth, o.windowHeight, flags);
    if (!window) {
        reportNoDisplay("window", SDL_GetError());
        SDL_Quit();
        return 2;
    }
    // The window's place before it covered the display, to go back to.
    SDL_Rect windowed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowWidth, o.windowHeight};
    auto setFullscreen = [&](bool on) {
        if (!byHand) return SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
        SDL_Rect display{};
        if (on) {
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) return false;
            SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
            SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        } else {
            display = windowed;
        }
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
        return true;
    };
    if (settings.fullscreen && byHand && !setFullscreen(true)) settings.fullscreen = false;
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, 0);
    if (!sdl) {
        reportNoDisplay("renderer", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }
    setIcon(window);
    if (rt::SoundMixer* mixer = rt::SoundMixer::current()) {
        std::string error;
        if (!mixer->openDevice(error))
            std::fprintf(stderr, "audio: no output device (%s); running silent\n", error.c_str());
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    FramePacer pacer(displayPeriod(window), (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
    SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    bool handShown = false;

    {
        rt::SdlRenderer renderer(sdl);
        rt::Stage& stage = app_.stage();
        stage.setFit(settings.stretchToFit ? rt::Stage::Fit::Stretch : rt::Stage::Fit::KeepProportions);
        auto syncSize = [&] {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            stage.setWindowSize(w, h);
        };
        syncSize();
        auto toggleFullscreen = [&] {
            settings.fullscreen = !settings.fullscreen;
            if (!setFullscreen(settings.fullscreen)) {
                std::fprintf(stderr, "salon: full screen could not be changed (%s)\n", SDL_GetError());
                settings.fullscreen = !settings.fullscreen;
                return;
            }
            std::string error;
            if (!settings.store(o.settingsFolder(), error))
                std::fprintf(stderr, "settings: full screen not remembered: %s\n", error.c_str());
            ui::PlayerOptions::windowChanged(settings.fullscreen, settings.stretchToFit);
        };

        // The window starts in the foreground. Coming back restores the state
        // saved on going away, so "activate" only follows a "deactivate": the
        // focus a new window gains would otherwise restore a state saved by
        // nobody and stop a fade that a start with --day is running.
        bool foreground = true;
        auto toBackground = [&] {
            if (!foreground) return;
            foreground = false;
            app_.notice("deactivate");
        };
        auto toForeground = [&] {
            if (foreground) return;
            foreground = true;
            app_.notice("activate");
        };

        const Uint64 freq = SDL_GetPerformanceFrequency();
        auto seconds = [freq] { return double(SDL_GetPerformanceCounter()) / double(freq); };
        // SALON_FRAME_LOG=FILE: a line a present (milliseconds since the
        // window opened, logic ticks so far, the windows open), for the
        // window benchmarks to find the gaps between two presents.
        std::FILE* frameLog = nullptr;
        if (const char* file = std::getenv("SALON_FRAME_LOG"); file && *file) {
            frameLog = std::fopen(file, "w");
            if (!frameLog) std::fprintf(stderr, "salon: cannot write the frame log %s\n", file);
        }
        const double opened = seconds();
        const double tickSeconds = 1.0 / stage.frameRate();
        double last = seconds();
        double accumulator = 0;
        bool changed = true;  // something may look different since the last check
        bool lost = true;     // the window's pixels must all be drawn again
        // The options window changes the window through the same steps as the
        // keys; it keeps the choice in the settings itself.
        struct HookGuard {
            ~HookGuard() { ui::PlayerOptions::setWindowHook({}); }
        } hookGuard;
        ui::PlayerOptions::setWindowHook([&](bool fullscreen, bool stretchToFit) {
            if (fullscreen != settings.fullscreen && setFullscreen(fullscreen)) settings.fullscreen = fullscreen;
            settings.stretchToFit = stretchToFit;
            stage.setFit(stretchToFit ? rt::Stage::Fit::Stretch : rt::Stage::Fit::KeepProportions);
            syncSize();
            lost = true;
        });
        // The picture is kept in a texture of the window's size, so that a
        // frame in which only a figure moved redraws that figure's part and
        // copies the rest; the record says what the texture shows.
        SDL_Texture* canvas = nullptr;
        int canvasW = 0, canvasH = 0;
        rt::FrameRecord shown;
        auto present = [&](int ow, int oh, rt::FrameRecord& now) {
            std::optional<std::vector<rt::Rectangle>> areas;  // nullopt: all of it
            if (!lost && canvas && canvasW == ow && canvasH == oh) {
                areas = rt::FrameRecord::changedAreas(shown, now);
                if (areas && areas->empty()) return false;
            }
            if (!canvas || canvasW != ow || canvasH != oh) {
                if (canvas) SDL_DestroyTexture(canvas);
                canvas = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ow, oh);
                // Copied pixel for pixel onto the window: sampling the
                // nearest texel gives the same picture for less work.
                if (canvas) SDL_SetTextureScaleMode(canvas, SDL_ScaleModeNearest);
                canvasW = ow, canvasH = oh;
                areas.reset();
            }
            if (canvas && SDL_SetRenderTarget(sdl, canvas) == 0) {
                if (!areas) app_.render(renderer, ow, oh);
                for (const rt::Rectangle& area : areas ? *areas : std::vector<rt::Rectangle>{}) {
                    renderer.pushClip(area);
                    app_.render(renderer, ow, oh);
                    renderer.popClip();
                }
                SDL_SetRenderTarget(sdl, nullptr);
                SDL_RenderSetClipRect(sdl, nullptr);
                SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(sdl, canvas, nullptr, nullptr);
            } else {
                // No texture to draw into: the whole picture, every time.
                app_.render(renderer, ow, oh);
            }
            renderer.finish();
            shown = std::move(now);
            lost = false;
            return true;
        };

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
                        switch (e.window.event) {
                            case SDL_WINDOWEVENT_SIZE_CHANGED:
                                // The size the window has now, as the event
                                // tells it, not the size last asked for.
                                stage.setWindowSize(e.window.data1, e.window.data2);
                                lost = true;
                                break;
                            case SDL_WINDOWEVENT_EXPOSED:
                            case SDL_WINDOWEVENT_SHOWN:
                            case SDL_WINDOWEVENT_RESTORED:
                                lost = true;
                                break;
                            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                                pacer.setPeriod(displayPeriod(window));
                                break;
                            case SDL_WINDOWEVENT_FOCUS_LOST:
                                toBackground();
                                break;
                            case SDL_WINDOWEVENT_FOCUS_GAINED:
                                toForeground();
                                break;
                            default:
                                break;
                        }
                        break;
                    case SDL_RENDER_TARGETS_RESET:
                    case SDL_RENDER_DEVICE_RESET:
                        lost = true;  // the kept picture is gone with them
                        break;
                    case SDL_APP_WILLENTERBACKGROUND:
                        toBackground();
                        break;
                    case SDL_APP_DIDENTERFOREGROUND:
                        toForeground();
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                    case SDL_MOUSEMOTION:
                        // A dragged figure follows at once.
                        if (queuePointerEvent(stage, e)) changed = true;
                        break;
                    case SDL_DROPFILE:
                        app::takeDroppedFile(e.drop.file);
                        changed = true;
                        break;
                    case SDL_KEYDOWN:
                        if (isFullscreenKey(e.key))
                            toggleFullscreen();
                        else if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                            stage.queueKey("back");
                        break;
                    default:
                        break;
                }
            }

            double now = seconds();
            accumulator += now - last;
            last = now;
            int ticks = 0;
            while (accumulator >= tickSeconds && !app_.quitRequested()) {
                accumulator -= tickSeconds;
                app_.tick();
                changed = true;
                if (++ticks == kMaxTicksPerFrame) {
                    accumulator = 0;
                    break;
                }
            }

            const Uint32 state = SDL_GetWindowFlags(window);
            const bool visible = !(state & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
            if (visible && (changed || lost)) {
                int ow = 0, oh = 0;
                SDL_GetRendererOutputSize(sdl, &ow, &oh);
                rt::FrameRecord now;
                app_.render(now, ow, oh);
                if (present(ow, oh, now) && frameLog)
                    std::fprintf(frameLog, "%.3f %llu %s\n", (seconds() - opened) * 1000,
                                 static_cast<unsigned long long>(stage.tickCount()), openWindows(app_.root()).c_str());
                changed = false;
            }
            if (rt::SoundMixer* mixer = rt::SoundMixer::current()) mixer->pump();

            bool wantHand = overButton(stage.hoverTarget());
            if (wantHand != handShown && hand && arrow) {
                SDL_SetCursor(wantHand ? hand : arrow);
                handShown = wantHand;
            }
            sleepSeconds(pacer.finishFrame(seconds()));
        }
        if (canvas) SDL_DestroyTexture(canvas);
        if (frameLog) std::fclose(frameLog);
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
