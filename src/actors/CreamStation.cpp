/*
 * Supplies only the class name; the behaviour is inherited from Station.
 */
#include "actors/CreamStation.h"

namespace actors {

std::string CreamStation::className() const { return "CreamStation"; }

}  // namespace actors
