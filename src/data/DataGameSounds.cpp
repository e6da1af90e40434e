// DataGame: the sound assets with their volumes, and the fonts carried with
// the game. Volumes above 1 are passed on unchanged.
#include "data/DataGame.h"

namespace data {

const std::string DataGame::CLICKSOUND = "click.wav";
const std::string DataGame::CASH = "cash.wav";
const std::string DataGame::MENU = "menu.wav";
const std::string DataGame::BGM = "bgm.wav";
const std::string DataGame::BELLOPEN = "bell_open.wav";
const std::string DataGame::CLEARCONG = "highlight_02.wav";
const std::string DataGame::TRUE = "true.wav";
const std::string DataGame::KERAMAS = "keramas.wav";
const std::string DataGame::BLOW = "blow.wav";
const std::string DataGame::KANANDYE = "kanDye.wav";
const std::string DataGame::KANANCUT = "kananCut.wav";
const std::string DataGame::KANANNAIL = "kananNail.wav";

const double DataGame::CLICKVOL = 0.3;
const double DataGame::CASHVOL = 0.7;
const double DataGame::MENUVOL = 0.5;
const double DataGame::BGMVOL = 0.5;
const double DataGame::BELLOPENVOL = 0.6;
const double DataGame::CLEARCONGVOL = 0.4;
const double DataGame::TRUEVOL = 0.2;
const double DataGame::KERAMASVOL = 1.4;
const double DataGame::BLOWVOL = 1.2;
const double DataGame::KANDYEVOL = 1.6;
const double DataGame::KANCUTVOL = 1.6;
const double DataGame::KANNAILVOL = 1.5;

const std::string DataGame::myFont = "fonts/Quicksand-Bold.ttf";
const std::string DataGame::fontCalibri = "fonts/Carlito-Regular.ttf";

}  // namespace data
