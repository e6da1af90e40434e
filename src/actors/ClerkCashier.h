#pragma once
// The cashier employee figure: an upgraded one ("placeIM" + salon) adds
// `tips` to every payment it takes.
#include "shell/BaseClip.h"

namespace actors {

class ClerkCashier : public shell::BaseClip {
public:
    ClerkCashier();
    std::string className() const override { return "ClerkCashier"; }

    double tips = 0;

    void Update() override;
    void describe(rt::FieldSink& sink) const override;
};

}  // namespace actors
