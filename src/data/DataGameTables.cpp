// DataGame: the constant tables that tune every day and salon, found by the
// names the game builds from a stem and numbers.
#include <iostream>
#include <map>
#include <set>

#include "data/DataGame.h"

namespace data {

namespace {
using Table = DataGame::Table;
using PointTable = DataGame::PointTable;

// Look bags of a run of days: girls (in salon 1, every customer) and boys.
struct BagRow {
    int salon, firstDay, lastDay;
    Table girls, boys;
};

const std::vector<BagRow> kBags = {
    {1, 1, 2, {1, 2, 3}, {}},
    {1, 3, 5, {1, 2, 3, 4}, {}},
    {1, 6, 8, {1, 2, 3, 4, 5, 6}, {}},
    {1, 9, 11, {1, 2, 3, 4, 5, 6, 7}, {}},
    {1, 12, 15, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
    {2, 1, 2, {1, 2, 3}, {}},
    {2, 3, 5, {1, 2, 3, 4}, {}},
    {2, 6, 8, {1, 2, 3, 4, 5}, {8, 8, 8}},
    {2, 9, 11, {1, 2, 3, 4, 5, 6}, {8, 9, 8, 9}},
    {2, 12, 12, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 8, 9}},
    {2, 13, 13, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 8, 10}},
    {2, 14, 14, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 9, 10}},
    {2, 15, 15, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 8, 9, 10}},
    {3, 1, 2, {1, 2}, {7, 8}},
    {3, 3, 5, {1, 2, 3}, {7, 8, 9}},
    {3, 6, 8, {1, 2, 3, 4}, {7, 8, 9, 10}},
    {3, 9, 11, {1, 2, 3, 4, 5}, {7, 8, 9, 10, 11}},
    {3, 12, 15, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
};

// Tables by salon; slot 0 of each is the filler.
const std::map<std::string, Table> kBySalonOrSingle = {
    // Hearts on arrival, frames per heart and the full tip, by look.
    {"defaultHati1", {0, 3, 3, 3, 3, 3, 3, 3, 3}},
    {"durasiHati1", {0, 800, 800, 800, 400, 1000, 1000, 600, 800}},
    {"tips1", {0, 5, 5, 5, 9, 9, 3, 3, 10}},
    {"defaultHati2", {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {"durasiHati2", {0, 800, 800, 800, 400, 1000, 700, 600, 1000, 600, 800}},
    {"tips2", {0, 5, 5, 5, 10, 8, 9, 3, 3, 3, 10}},
    {"defaultHati3", {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {"durasiHati3", {0, 800, 800, 600, 800, 1000, 700, 600, 1000, 600, 1000, 700, 800}},
    {"tips3", {0, 5, 5, 10, 10, 9, 9, 3, 3, 3, 3, 5, 10}},
    // Takings to win and length in displayed seconds, by day.
    {"goal1", {0, 200, 225, 250, 275, 300, 325, 350, 375, 400, 425, 450, 475, 500, 525, 575}},
    {"waktustage1", {0, 40, 45, 50, 55, 57, 60, 63, 65, 67, 70, 75, 80, 85, 90, 95}},
    {"goal2", {0, 650, 700, 725, 750, 775, 800, 825, 850, 900, 950, 975, 1000, 1025, 1050, 1075}},
    {"waktustage2", {0, 90, 95, 100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155, 160}},
    {"goal3", {0, 1100, 1125, 1150, 1175, 1200, 1225, 1250, 1275, 1300, 1325, 1350, 1375, 1400, 1425, 1450}},
    {"waktustage3", {0, 165, 170, 175, 180, 185, 190, 195, 200, 205, 210, 215, 220, 225, 230, 240}},
    // Arrival intervals in frames, by the index 1-5 drawn for an arrival.
    {"jedaCustomer1", {0, 80, 60, 80, 60, 80}},
    {"jedaCustomer2", {0, 150, 100, 80, 100, 150}},
    {"jedaCustomer3", {0, 200, 100, 80, 100, 150}},
    // Customers an employee serves before a rest: wash, blow-dry, spa, cashier.
    {"durasiClerk", {0, 3, 3, 3, 5}},
};

const std::map<std::string, PointTable> kPoints = {
    {"posStation1", {{0, 0}, {120, 120}, {245, 120}, {110, 220}, {250, 220}, {105, 330}, {250, 330}}},
    {"posClerk1", {{0, 0}, {370, 280}, {370, 370}, {40, 360}, {760, 372}}},
    {"posClerk2", {{0, 0}, {65, 150}, {50, 260}, {40, 360}, {760, 372}}},
    {"posClerk3", {{0, 0}, {65, 150}, {50, 260}, {40, 360}, {760, 372}}},
    {"posTambahCust", {{0, 0}, {469, 95}, {730, 160}, {469, 95}}},
    {"posCloseShop", {{0, 0}, {442.3, 61.5}, {701.05, 103.55}, {442.3, 61.5}}},
    {"posKursiTunggu", {{0, 0}, {15, 10}, {-110, -10}, {20, 0}}},
};

std::map<std::string, Table> buildNumberTables() {
    std::map<std::string, Table> all = kBySalonOrSingle;
    for (const auto& row : kBags)
        for (int day = row.firstDay; day <= row.lastDay; ++day) {
            std::string suffix = std::to_string(row.salon) + std::to_string(day);
            all["arrRandCust" + suffix] = row.girls;
            all["arrRandCustCowok" + suffix] = row.boys;
        }
    for (int s = 1; s <= DataGame::SALONS; ++s) {
        Table ex(DataGame::DAYS_PER_SALON + 1, 0);
        const Table& goal = all.at("goal" + std::to_string(s));
        for (int d = 1; d <= DataGame::DAYS_PER_SALON; ++d) ex[d] = DataGame::expertGoal(goal[d]);
        all["goalex" + std::to_string(s)] = ex;
    }
    return all;
}

std::map<std::string, Table>& numberTables() {
    static std::map<std::string, Table> all = buildNumberTables();
    return all;
}

void noteOnce(const std::string& what) {
    static std::set<std::string> said;
    if (said.insert(what).second) std::cerr << "DataGame: " << what << "\n";
}

const Table kNoTable;
const PointTable kNoPoints;
}  // namespace

const Table& DataGame::table(const std::string& name) {
    auto& all = numberTables();
    auto it = all.find(name);
    if (it != all.end()) return it->second;
    noteOnce("no table \"" + name + "\"");
    return kNoTable;
}

int DataGame::tableAt(const std::string& name, int index) {
    const Table& t = table(name);
    if (index >= 0 && static_cast<size_t>(index) < t.size()) return t[static_cast<size_t>(index)];
    noteOnce("table \"" + name + "\" read outside its " + std::to_string(t.size()) + " entries (" +
             std::to_string(index) + ")");
    return 0;
}

const PointTable& DataGame::points(const std::string& name) {
    auto it = kPoints.find(name);
    if (it != kPoints.end()) return it->second;
    noteOnce("no point table \"" + name + "\"");
    return kNoPoints;
}

rt::Point DataGame::pointAt(const std::string& name, int index) {
    const PointTable& t = points(name);
    if (index >= 0 && static_cast<size_t>(index) < t.size()) return t[static_cast<size_t>(index)];
    noteOnce("point table \"" + name + "\" read outside its " + std::to_string(t.size()) + " entries (" +
             std::to_string(index) + ")");
    return {};
}

int DataGame::expertGoal(int goal) {
    if (goal <= 0) return 0;
    // Whole numbers only, so that no rounding of binary fractions decides a
    // half: round(goal * 1.35) with halves up, then to the nearest multiple
    // of 35 (35 is odd, so that step never meets an exact half).
    long long raised = (static_cast<long long>(goal) * 135 + 50) / 100;
    return static_cast<int>((raised * 2 + 35) / 70 * 35);
}

void DataGame::computeExpertGoals(int salon) {
    auto& all = numberTables();
    auto goal = all.find("goal" + std::to_string(salon));
    auto ex = all.find("goalex" + std::to_string(salon));
    if (goal == all.end() || ex == all.end()) {
        noteOnce("no expert goals for salon " + std::to_string(salon));
        return;
    }
    for (size_t d = 1; d < goal->second.size() && d < ex->second.size(); ++d) ex->second[d] = expertGoal(goal->second[d]);
}

}  // namespace data
