/*
 * Supplies only the class name; the behaviour is inherited from Station.
 */
#include "actors/CutStation.h"

namespace actors {

std::string CutStation::className() const { return "CutStation"; }

}  // namespace actors
