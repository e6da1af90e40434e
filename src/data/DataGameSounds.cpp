// DataGame: the sound assets with their volumes, read with the rules, and
// the fonts carried with the game. Volumes above 1 are passed on unchanged.
#include "data/DataGame.h"
#include "data/RulesStore.h"

namespace data {

namespace {
// Bound to by the constants below before anything runs; filled as the rules
// load.
std::string soundFiles[kSoundCount];
double soundVolumes[kSoundCount];
}  // namespace

void installSound(int index, const std::string& file, double volume) {
    soundFiles[index] = file;
    soundVolumes[index] = volume;
}

const std::string& DataGame::CLICKSOUND = soundFiles[0];
const std::string& DataGame::CASH = soundFiles[1];
const std::string& DataGame::MENU = soundFiles[2];
const std::string& DataGame::BGM = soundFiles[3];
const std::string& DataGame::BELLOPEN = soundFiles[4];
const std::string& DataGame::CLEARCONG = soundFiles[5];
const std::string& DataGame::TRUE = soundFiles[6];
const std::string& DataGame::KERAMAS = soundFiles[7];
const std::string& DataGame::BLOW = soundFiles[8];
const std::string& DataGame::KANANDYE = soundFiles[9];
const std::string& DataGame::KANANCUT = soundFiles[10];
const std::string& DataGame::KANANNAIL = soundFiles[11];

const double& DataGame::CLICKVOL = soundVolumes[0];
const double& DataGame::CASHVOL = soundVolumes[1];
const double& DataGame::MENUVOL = soundVolumes[2];
const double& DataGame::BGMVOL = soundVolumes[3];
const double& DataGame::BELLOPENVOL = soundVolumes[4];
const double& DataGame::CLEARCONGVOL = soundVolumes[5];
const double& DataGame::TRUEVOL = soundVolumes[6];
const double& DataGame::KERAMASVOL = soundVolumes[7];
const double& DataGame::BLOWVOL = soundVolumes[8];
const double& DataGame::KANDYEVOL = soundVolumes[9];
const double& DataGame::KANCUTVOL = soundVolumes[10];
const double& DataGame::KANNAILVOL = soundVolumes[11];

const std::string DataGame::myFont = "fonts/Quicksand-Bold.ttf";
const std::string DataGame::fontCalibri = "fonts/Carlito-Regular.ttf";

}  // namespace data
