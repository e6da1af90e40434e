#pragma once
// A button drawn in a layout: frame 1 normal, frame 2 while the pointer is over
// its drawing (with the hand cursor), and every click routed through the one
// click routing table by the button's instance name without its digits.
#include <string>

#include "ui/ButtonHover.h"
#include "runtime/MovieClip.h"

namespace ui {

class BitmapButton : public rt::MovieClip {
public:
    BitmapButton();
    std::string className() const override { return "BitmapButton"; }

    // The routing key of the last press ("oChoose" for "oChoose3").
    const std::string& key() const { return key_; }

private:
    void onDown(rt::MouseEvent& e);
    void onClick(rt::MouseEvent& e);
    void onMove(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);
    void showHover(bool on);

    ButtonHover hover_;
    std::string key_;
};

}  // namespace ui
