/*
 * Supplies the class name of BathStation; its other behaviour is inherited from Station.
 */
#include "actors/BathStation.h"

namespace actors {

std::string BathStation::className() const { return "BathStation"; }

}  // namespace actors
