#pragma once
// A customer of salon 2: girls (looks 1-7) and, from day 6, boys (8-10),
// each drawing from its own bag; a look-6 girl falling to one heart costs
// every other customer a heart.
#include "actors/Customer.h"

namespace actors {

class Customer2 : public Customer {
public:
    int salon() const override { return 2; }
    bool heartSpreader() const override;
    void cekCustomerBaru() override;

protected:
    void chooseLookAndHair() override;
    void setUpFigure() override;
    void onOneHeart() override;
};

}  // namespace actors
