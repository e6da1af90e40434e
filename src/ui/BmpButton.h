#pragma once
// A button with the same hover test but no routing: its screen attaches its
// own handler. Its frames come in pairs, an odd normal look and the even hover
// look after it; the look changes only while bolCek is set.
#include "ui/ButtonHover.h"
#include "runtime/MovieClip.h"

namespace ui {

class BmpButton : public rt::MovieClip {
public:
    BmpButton();
    std::string className() const override { return "BmpButton"; }

    bool bolCek = true;

private:
    void onMove(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);

    ButtonHover hover_;
};

}  // namespace ui
