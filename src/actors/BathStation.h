#pragma once
// The hair wash station figure; all stations behave alike (Station).
#include "actors/Station.h"

namespace actors {

class BathStation : public Station {
public:
    std::string className() const override;
};

}  // namespace actors
