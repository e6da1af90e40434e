#pragma once
// The browser's run: the canvas of the page as the window (sized by the
// page's CSS, at the screen's pixel density), a frame from each of the
// browser's animation frames with no blocking loop, logic at the frame rate
// through a fixed-step accumulator, the picture drawn again only when it
// changed. Hiding the page is the desktop's loss of focus ("deactivate",
// which stores the record, and the day pauses); leaving it is "exiting".
// A hidden page gets no animation frames, so it draws nothing.
//
// With a driver (the page opened for automation) the protocol's commands
// move the game, one exported call a line (salon_command), and the frames
// only show the picture.
namespace app {

class Application;
class HeadlessDriver;

class WebLoop {
public:
    WebLoop(Application& app, HeadlessDriver* driver) : app_(app), driver_(driver) {}
    // From now on a store is done only when IndexedDB has it: before the
    // first record is opened.
    static void keepStores();
    // Starts the loop and hands the page back to the browser; returns only
    // when no window can be made (the exit status, 2).
    int run();

private:
    Application& app_;
    HeadlessDriver* driver_;
};

}  // namespace app
