#pragma once
// Where the automation protocol taps an object: the stage pixel nearest the
// centre of its bounds whose top-most hit target is the object or inside it.
#include <optional>
#include <string>

#include "runtime/Geometry.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Stage;
}  // namespace rt

namespace app {

class TapPoint {
public:
    // The point, or nullopt with error saying why (missing from the stage,
    // invisible, no area, or what covers it, named by its path under root).
    static std::optional<rt::Point> find(rt::Stage& stage, const rt::DisplayObjectContainer& root,
                                         rt::DisplayObject& object, const std::string& label, std::string& error);
    // Whether a tap whose top-most hit target is t reaches object.
    static bool reachedBy(rt::DisplayObject* t, rt::DisplayObject& object, double x, double y);
};

}  // namespace app
