#pragma once
// An employee figure of the salon day (hair wash, blow-dry, hair spa). It
// plays from "place" + salon or "placeIM" + salon and keeps that label while
// its own animation runs; an upgraded employee ("placeIM") saves the share
// `waktuAnim` of every service it does. `oBalon` is its tiredness balloon.
#include "shell/BaseClip.h"

namespace actors {

class Clerk : public shell::BaseClip {
public:
    Clerk();
    std::string className() const override { return "Clerk"; }

    double waktuAnim = 0;

    void Update() override;
    void describe(rt::FieldSink& sink) const override;

    // Whether the label names an upgraded employee of some salon.
    static bool improved(const std::string& label);
    // Drawing only: the tired face `oLelah` shows while the tiredness
    // balloon does.
    static void showTiredLook(const rt::DisplayObjectContainer& clerk);
};

}  // namespace actors
