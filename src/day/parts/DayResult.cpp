// The day's result rules and its once-only steps.
#include "day/parts/DayResult.h"

#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"

namespace day {

// Takings must beat the earlier best to earn anything. On grade 1 with best 0, reaching the expert
// goal gives 2 and less gives 1; on grade 15 with an earlier best, only the expert goal gives 1.
int DayResult::shareGems(std::int64_t takings, std::int64_t expertGoal, std::int64_t best, std::int64_t grade) {
    if (takings <= best) return 0;
    if (takings >= expertGoal) {
        if (best == 0 && grade == 1) return 2;
        if (best != 0 && grade == 15) return 1;
        return 0;
    }
    return best == 0 && grade == 1 ? 1 : 0;
}

// A repeated call leaves the first amount in place.
bool DayResult::grantShare(int gems) {
    if (!once(shareGranted_)) return false;
    sharedGems_ = gems;
    return true;
}

void DayResult::describe(rt::FieldSink& sink) const {
    sink.field("totalGemShare", sharedGems_);
    sink.field("winShown", winShown_);
    sink.field("resultStored", stored_);
    sink.field("shareRewarded", shareGranted_);
    sink.field("leavingDay", leaving_);
}

}  // namespace day
