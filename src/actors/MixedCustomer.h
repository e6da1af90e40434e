#pragma once
// A customer of a salon where boys come too (salons 2 and 3): girls and boys
// each draw from their own bag, and what her look and hair are, who comes
// new on which day and which looks cost everyone a heart are the salon's
// rules (rules/looks.json). The salons differ only by those rules.
#include "actors/Customer.h"

namespace actors {

class MixedCustomer : public Customer {
public:
    explicit MixedCustomer(int salon, bool boy) : salon_(salon), boy_(boy) {}
    int salon() const override { return salon_; }
    bool isCowok() const override { return boy_; }
    bool heartSpreader() const override;
    void cekCustomerBaru() override;

protected:
    void chooseLookAndHair() override;
    void setUpFigure() override;
    void onOneHeart() override;

private:
    int salon_;
    bool boy_;
    int drawn_ = 0;         // the look drawn from the bag, before any turn
    bool turned_ = false;  // the drawn look turned into another
};

}  // namespace actors
