// The style choice boxes of cuts, colours and manicures, and hearts won and lost.
#include <nlohmann/json.hpp>

#include "day/GameStep3.h"
#include "runtime/FieldSink.h"

namespace day {

void GameStep3::describeBoxes(rt::FieldSink& sink) const {
    (void)sink;
}

}  // namespace day
