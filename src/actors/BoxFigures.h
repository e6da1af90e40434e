#pragma once
// The six choice boxes, one class per drawn box: the hair boxes of each
// salon's girls and boys, and the manicure box of salon 3.
#include <string>

#include "actors/StyleBox.h"

namespace actors {

class BOXRAMBUT : public StyleBox {
public:
    std::string className() const override { return "BOXRAMBUT"; }
};

class BOXRAMBUT2CEW : public StyleBox {
public:
    std::string className() const override { return "BOXRAMBUT2CEW"; }
};

class BOXRAMBUT2COW : public StyleBox {
public:
    std::string className() const override { return "BOXRAMBUT2COW"; }
};

class BOXRAMBUT3CEW : public StyleBox {
public:
    std::string className() const override { return "BOXRAMBUT3CEW"; }
};

class BOXRAMBUT3COW : public StyleBox {
public:
    std::string className() const override { return "BOXRAMBUT3COW"; }
};

class BOXMANICURE : public StyleBox {
public:
    std::string className() const override { return "BOXMANICURE"; }
};

// Registers the six box classes with the symbol library.
void registerBoxClasses();

}  // namespace actors
