// The values the salon's station figures answer by upgrade level.
#include "data/DataGame.h"

namespace data {

const DataGame::StationLevel* DataGame::stationLevel(int level) {
    static const StationLevel levels[] = {{3.5, 0, 0}, {3, 0.1, 5}, {2, 0.25, 10}};
    return level >= 1 && level <= 3 ? &levels[level - 1] : nullptr;
}

}  // namespace data
