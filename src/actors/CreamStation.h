#pragma once
// The hair spa station figure; all stations behave alike (Station).
#include "actors/Station.h"

namespace actors {

class CreamStation : public Station {
public:
    std::string className() const override;
};

}  // namespace actors
