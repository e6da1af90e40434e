#pragma once
// One symbol of the library: an image or a clip, with the file it came from
// (for error messages) and the linkage class that serves it.
#include <string>

#include "runtime/BitmapData.h"
#include "runtime/Timeline.h"

namespace rt {

struct Symbol {
    enum Kind { Image, Clip };
    Kind kind = Clip;
    std::string name;
    std::string file;       // relative to the asset folder, e.g. "layouts/ui.json"
    std::string className;  // the "class" field; empty: the symbol's own name

    // An image: the PNG relative to the asset folder, its density and where
    // its top-left corner lies in the symbol's space.
    std::string image;
    double density = 2;
    double x = 0, y = 0;
    BitmapDataPtr bitmap;

    Timeline timeline;

    // The linkage name: the class the library looks up for this symbol.
    const std::string& linkage() const { return className.empty() ? name : className; }
    std::string where() const { return file + ": " + name; }
};

}  // namespace rt
