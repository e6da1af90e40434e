#pragma once
// The gold exchange: gems turned into gold at four fixed offers.
#include <string>

namespace shop {

class GoldExchange {
public:
    GoldExchange() = delete;

    struct Offer {
        int gems;
        int gold;
        const char* text;  // the confirmation's question
    };
    // Offers 1-4 (the buttons oCol1 ... oCol4); entry 0 is none.
    static constexpr Offer kOffers[5] = {{0, 0, ""},
                                         {10, 1000, "1.000 Gold with 10 Gems?"},
                                         {35, 5000, "5.000 Gold with 35 Gems?"},
                                         {60, 10000, "10.000 Gold with 60 Gems?"},
                                         {150, 50000, "50.000 Gold with 150 Gems?"}};

    // Takes the offer's gems and adds its gold, stored at once; false,
    // changing nothing, with too few gems or no such offer.
    static bool exchange(int offer);
};

}  // namespace shop
