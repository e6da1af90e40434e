// The end of the day: the result windows, the stored best, sharing and leaving.
#include <nlohmann/json.hpp>

#include "day/GameStep3.h"
#include "runtime/FieldSink.h"

namespace day {

void GameStep3::describeResults(rt::FieldSink& sink) const {
    (void)sink;
}

}  // namespace day
