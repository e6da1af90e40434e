/*
 * Draws the day's takings against its goals, once per Update(). The day is looked up through the
 * parent, and without one the bar stays as it was. Marks and fill share one scale, share(), so the
 * fill meets a mark just as the takings reach it. A newly reached level restarts the cue, which
 * stepCue() then plays one frame per call; reached_ only rises, so no level is told twice.
 */
#include "day/effects/TakingsBar.h"

#include <algorithm>
#include <cmath>

#include "data/DataGame.h"
#include "day/parts/DayView.h"
#include "runtime/TextField.h"

namespace day {

using data::DataGame;

TakingsBar::TakingsBar() {
    AddDispatcher();
    stop();
}

double TakingsBar::share(double t, double e) {
    if (!(e > 0)) return 0;
    // With e at 1000, takings of 1000 give 1000 / 1080, about 0.93 of the track; the clamp holds
    // from 1080 up.
    return std::clamp(t / (e * 1.08), 0.0, 1.0);
}

void TakingsBar::placeMarks(double goal, double expert) {
    if (auto mark = getChildByName("oGoalMark")) mark->setX(kWidth * share(goal, expert));
    if (auto mark = getChildByName("oExpertMark")) mark->setX(kWidth * share(expert, expert));
}

void TakingsBar::Update() {
    const auto* day = viewOf_.find(parent());
    if (!day) return;
    const DataGame::Day rules = DataGame::day(day->shownSalon(), day->shownDay());
    const double goal = rules.goal;
    // An expert goal below the goal is raised to it, so the crown never stands left of the flag.
    const double expert = std::max<double>(goal, rules.expertGoal);
    placeMarks(goal, expert);
    if (auto fill = getChildByName("oIsi")) fill->setScaleX(std::max(0.001, share(day->shownTakings(), expert)));
    const int now = day->shownTakings() >= expert ? 2 : day->shownTakings() >= goal && goal > 0 ? 1 : 0;
    if (now > reached_) {
        reached_ = now;
        cueFrame_ = 1;
        if (auto cue = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("oCue")))
            if (auto t = std::dynamic_pointer_cast<rt::TextField>(cue->getChildByName("tCue")))
                t->setText(now == 2 ? "Expert goal!" : "Goal reached!");
    }
    stepCue();
}

void TakingsBar::stepCue() {
    auto cue = getChildByName("oCue");
    if (!cue) return;
    if (cueFrame_ <= 0 || cueFrame_ > kCueFrames) {
        cue->setVisible(false);
        cueFrame_ = 0;
        return;
    }
    // A pop with a small overshoot, a hold, then a fade upwards.
    const double f = cueFrame_;
    // Frame 3 gives 0.8, frame 6 the peak of 1.2, and from frame 9 the size stays 1.
    const double pop = f < 6 ? 0.4 + 0.8 * (f / 6) : f < 9 ? 1.2 - 0.2 * ((f - 6) / 3) : 1.0;
    const double fade = f > kCueFrames - 8 ? (kCueFrames - f) / 8 : 1.0;
    cue->setVisible(true);
    cue->setScaleX(pop);
    cue->setScaleY(pop);
    cue->setAlpha(fade);
    if (auto mark = getChildByName(reached_ == 2 ? "oExpertMark" : "oGoalMark")) {
        // From frame 20 the scale is written as exactly 1; otherwise the mark would keep frame
        // 19's swing, about 0.75.
        const double wobble = cueFrame_ < 20 ? 1.0 + 0.25 * std::sin(f * 0.9) : 1.0;
        mark->setScaleX(wobble);
        mark->setScaleY(wobble);
    }
    ++cueFrame_;
}

}  // namespace day
