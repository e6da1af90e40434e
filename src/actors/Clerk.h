#pragma once
// An employee figure of the salon day (hair wash, blow-dry, hair spa). The
// day shows it at its salon, upgraded or not as the saved record says: it
// plays from "place" + salon or "placeIM" + salon and keeps that label while
// its own animation runs. An upgraded employee saves the share `waktuAnim`
// of every service it does, known from the record, never from its label.
// `oBalon` is its tiredness balloon.
#include "shell/BaseClip.h"

namespace actors {

class Clerk : public shell::BaseClip {
public:
    Clerk();
    std::string className() const override { return "Clerk"; }

    double waktuAnim = 0;

    // Plays from its place in salon s (1-3), upgraded or not.
    void show(int salon, bool upgraded);
    void Update() override;
    void describe(rt::FieldSink& sink) const override;

    // The label an employee of salon s starts from; upgraded employees of
    // salons 1-3 only are improved.
    static std::string placeLabel(int salon, bool upgraded);
    static bool improvedAt(int salon, bool upgraded) { return upgraded && salon >= 1 && salon <= 3; }
    // Drawing only: the tired face `oLelah` shows while the tiredness
    // balloon does.
    static void showTiredLook(const rt::DisplayObjectContainer& clerk);

private:
    bool improved_ = false;
};

}  // namespace actors
