#pragma once
// The cashier employee figure: an upgraded one (shown from "placeIM" +
// salon, as the saved record says) adds `tips` to every payment it takes.
#include "shell/BaseClip.h"

namespace actors {

class ClerkCashier : public shell::BaseClip {
public:
    ClerkCashier();
    std::string className() const override { return "ClerkCashier"; }

    double tips = 0;

    // Plays from its place in salon s (1-3), upgraded or not.
    void show(int salon, bool upgraded);
    void Update() override;
    void describe(rt::FieldSink& sink) const override;

private:
    bool improved_ = false;
};

}  // namespace actors
