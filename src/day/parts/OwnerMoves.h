#pragma once
// The owner's moves between orders: the walk to her first order (she fades
// out, is placed at frame kPlaceFrame and fades back in by kMoveFrames), the
// fade-out after a service and the fade-in at the next order; and whether
// the fade-out that runs ends a visit to the cashier desk.
//
// Invariants: a running move or fade counts its frames from 0; ending one
// stops it and sets its count back to 0. What the move aims at (a station's
// customer or the desk) and where she is placed are kept with it; the
// customer a fade-out is for is kept until the next one starts.
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace rt {
class FieldSink;
}

namespace day {

class OwnerMoves {
public:
    static constexpr int kPlaceFrame = 5, kMoveFrames = 10;
    struct Move {
        bool running = false;
        int counter = 0;
        rt::DisplayObjectPtr target;  // the order's customer, or the desk
        rt::Point to;                 // where she is placed
    };
    struct Fade {
        bool running = false;
        int counter = 0;
    };

    const Move& move() const { return move_; }
    void startMove(const rt::DisplayObjectPtr& target, rt::Point to);
    // One frame of the move: its count now.
    int stepMove() { return ++move_.counter; }
    void endMove() {
        move_.running = false;
        move_.counter = 0;
    }

    const Fade& fadeOut() const { return out_; }
    const rt::DisplayObjectPtr& fadedFor() const { return fadedFor_; }
    void startFadeOut(const rt::DisplayObjectPtr& customer);
    int stepFadeOut() { return ++out_.counter; }
    void endFadeOut() { out_ = {}; }

    const Fade& fadeIn() const { return in_; }
    void startFadeIn() { in_ = {true, 0}; }
    int stepFadeIn() { return ++in_.counter; }
    void endFadeIn() { in_ = {}; }

    // The fade-out ends her visit to the desk.
    bool fromCashier() const { return fromCashier_; }
    void setFromCashier(bool desk) { fromCashier_ = desk; }

    // "bolFadeFull", "bolFade", "bolFadeIn" and "bolFadeKasir".
    void describe(rt::FieldSink& sink) const;

private:
    Move move_;
    Fade out_, in_;
    rt::DisplayObjectPtr fadedFor_;
    bool fromCashier_ = false;
};

}  // namespace day
