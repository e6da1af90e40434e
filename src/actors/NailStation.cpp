/*
 * Supplies only the class name; the behaviour is inherited from Station.
 */
#include "actors/NailStation.h"

namespace actors {

std::string NailStation::className() const { return "NailStation"; }

}  // namespace actors
