#include "app/WebLoop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>

#include "app/Application.h"
#include "app/DesktopLoop.h"
#include "app/FileDrop.h"
#include "app/HeadlessDriver.h"
#include "app/PointerInput.h"
#include "platform/WebStorage.h"
#include "runtime/FrameRecord.h"
#include "runtime/SdlRenderer.h"
#include "runtime/SharedObject.h"
#include "runtime/SoundMixer.h"

namespace app {

namespace {

constexpr int kMaxTicksPerFrame = 5;    // after a stall, catch up this far and drop the rest
constexpr double kSyncEverySeconds = 10;  // settings and notices reach IndexedDB this often
constexpr double kDrivenDrawSeconds = 0.25;

struct Loop {
    Application* app = nullptr;
    HeadlessDriver* driver = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    rt::SdlRenderer* renderer = nullptr;
    rt::FrameRecord shown;
    bool lost = true;
    bool foreground = true;
    bool drawnOnce = false;
    double last = 0, accumulator = 0, lastSync = 0, lastDrawn = 0;
    std::string reply;  // the last protocol reply, alive until the next call
};
Loop& loop() {
    static Loop l;
    return l;
}

double seconds() { return emscripten_get_now() / 1000.0; }

void toBackground() {
    Loop& l = loop();
    if (!l.foreground) return;
    l.foreground = false;
    l.app->notice("deactivate");
    platform::WebStorage::sync(nullptr);
}

void toForeground() {
    Loop& l = loop();
    if (l.foreground) return;
    l.foreground = true;
    // The hidden time is not caught up: the day goes on where it paused.
    l.last = seconds();
    l.accumulator = 0;
    l.lost = true;
    l.app->notice("activate");
}

void handle(const SDL_Event& e, rt::Stage& stage) {
    Loop& l = loop();
    switch (e.type) {
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                int w = 0, h = 0;
                SDL_GetWindowSize(l.window, &w, &h);
                stage.setWindowSize(w, h);
            }
            l.lost = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            l.lost = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            // A finger arrives as the mouse (SDL follows the first finger
            // only, so a second one is ignored). A page driven by the
            // protocol takes it too, at its next step.
            queuePointerEvent(stage, e);
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && e.key.keysym.sym == SDLK_ESCAPE) stage.queueKey("back");
            break;
        default:
            break;
    }
}

void frame() {
    Loop& l = loop();
    Application& app = *l.app;
    rt::Stage& stage = app.stage();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, stage);

    const double now = seconds();
    if (!l.driver && l.foreground) {
        const double tickSeconds = 1.0 / stage.frameRate();
        l.accumulator += now - l.last;
        int ticks = 0;
        while (l.accumulator >= tickSeconds && !app.quitRequested()) {
            l.accumulator -= tickSeconds;
            app.tick();
            if (++ticks == kMaxTicksPerFrame) {
                l.accumulator = 0;
                break;
            }
        }
    }
    l.last = now;
    if (rt::SoundMixer* mixer = rt::SoundMixer::current()) mixer->pump();
    if (now - l.lastSync >= kSyncEverySeconds) {
        l.lastSync = now;
        platform::WebStorage::sync(nullptr);
    }

    // A page driven by the protocol shows its picture for watching only: a
    // few times a second is enough, and leaves the page free for commands.
    if (l.driver && !l.lost && now - l.lastDrawn < kDrivenDrawSeconds) return;
    l.lastDrawn = now;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(l.sdl, &ow, &oh);
    rt::FrameRecord record;
    app.render(record, ow, oh);
    // The canvas keeps its picture while nothing is drawn.
    const auto areas = rt::FrameRecord::changedAreas(l.shown, record);  // nullopt: all of it
    if (l.lost || !areas || !areas->empty()) {
        app.render(*l.renderer, ow, oh);
        l.renderer->finish();
        l.shown = std::move(record);
        l.lost = false;
        if (!l.drawnOnce) {
            l.drawnOnce = true;
            // When the player first sees the game (the page's benchmark reads it).
            EM_ASM({ Module["salonFirstFrameMs"] = performance.now(); });
        }
    }
}

// The page's own lifecycle, heard at once (a hidden page gets no frames).
EM_JS(void, salon_watch_page, (), {
    // A phone held upright keeps the day paused when the page shows again.
    document.addEventListener("visibilitychange", function() {
        var turned = Module["salonTurned"] && Module["salonTurned"]();
        Module["ccall"]("salon_page_event", null, ["number"], [document.visibilityState === "hidden" || turned ? 0 : 1]);
    });
    window.addEventListener("pagehide", function(e) {
        Module["ccall"]("salon_page_event", null, ["number"], [e.persisted ? 0 : 2]);
    });
    window.addEventListener("pageshow", function(e) {
        if (e.persisted) Module["ccall"]("salon_page_event", null, ["number"], [1]);
    });
    if (Module["salonReady"]) Module["salonReady"]();
});

}  // namespace

void WebLoop::keepStores() {
    rt::SharedObject::setPersister([](rt::SharedObject::Persisted done) { platform::WebStorage::sync(std::move(done)); });
}

int WebLoop::run() {
    Loop& l = loop();
    l.app = &app_;
    l.driver = driver_;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        DesktopLoop::reportNoDisplay("video", SDL_GetError());
        return 2;
    }
    const Options& o = app_.options();
    l.window = SDL_CreateWindow("Zelvora Hair Salon", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, o.windowWidth,
                                o.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (l.window) l.sdl = SDL_CreateRenderer(l.window, -1, SDL_RENDERER_ACCELERATED);
    if (!l.sdl) {
        DesktopLoop::reportNoDisplay("renderer", SDL_GetError());
        return 2;
    }
    // The browser paces the frames itself.
    static rt::SdlRenderer renderer(l.sdl);
    l.renderer = &renderer;
    int w = 0, h = 0;
    SDL_GetWindowSize(l.window, &w, &h);
    app_.stage().setFit(rt::Stage::Fit::KeepProportions);
    app_.stage().setWindowSize(w, h);
    if (rt::SoundMixer* mixer = rt::SoundMixer::current()) {
        std::string error;
        // The page resumes the browser's audio at the first tap.
        if (!mixer->openDevice(error)) std::fprintf(stderr, "audio: no output device (%s); running silent\n", error.c_str());
    }
    l.last = l.lastSync = seconds();
    salon_watch_page();
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}

}  // namespace app

// 0 hidden, 1 shown again, 2 left for good.
extern "C" EMSCRIPTEN_KEEPALIVE void salon_page_event(int what) {
    if (!app::loop().app) return;
    if (what == 1) {
        app::toForeground();
        return;
    }
    app::toBackground();
    if (what == 2) {
        app::loop().app->notice("exiting");
        platform::WebStorage::sync(nullptr);
    }
}

// One protocol line in, its reply out (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* salon_command(const char* line) {
    app::Loop& l = app::loop();
    if (!l.driver) {
        l.reply = "{\"ok\":false,\"error\":\"the page was not opened for automation (add ?automation to its address)\"}";
        return l.reply.c_str();
    }
    l.reply = l.driver->handle(line ? line : "");
    return l.reply.c_str();
}

// For bench/web: runs up to ticks logic ticks (fewer when the day ends),
// then draws the frame whole renders times, each waited for (a pixel read
// back), and replies {"ticks", "tickMs", "renderMs"} (milliseconds each).
extern "C" EMSCRIPTEN_KEEPALIVE const char* salon_bench(int ticks, int renders) {
    app::Loop& l = app::loop();
    if (!l.app || !l.renderer) return "{}";
    const double t0 = emscripten_get_now();
    int ran = 0;
    for (; ran < ticks && !l.app->quitRequested(); ++ran) l.app->tick();
    const double t1 = emscripten_get_now();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(l.sdl, &ow, &oh);
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    for (int i = 0; i < renders; ++i) {
        l.app->render(*l.renderer, ow, oh);
        SDL_RenderReadPixels(l.sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        l.renderer->finish();
    }
    const double t2 = emscripten_get_now();
    l.lost = true;
    l.reply = "{\"ticks\":" + std::to_string(ran) + ",\"tickMs\":" + std::to_string(ran ? (t1 - t0) / ran : 0) +
              ",\"renderMs\":" + std::to_string(renders ? (t2 - t1) / renders : 0) + "}";
    return l.reply.c_str();
}

// A file the player chose or dropped on the page, copied by the page into
// the browser's file system: the options' import asks about it.
extern "C" EMSCRIPTEN_KEEPALIVE void salon_file_chosen(const char* path) {
    if (path) app::takeDroppedFile(SDL_strdup(path));
}
