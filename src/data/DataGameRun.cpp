// DataGame: the values of the current run.
#include "data/DataGame.h"

namespace data {

int DataGame::stageNow = 1;
int DataGame::levelNow = 1;
int DataGame::served = 0;
int DataGame::lost = 0;
bool DataGame::WINTUTOR = false;
std::string DataGame::WINDOWNOW = "game";
bool DataGame::DARIBUTTONTUTOR = false;
bool DataGame::CEKBGM = false;
bool DataGame::bolTambahLvl = false;
bool DataGame::isTodayReward = false;

// Repeats the starting values of the definitions above, so a default changed in one place must be
// changed in the other, or a reset run would start differently from the first one after launch.
void DataGame::resetRunValues() {
    stageNow = 1;
    levelNow = 1;
    served = 0;
    lost = 0;
    WINTUTOR = false;
    WINDOWNOW = "game";
    DARIBUTTONTUTOR = false;
    CEKBGM = false;
    bolTambahLvl = false;
    isTodayReward = false;
}

}  // namespace data
