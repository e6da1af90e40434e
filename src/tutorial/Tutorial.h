#pragma once
// The tutorial day (window "Tutorial"): a salon-1 day with one customer and
// a prompt, oTutor, that shows one instruction per step and moves on only
// when the player has done it: seat her at the hair wash and start the wash,
// cut her hair in the cut box with a style that makes her smile, dry it, and
// take her payment. It runs on the salon day's rules (it is a GameStep3)
// with the changes below, and stores nothing.
#include "day/screen/GameStep3.h"

namespace tutorial {

class Tutorial : public day::GameStep3 {
public:
    Tutorial();
    std::string className() const override { return "Tutorial"; }

    static Tutorial* GetInstance();

    std::shared_ptr<rt::MovieClip> oTutor, bSkip;
    static constexpr int kSteps = 12;

    void onClickOKTutor();
    void onSkipTutor();

    // The salon day's rules the tutorial changes.
    int firstRequest() override { return 1; }
    void onSeated(actors::Customer& customer) override;
    void onPlaced(actors::Customer& customer) override;
    bool colourAtCutStation() const override { return false; }
    void onOrdered(actors::Customer& customer) override;
    int servicePrice(int plusMoney) const override { return 30 + plusMoney; }
    void onServiceEnded(actors::Customer& customer) override;
    void onBoxOpened() override;
    void afterLayering() override;
    int cutRowFrame() const override { return choiceBox().colours() + 3; }
    void afterHairArrow() override;
    void onStylePicked() override;
    // The whole bill and the look's tip, as in salons 2 and 3.
    int payment(int hearts, int bill, int tip) const override { return billFor(2, hearts, bill, tip); }
    bool countsTakings() const override { return false; }
    void onPaymentSegmentEnded() override;
    int nextAfterCut(const actors::Customer&) const override { return 3; }
    int nextAfterBlow(const actors::Customer&) const override { return 6; }

    void describe(rt::FieldSink& sink) const override;

private:
    int step() const { return oTutor ? oTutor->currentFrame() : 0; }
    void advance();
    void showPrompt(bool shown);
    // The face the box shows makes her happy: the choose button, arrows off.
    void cekSmile();
    void endTutorial();
    bool ended_ = false;
};

}  // namespace tutorial
