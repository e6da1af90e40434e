#pragma once
// The HUD's takings bar (drawing only): a track filled by the day's takings,
// a flag at the goal and a crown at the expert goal, and a short cue that
// pops over the bar when the takings reach either. It reads the salon day it
// lives on and writes nothing but its own children. Layout symbol
// "TAKINGSBAR": children oIsi (the fill, scaled across), oGoalMark,
// oExpertMark and oCue (with its text tCue).
#include "day/parts/DayView.h"
#include "shell/BaseClip.h"

namespace day {

class TakingsBar : public shell::BaseClip {
public:
    TakingsBar();
    std::string className() const override { return "TakingsBar"; }
    void Update() override;

    // The track's width in the bar's own space.
    static constexpr double kWidth = 396;
    // Frames of the cue: pop in, hold, fade out.
    static constexpr int kCueFrames = 40;

    // Share of the track for takings t with the expert goal e: the expert
    // goal sits a little short of the end, so the bar never looks full
    // before it is reached.
    static double share(double t, double e);

private:
    int reached_ = 0;   // 0 none, 1 goal, 2 expert: what the cue last told
    int cueFrame_ = 0;  // frames into the cue; 0 when none shows
    DayViewOf viewOf_;
    void placeMarks(double goal, double expert);
    void stepCue();
};

}  // namespace day
