/*
 * Supplies the class name of BlowStation; its other behaviour is inherited from Station.
 */
#include "actors/BlowStation.h"

namespace actors {

std::string BlowStation::className() const { return "BlowStation"; }

}  // namespace actors
