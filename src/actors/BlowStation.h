#pragma once
// The hair blow station figure; all stations behave alike (Station).
#include "actors/Station.h"

namespace actors {

class BlowStation : public Station {
public:
    std::string className() const override;
};

}  // namespace actors
