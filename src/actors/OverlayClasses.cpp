/*
 * Binds four overlay symbol names to their classes and then has registerBoxClasses add its own, so
 * a single call to registerOverlayClasses covers both groups.
 */
#include "actors/OverlayClasses.h"

#include "actors/BoxFigures.h"
#include "actors/NEWCUSTOMERBOX.h"
#include "actors/animasistartendday.h"
#include "actors/kachinganim.h"
#include "actors/tandaistirahat.h"
#include "runtime/Library.h"

namespace actors {

void registerOverlayClasses() {
    rt::Library::registerClass<NEWCUSTOMERBOX>("NEWCUSTOMERBOX");
    rt::Library::registerClass<animasistartendday>("animasistartendday");
    rt::Library::registerClass<kachinganim>("kachinganim");
    rt::Library::registerClass<tandaistirahat>("tandaistirahat");
    registerBoxClasses();
}

}  // namespace actors
