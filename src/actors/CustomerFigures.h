#pragma once
// The customers' figure classes, one per drawn figure: they run the creation
// of their customer once the figure's parts exist. The service frames' scripts
// join them with serving.
#include "actors/Customer.h"
#include "actors/MixedCustomer.h"

namespace actors {

class LEVEL1CUSTOMER : public Customer {
public:
    LEVEL1CUSTOMER() { create(); }
};

class LEVEL2CUSTOMER : public MixedCustomer {
public:
    LEVEL2CUSTOMER() : MixedCustomer(2, false) { create(); }
};

class LEVEL2CUSTOMERCOWOK : public MixedCustomer {
public:
    LEVEL2CUSTOMERCOWOK() : MixedCustomer(2, true) { create(); }
};

class LEVEL3CUSTOMER : public MixedCustomer {
public:
    LEVEL3CUSTOMER() : MixedCustomer(3, false) { create(); }
};

class LEVEL3CUSTOMERCOWOK : public MixedCustomer {
public:
    LEVEL3CUSTOMERCOWOK() : MixedCustomer(3, true) { create(); }
};

// Registers the five figure classes with the symbol library.
void registerCustomerClasses();

}  // namespace actors
