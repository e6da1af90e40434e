// The day's takings and payers as the protocol shows them.
#include "day/parts/Takings.h"

#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"

namespace day {

void Takings::describe(rt::FieldSink& sink) const {
    sink.field("jumUang", total_);
    nlohmann::json payers = nlohmann::json::array();
    for (const auto& c : payers_) payers.push_back({{"orang", c.orang}, {"rambut", c.rambut}, {"kepala", c.kepala}});
    sink.field("arrCongratz", payers);
}

}  // namespace day
