/*
 * Advances the open day in the game's record after a win, provided the day played is the one still
 * open. The next day is worked out into stageNow and levelNow, copied from there to the stored
 * numbers, and then saved.
 */
#include "day/parts/Progression.h"

#include "data/DataGame.h"

namespace day {

using data::DataGame;

bool Progression::apply(int stagePlayed, int levelPlayed) {
    if (DataGame::num("stageBuka") != stagePlayed || DataGame::num("levelBuka") != levelPlayed) return false;
    const int lastDay = DataGame::DAYS_PER_SALON;
    // The last day of salon 1 opens salon 2, day 1; an earlier day n opens day n + 1 in the same
    // salon.
    if (levelPlayed == lastDay && stagePlayed < DataGame::SALONS) {
        DataGame::stageNow = stagePlayed + 1;
        DataGame::levelNow = 1;
        DataGame::bolTambahLvl = true;
        DataGame::setFlag("notifKeluar", true);
    } else if (levelPlayed < lastDay) {
        DataGame::stageNow = stagePlayed;
        DataGame::levelNow = levelPlayed + 1;
        DataGame::bolTambahLvl = true;
    } else {
        // The last day of the last salon: the open day stays on it.
        DataGame::stageNow = stagePlayed;
        DataGame::levelNow = levelPlayed;
        DataGame::bolTambahLvl = false;
        DataGame::setFlag("finishStage", true);
    }
    DataGame::setNum("stageBuka", DataGame::stageNow);
    DataGame::setNum("levelBuka", DataGame::levelNow);
    DataGame::store();
    return true;
}

}  // namespace day
