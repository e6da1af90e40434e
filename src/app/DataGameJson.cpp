/*
 * Turns the saved record and the run values into JSON. Both functions read DataGame's static state
 * at each call, so a reply shows the values of that moment.
 */
#include "app/DataGameJson.h"

#include "data/DataGame.h"
#include "runtime/SharedObject.h"

namespace app {

using data::DataGame;

nlohmann::json recordJson(bool stored) {
    auto& record = DataGame::SOWenaSalon();
    // Returned by value, so editing the result leaves the record alone.
    return stored ? record.readStored() : record.data;
}

nlohmann::json runValuesJson() {
    return {
        {"stageNow", DataGame::stageNow},
        {"levelNow", DataGame::levelNow},
        {"served", DataGame::served},
        {"lost", DataGame::lost},
        {"WINTUTOR", DataGame::WINTUTOR},
        {"WINDOWNOW", DataGame::WINDOWNOW},
        {"DARIBUTTONTUTOR", DataGame::DARIBUTTONTUTOR},
        {"CEKBGM", DataGame::CEKBGM},
        {"bolTambahLvl", DataGame::bolTambahLvl},
        {"isTodayReward", DataGame::isTodayReward},
    };
}

}  // namespace app
