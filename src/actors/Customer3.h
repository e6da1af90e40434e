#pragma once
// A customer of salon 3: girls (looks 1-6) and boys (7-12) from day 1, each
// drawing from its own bag; a look-6 girl or a look-11 boy falling to one
// heart costs every other customer a heart.
#include "actors/Customer.h"

namespace actors {

class Customer3 : public Customer {
public:
    int salon() const override { return 3; }
    bool heartSpreader() const override;
    void cekCustomerBaru() override;

protected:
    void chooseLookAndHair() override;
    void setUpFigure() override;
    void onOneHeart() override;

private:
    void girlLook(int drawn, int day);
    int drawn_ = 0;  // the value drawn from the bag, before any turn
};

}  // namespace actors
