#pragma once
// The named parts of a salon day's drawing, found once at set-up (null when
// the drawing lacks one), and the windows shown over the day while they are
// open. Drawing handles only: no rule reads its state from them.
#include <memory>

#include "runtime/DisplayObject.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace day {

struct DayLayout {
    // The salon, the cashier desk, the owner, the open/closed sign, the
    // start-of-day animation, the new-customer notice, the rest sign, the
    // cash animation, the goal caption, the pause button.
    std::shared_ptr<rt::MovieClip> oBG, oKasir, oChar, oClose, oStart, oNewCust, oRest, oCoin, oGoalText, bPause;
    // The HUD's texts: day, time, goal, takings.
    std::shared_ptr<rt::TextField> tDay, tTime, tGoal, tMoney;
    // The windows over the day: pause, win, lose, the warning, the reward,
    // the login, the employee tip.
    rt::DisplayObjectPtr PauseScreen, windowWin, windowLose, winWarning, winRewardGemMuncul, windowConnect, windowTutor;
};

}  // namespace day
