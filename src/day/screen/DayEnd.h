#pragma once
// The end of a salon day on screen: the closing that decides the result, the
// win and lose windows, the stored best with its gold, sharing the result,
// the warning before leaving, and the ways back to the day map. It owns the
// day's result and whether the closing has handed the day to its end; the
// windows themselves are the drawing's (DayLayout).
#include "day/parts/DayResult.h"

namespace rt {
class DisplayObject;
class FieldSink;
}  // namespace rt

namespace day {

class GameStep3;

class DayEnd {
public:
    explicit DayEnd(GameStep3& day) : day_(day) {}
    DayEnd(const DayEnd&) = delete;
    DayEnd& operator=(const DayEnd&) = delete;

    // Whether the day is won and its once-only end steps.
    const DayResult& result() const { return result_; }
    // The closing found the salon empty and handed the day to its end.
    bool dayEnded() const { return dayEnded_; }

    // The clock reached 0 and nobody is inside: the day's result is decided
    // here (win or lose windows come with the end of the day).
    void endOfDay();
    void addWindowWin();
    void clearExpertGoal();
    void checkShareFB(bool success, int gems);
    // A share button of the win window: posts the day, or asks for the login.
    void shareDay(int gems);
    void addPopUpWarning();
    void removePopUpWarning();
    // The result windows' and the warning's ways back to the day map.
    void tryAgain();
    void continueToMap(rt::DisplayObject* button);
    void leaveDay();

    // The result windows' inspect fields and the result's.
    void describe(rt::FieldSink& sink) const;

private:
    GameStep3& day_;
    DayResult result_;
    bool dayEnded_ = false;
};

}  // namespace day
