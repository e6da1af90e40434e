// Full screen in a real window, with and without a window manager: the
// picture is laid out for the size the window really has on the X server
// after F11 and after Alt+Enter, never for the size asked for. Run under
// xvfb-run without a window manager (the test window.fullscreen_bare); with
// the dummy driver of the other tests it is skipped.
#include <gtest/gtest.h>

#include <cstring>

#include "app/Application.h"
#include "app/DesktopLoop.h"
#include "app/SalonProcess.h"
#include "runtime/Fonts.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <SDL.h>
#include <SDL_syswm.h>

namespace {

struct Seen {
    int stageW = 0, stageH = 0;  // what the picture is laid out for
    int realW = 0, realH = 0;    // the window on the X server
};

// The window's size as the X server has it, from the server itself.
bool realSize(SDL_Window* window, int& w, int& h) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return false;
    w = a.width;
    h = a.height;
    return true;
#else
    (void)window, (void)w, (void)h;
    return false;
#endif
}

void pushKey(SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.windowID = 1;
    SDL_PushEvent(&e);
}

TEST(WindowFullscreen, ThePictureFitsTheWindowItReallyHas) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (!SDL_getenv("DISPLAY") || (driver && std::strcmp(driver, "x11") != 0))
        GTEST_SKIP() << "needs an X display (the test window.fullscreen_bare runs it under xvfb-run)";
    rt::Fonts::setAssetDir(SALON_ASSET_DIR);  // the window's icon
    app::Options o;
    o.dataDir = (salontest::scratchDir("fullscreen") / "data").string();
    o.fps = 20;
    o.frames = 90;
    app::Application application(o);
    Seen on, off;
    SDL_Rect display{};
    application.stage().addPhase0Source([&] {
        SDL_Window* window = SDL_GetKeyboardFocus();
        for (Uint32 id = 1; !window && id < 8; ++id) window = SDL_GetWindowFromID(id);
        if (!window) return;
        auto see = [&](Seen& s) {
            s.stageW = application.stage().windowWidth();
            s.stageH = application.stage().windowHeight();
            realSize(window, s.realW, s.realH);
        };
        switch (application.stage().tickCount()) {
            case 10:
                SDL_GetDisplayBounds(0, &display);
                pushKey(SDLK_F11, KMOD_NONE);
                break;
            case 40:
                see(on);
                pushKey(SDLK_RETURN, KMOD_LALT);
                break;
            case 70: see(off); break;
            default: break;
        }
    });
    ASSERT_EQ(app::DesktopLoop(application).run(), 0);
    ASSERT_GT(display.w, 0);
    if (on.realW == 0) GTEST_SKIP() << "the window's size on the X server cannot be read";
    EXPECT_EQ(on.realW, display.w) << "full screen covers the display";
    EXPECT_EQ(on.realH, display.h);
    EXPECT_EQ(on.stageW, on.realW) << "laid out for the window it has";
    EXPECT_EQ(on.stageH, on.realH);
    EXPECT_EQ(off.realW, 800);
    EXPECT_EQ(off.realH, 480);
    EXPECT_EQ(off.stageW, off.realW) << "back in the window, laid out for it";
    EXPECT_EQ(off.stageH, off.realH);
}

}  // namespace
