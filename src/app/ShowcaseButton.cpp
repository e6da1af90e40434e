/*
 * Draws a push button from rounded shapes and changes its look as the pointer enters, leaves,
 * presses and releases. The constructor builds the label before its first redraw, which needs it.
 * Each pointer handler only sets the hovered and pressed flags and calls redraw, which rebuilds
 * the whole picture from them.
 */
#include "app/ShowcaseButton.h"

#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"

namespace app {

namespace {
constexpr std::uint32_t kAccent = 0xF27A93, kAccentLight = 0xFFB3C2, kOutline = 0x9D4F5F, kShadow = 0xD9637C;
}

ShowcaseButton::ShowcaseButton(const std::string& label, double width, double height) : w_(width), h_(height) {
    buttonMode = true;
    setMouseChildren(false);
    label_ = std::make_shared<rt::TextField>(label, "myFont", 22, 0xFFFFFF);
    label_->name = "tLabel";
    label_->setBold(true);
    label_->setOutline(kAccent, 2);
    label_->setAlign(rt::TextField::Align::Center);
    label_->setBox(width, 0);
    label_->setY((height - label_->boxHeight()) / 2 - 2);
    addChild(label_);
    addEventListener(rt::MouseEvent::ROLL_OVER, this, &ShowcaseButton::onOver);
    addEventListener(rt::MouseEvent::ROLL_OUT, this, &ShowcaseButton::onOut);
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ShowcaseButton::onDown);
    addEventListener(rt::MouseEvent::MOUSE_UP, this, &ShowcaseButton::onUp);
    redraw();
}

void ShowcaseButton::redraw() {
    graphics.clear();
    double lift = pressed_ ? 0 : 4;
    // The shadow edge beneath gives the button its depth; pressing sinks it.
    graphics.beginFill(kShadow);
    graphics.lineStyle(2, kOutline);
    graphics.drawRoundRect(0, 4, w_, h_ - 4, 28);
    graphics.endFill();
    graphics.beginFill(hovered_ ? kAccentLight : kAccent);
    graphics.lineStyle(2, kOutline);
    // At height 60 the face is 56 high: it spans 0 to 56 when up and 4 to 60 when pressed, where
    // it covers the shadow exactly.
    graphics.drawRoundRect(0, 4 - lift, w_, h_ - 4, 28);
    graphics.endFill();
    graphics.lineStyle(0);
    graphics.beginFill(0xFFFFFF, hovered_ ? 0.45 : 0.3);
    graphics.drawRoundRect(12, 8 - lift, w_ - 24, (h_ - 4) * 0.3, 14);
    graphics.endFill();
    // The offset goes from -2 to 2 on a press, the same 4 pixels the face drops, so the text keeps
    // its place on it.
    label_->setY((h_ - label_->boxHeight()) / 2 + (pressed_ ? 2 : -2));
}

void ShowcaseButton::onOver(rt::MouseEvent&) {
    hovered_ = true;
    redraw();
}

void ShowcaseButton::onOut(rt::MouseEvent&) {
    // Leaving ends the press too: coming back with the mouse still held shows the hover look, not
    // the sunken one.
    hovered_ = pressed_ = false;
    redraw();
}

void ShowcaseButton::onDown(rt::MouseEvent&) {
    pressed_ = true;
    redraw();
}

void ShowcaseButton::onUp(rt::MouseEvent&) {
    pressed_ = false;
    redraw();
}

void ShowcaseButton::describe(rt::FieldSink& sink) const {
    sink.field("hovered", hovered_);
    sink.field("pressed", pressed_);
    sink.object("label", label_.get());
}

}  // namespace app
