// The cashier queue's order: each queued customer knows its place.
#include "actors/Customer.h"
#include "day/GameStep3.h"

namespace day {

void GameStep3::tataAntrian() {
    // Places 0, 1, 2 ... in queue order; the queue's drawing joins with the
    // cashier.
    for (size_t i = 0; i < arrAntrian.size(); ++i)
        if (auto* c = dynamic_cast<actors::Customer*>(arrAntrian[i].get())) c->idxbayar = int(i);
}

}  // namespace day
