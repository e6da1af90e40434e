#pragma once
// Small lookups the salon day's concerns share: a customer behind a display
// pointer, its request balloon, a number in a built name.
#include <string>

#include "actors/Customer.h"
#include "runtime/MovieClip.h"

namespace day {

inline std::string num(int n) { return std::to_string(n); }

inline actors::Customer* asCustomer(const rt::DisplayObjectPtr& o) { return dynamic_cast<actors::Customer*>(o.get()); }

inline rt::MovieClip* balloonOf(const actors::Customer& c) {
    return dynamic_cast<rt::MovieClip*>(c.getChildByName("oBalon").get());
}

}  // namespace day
