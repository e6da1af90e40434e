#pragma once
// A station figure of the salon day. It shows the label "stage" + salon +
// level chosen by the day screen and answers, from that label, how long one
// service takes (`waktuAnim`, seconds), how much it adds to a customer's
// patience (`plusPatience`, a share) and to a service's money (`plusMoney`).
// The figure itself stays stopped.
#include "shell/BaseClip.h"

namespace actors {

class Station : public shell::BaseClip {
public:
    Station();

    double waktuAnim = 3.5;
    double plusPatience = 0;
    double plusMoney = 0;

    // The values of the current label; a label of no level keeps them.
    void Update() override;
    void describe(rt::FieldSink& sink) const override;
};

}  // namespace actors
