/*
 * Binds five symbol names to the customer classes spelled the same, with separate boy classes for
 * salons 2 and 3.
 */
#include "actors/CustomerFigures.h"

#include "runtime/Library.h"

namespace actors {

void registerCustomerClasses() {
    rt::Library::registerClass<LEVEL1CUSTOMER>("LEVEL1CUSTOMER");
    rt::Library::registerClass<LEVEL2CUSTOMER>("LEVEL2CUSTOMER");
    rt::Library::registerClass<LEVEL2CUSTOMERCOWOK>("LEVEL2CUSTOMERCOWOK");
    rt::Library::registerClass<LEVEL3CUSTOMER>("LEVEL3CUSTOMER");
    rt::Library::registerClass<LEVEL3CUSTOMERCOWOK>("LEVEL3CUSTOMERCOWOK");
}

}  // namespace actors
