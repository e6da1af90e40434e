#pragma once
// Keeps the window's loop at the display's rate and never faster. Many
// drivers claim vsync and return from a present at once (a virtual X server,
// some compositors), and a still screen presents nothing to wait on; so the
// pacer keeps its own beat, one display period per pass, and the loop sleeps
// what is left of each period. Where the driver does wait for the display,
// the pacer wakes a little before the beat so that the present's own wait
// lands on the display's refresh rather than one after it.
//
//   FramePacer pacer(1.0 / 60, vsyncClaimed);
//   loop { ...; sleepSeconds(pacer.finishFrame(now())); }
namespace app {

class FramePacer {
public:
    FramePacer(double periodSeconds, bool vsyncClaimed);

    void setPeriod(double periodSeconds);
    double period() const { return period_; }

    // Ends one pass of the loop at time now (monotonic seconds) and returns
    // how long to sleep before the next pass begins.
    double finishFrame(double now);

    // How early a pass may begin where the driver waits for the display.
    static constexpr double kVsyncLead = 0.002;

private:
    double period_;
    double lead_;
    double next_ = -1;  // when the next pass is due
};

}  // namespace app
