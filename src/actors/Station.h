#pragma once
// A station figure of the salon day. The day shows it at the salon and
// upgrade level of the saved record (drawn as the label "stage" + salon +
// level), and from that level, never from the drawing, it answers how long
// one service takes (`waktuAnim`, seconds), how much it adds to a customer's
// patience (`plusPatience`, a share) and to a service's money (`plusMoney`),
// from its next frame on. The figure itself stays stopped.
#include "shell/BaseClip.h"

namespace actors {

class Station : public shell::BaseClip {
public:
    Station();

    double waktuAnim = 3.5;
    double plusPatience = 0;
    double plusMoney = 0;

    // Shows salon s (1-3) at upgrade level 1-3 (a level the rules lack
    // keeps the values).
    void show(int salon, int level);
    // The values of the level shown.
    void Update() override;
    void describe(rt::FieldSink& sink) const override;

private:
    int salon_ = 0, level_ = 0;
};

}  // namespace actors
