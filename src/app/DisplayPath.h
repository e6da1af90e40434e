#pragma once
// Names display objects for the automation protocol: a path from the
// application root by child name, separated by "/"; "#i" is the child at
// index i; "" is the root itself.
#include <string>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace app {

class DisplayPath {
public:
    // The object at path under root, or nullptr with error set to what is
    // missing.
    static rt::DisplayObject* resolve(rt::DisplayObjectContainer& root, const std::string& path, std::string& error);
    // Writes the path of object under root and returns true; false when the
    // object is not under root. A child without a usable name (none, one
    // an earlier sibling shares, or one with "/" or a leading "#") is "#i".
    static bool pathOf(const rt::DisplayObjectContainer& root, const rt::DisplayObject* object, std::string& path);
};

}  // namespace app
