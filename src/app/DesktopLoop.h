#pragma once
// The windowed run: a resizable window with the accelerated renderer. Logic
// ticks at the frame rate through a fixed-step accumulator; the picture is
// drawn at most once per display refresh (FramePacer), only where it differs
// from the one on screen (rt::FrameRecord; the rest is kept in a texture),
// and not at all while the window is hidden or minimised. Pointer input is mapped to stage coordinates
// through the stage's fit and queued on the stage, so a drag follows at the
// display rate. F11 and Alt+Enter toggle full screen, remembered in the
// settings.
namespace app {

class Application;

class DesktopLoop {
public:
    explicit DesktopLoop(Application& app) : app_(app) {}
    // Returns the exit status: 0, or 2 when no display can be opened (or only
    // an invisible off-screen one).
    int run();

    // The one line a run without a usable display prints.
    static void reportNoDisplay(const char* what, const char* why);

private:
    Application& app_;
};

}  // namespace app
