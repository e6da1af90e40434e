// The cashier desk: the pay queue, payments and the day's takings.
#include <nlohmann/json.hpp>

#include "day/GameStep3.h"
#include "runtime/FieldSink.h"

namespace day {

void GameStep3::describeCashier(rt::FieldSink& sink) const {
    sink.field("jumUang", jumUang);
    nlohmann::json congratz = nlohmann::json::array();
    for (const auto& c : arrCongratz) congratz.push_back({{"orang", c.orang}, {"rambut", c.rambut}, {"kepala", c.kepala}});
    sink.field("arrCongratz", congratz);
}

}  // namespace day
