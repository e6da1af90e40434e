#pragma once
// The manicure station figure; all stations behave alike (Station).
#include "actors/Station.h"

namespace actors {

class NailStation : public Station {
public:
    std::string className() const override;
};

}  // namespace actors
