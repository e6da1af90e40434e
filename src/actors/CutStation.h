#pragma once
// The cut and colour station figure; all stations behave alike (Station).
#include "actors/Station.h"

namespace actors {

class CutStation : public Station {
public:
    std::string className() const override;
};

}  // namespace actors
