#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs passes that each take `work` seconds, sleeping what the pacer asks
// (a sleep may end `late` seconds after it should); returns pass start times.
std::vector<double> passes(app::FramePacer& pacer, int n, double work, double late = 0) {
    std::vector<double> starts;
    double t = 0;
    for (int i = 0; i < n; ++i) {
        starts.push_back(t);
        t += work;
        double sleep = pacer.finishFrame(t);
        if (sleep > 0) t += sleep + late;
    }
    return starts;
}

// A driver that claims vsync and returns at once, or a still screen with no
// present at all: the loop still keeps to the display's rate, never faster.
TEST(FramePacer, NeverRunsFasterThanTheDisplay) {
    const double period = 1.0 / 60;
    for (bool vsyncClaimed : {false, true}) {
        app::FramePacer pacer(period, vsyncClaimed);
        auto starts = passes(pacer, 600, 0.001);
        const double seconds = starts.back() - starts.front();
        EXPECT_NEAR(599 / seconds, 60, 0.5) << "vsync claimed: " << vsyncClaimed;
        // Where the driver claims vsync the pass begins a little early, so
        // that the present's own wait meets the refresh; never by more.
        for (size_t i = 1; i < starts.size(); ++i)
            EXPECT_GE(starts[i] - starts[i - 1], period - app::FramePacer::kVsyncLead - 1e-9);
    }
}

// Sleeps that end late do not slow the average rate (the beat moves by whole
// periods), and a stall does not make the loop race to catch up.
TEST(FramePacer, KeepsTheBeatThroughLateWakeUpsAndStalls) {
    const double period = 1.0 / 60;
    app::FramePacer pacer(period, false);
    auto starts = passes(pacer, 300, 0.002, 0.0005);
    EXPECT_NEAR(299 / (starts.back() - starts.front()), 60, 0.5);

    app::FramePacer stalled(period, false);
    EXPECT_GT(stalled.finishFrame(0.001), 0);
    EXPECT_NEAR(stalled.finishFrame(0.5), period, 1e-9);  // a fresh beat, one period on
    EXPECT_NEAR(stalled.finishFrame(0.5 + period + 0.001), period - 0.001, 1e-9);
}

}  // namespace
