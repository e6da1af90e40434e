#pragma once
// A rounded pink panel at a place, named: the plain container with a drawing
// of its own that the hit tests are made of.
#include <memory>
#include <string>

#include "runtime/Sprite.h"

inline std::shared_ptr<rt::Sprite> panel(double x, double y, double w, double h, const std::string& name) {
    auto s = std::make_shared<rt::Sprite>();
    s->name = name;
    s->graphics.beginFill(0xF27A93);
    s->graphics.drawRoundRect(0, 0, w, h, 16);
    s->setPosition(x, y);
    return s;
}
