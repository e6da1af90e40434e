#pragma once
// A rounded button of the showcase with a label, a hover look and a pressed
// look; it takes every hit inside it (its label never does).
#include <memory>
#include <string>

#include "runtime/Sprite.h"
#include "runtime/TextField.h"

namespace app {

class ShowcaseButton : public rt::Sprite {
public:
    ShowcaseButton(const std::string& label, double width, double height);

    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    std::string className() const override { return "ShowcaseButton"; }
    void describe(rt::FieldSink& sink) const override;

private:
    void onOver(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);
    void onDown(rt::MouseEvent& e);
    void onUp(rt::MouseEvent& e);
    void redraw();

    double w_, h_;
    bool hovered_ = false, pressed_ = false;
    std::shared_ptr<rt::TextField> label_;
};

}  // namespace app
