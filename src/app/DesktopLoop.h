#pragma once
// The windowed run: a resizable window with the accelerated renderer,
// rendering at the display rate (vsync) while logic ticks at the frame rate
// through a fixed-step accumulator. Pointer input is mapped to stage
// coordinates and queued on the stage, so a drag follows at the display rate.
namespace app {

class Application;

class DesktopLoop {
public:
    explicit DesktopLoop(Application& app) : app_(app) {}
    // Returns the exit status: 0, or 2 when no display can be opened.
    int run();

private:
    Application& app_;
};

}  // namespace app
