#pragma once
// The runtime's showcase: a small salon corner built in code, with floating
// bubbles, a spinning flower and a bobbing coin, text in both of the game's
// fonts and a button that counts its clicks. The start screen until the
// game's own screens exist; the coin can be dragged about; every motion is by tick, so a frame is the same
// on every run.
#include <memory>
#include <vector>

#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"

namespace app {

class ShowcaseButton;

class Showcase : public rt::Sprite {
public:
    Showcase();

    int clicks() const { return clicks_; }
    std::string className() const override { return "Showcase"; }
    void describe(rt::FieldSink& sink) const override;

private:
    void onEnterFrame(rt::Event& e);
    void onClick(rt::MouseEvent& e);
    void animate();
    void onCoinDown(rt::MouseEvent& e);
    void buildBackground();
    void addCustomers();

    long frame_ = 0;
    int clicks_ = 0;
    int popFrames_ = 0;
    double coinX_ = 690, coinY_ = 250;
    std::vector<std::shared_ptr<rt::Shape>> bubbles_;
    std::shared_ptr<rt::Sprite> flower_, coin_, heart_;
    std::shared_ptr<rt::TextField> title_, body_, count_;
    std::shared_ptr<ShowcaseButton> button_;
};

}  // namespace app
