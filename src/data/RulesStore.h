#pragma once
// The game's rules as the data layer holds them once they are read from the
// asset folder's rules/ (DataGameRules.cpp): the named tables, the station
// levels, the payment rows, the prices and delivery hours and the sounds. Only the data layer's own files
// use this; everyone else reads through DataGame.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/DataGame.h"

namespace data {

struct RulesStore {
    std::map<std::string, DataGame::Table> tables;
    std::map<std::string, DataGame::PointTable> points;
    std::array<DataGame::StationLevel, 3> stationLevels{};  // levels 1-3
    std::array<DataGame::PaymentRow, 6> payments{};         // hearts 0-5
    DataGame::Prices prices{};
    DataGame::DeliveryHours deliveryHours{};
    std::array<int, 4> stationsOffered{};  // by salon 1-3; slot 0 the filler
    std::array<DataGame::StationPlace, DataGame::STATION_PLACES + 1> places{};  // 1-10; slot 0 the filler
    std::array<std::string, 5> employeeNames{};                                   // 1-4
    DataGame::Service service{};
    // The days' goals and lengths as DataGame::day reads them every frame:
    // by salon 1-3 and day 1-15, kept with the tables they come from.
    std::array<std::array<DataGame::Day, DataGame::DAYS_PER_SALON + 1>, DataGame::SALONS + 1> days{};
    // The look rules, row by row as rules/looks.json has them.
    struct Span {
        int salon = 0;
        bool boy = false;
        int look = 0, firstDay = 0, lastDay = 0;
        bool covers(int s, bool b, int l, int d) const {
            return s == salon && b == boy && l == look && d >= firstDay && d <= lastDay;
        }
    };
    std::vector<std::pair<Span, DataGame::Turn>> turns;
    std::vector<std::pair<Span, int>> fixedHair;
    std::vector<std::pair<Span, DataGame::HairStyles>> hairStyles;  // look 0
    std::map<std::pair<int, int>, std::vector<DataGame::Newcomer>> newcomers;  // by salon and day
    std::array<DataGame::Boys, 4> boys{};                                      // by salon 1-3
    std::vector<Span> heartSpreaders;                                          // days 1-15
    bool loaded = false;
};

RulesStore& rulesStore();

// The sound constants, in this order of their names: their storage lives
// with the constants (DataGameSounds.cpp), so that they read the same before
// and after start-up.
inline constexpr const char* kSoundNames[] = {"CLICKSOUND", "CASH",    "MENU",     "BGM",      "BELLOPEN", "CLEARCONG",
                                              "TRUE",       "KERAMAS", "BLOW",     "KANANDYE", "KANANCUT", "KANANNAIL"};
inline constexpr int kSoundCount = 12;
void installSound(int index, const std::string& file, double volume);

}  // namespace data
