#pragma once
// The customers' figure classes, one per drawn figure: they run the creation
// of their customer once the figure's parts exist. The service frames' scripts
// join them with serving.
#include "actors/Customer.h"
#include "actors/Customer2.h"
#include "actors/Customer3.h"

namespace actors {

class LEVEL1CUSTOMER : public Customer {
public:
    LEVEL1CUSTOMER() { create(); }
};

class LEVEL2CUSTOMER : public Customer2 {
public:
    LEVEL2CUSTOMER() { create(); }
};

class LEVEL2CUSTOMERCOWOK : public Customer2 {
public:
    LEVEL2CUSTOMERCOWOK() { create(); }
    bool isCowok() const override { return true; }
};

class LEVEL3CUSTOMER : public Customer3 {
public:
    LEVEL3CUSTOMER() { create(); }
};

class LEVEL3CUSTOMERCOWOK : public Customer3 {
public:
    LEVEL3CUSTOMERCOWOK() { create(); }
    bool isCowok() const override { return true; }
};

// Registers the five figure classes with the symbol library.
void registerCustomerClasses();

}  // namespace actors
