// DataGame: the tables that tune every day and salon (read with the rules),
// found by the names the game builds from a stem and numbers.
#include <iostream>
#include <map>
#include <set>

#include "data/DataGame.h"
#include "data/RulesStore.h"

namespace data {

namespace {
using Table = DataGame::Table;
using PointTable = DataGame::PointTable;

// Handed out as a mutable reference: computeExpertGoals writes its results into the store itself
// through it.
std::map<std::string, Table>& numberTables() { return rulesStore().tables; }

// The whole message is the key, so reads of one table at two bad indexes print two lines, while
// the same bad read repeated every frame prints one.
void noteOnce(const std::string& what) {
    static std::set<std::string> said;
    if (said.insert(what).second) std::cerr << "DataGame: " << what << "\n";
}

// table() and points() return references, so the fallbacks must outlive each call; being empty,
// they also fail every index check in tableAt and pointAt.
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

// An unknown name yields 0 as well, after two notes: one from table(), one for reading outside 0
// entries.
int DataGame::tableAt(const std::string& name, int index) {
    const Table& t = table(name);
    if (index >= 0 && static_cast<size_t>(index) < t.size()) return t[static_cast<size_t>(index)];
    noteOnce("table \"" + name + "\" read outside its " + std::to_string(t.size()) + " entries (" +
             std::to_string(index) + ")");
    return 0;
}

const PointTable& DataGame::points(const std::string& name) {
    const auto& all = rulesStore().points;
    auto it = all.find(name);
    if (it != all.end()) return it->second;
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

DataGame::Look DataGame::look(int salon, int n) {
    const std::string s = std::to_string(salon);
    return {tableAt("defaultHati" + s, n), tableAt("durasiHati" + s, n), tableAt("tips" + s, n)};
}

// The numbers are joined without a separator: salon 2, day 11 and boys false read
// "arrRandCust211".
const DataGame::Table& DataGame::lookBag(int salon, int day, bool boys) {
    return table((boys ? "arrRandCustCowok" : "arrRandCust") + std::to_string(salon) + std::to_string(day));
}

DataGame::Day DataGame::day(int salon, int day) {
    // Slot 0 of both arrays is filler, hence the lower bounds of 1. Other values fall through to
    // the named tables, where an index past the end gives 0 and a note.
    if (salon >= 1 && salon <= SALONS && day >= 1 && day <= DAYS_PER_SALON)
        return rulesStore().days[static_cast<size_t>(salon)][static_cast<size_t>(day)];
    const std::string s = std::to_string(salon);
    return {tableAt("goal" + s, day), tableAt("goalex" + s, day), tableAt("waktustage" + s, day)};
}

// The first covering row wins, so the order of rows matters where spans overlap. With no match the
// result is a default Turn, and nothing is noted.
DataGame::Turn DataGame::turn(int salon, bool boy, int drawn, int day) {
    for (const auto& [span, turn] : rulesStore().turns)
        if (span.covers(salon, boy, drawn, day)) return turn;
    return {};
}

int DataGame::fixedHair(int salon, bool boy, int look, int day) {
    for (const auto& [span, hair] : rulesStore().fixedHair)
        if (span.covers(salon, boy, look, day)) return hair;
    return 0;
}

DataGame::HairStyles DataGame::hairStyles(int salon, bool boy, int day) {
    // These rows are stored with look 0, so 0 must be passed for covers() to match.
    for (const auto& [span, styles] : rulesStore().hairStyles)
        if (span.covers(salon, boy, 0, day)) return styles;
    return {};
}

const std::vector<DataGame::Newcomer>& DataGame::newcomers(int salon, int day) {
    static const std::vector<Newcomer> none;
    const auto& all = rulesStore().newcomers;
    auto it = all.find({salon, day});
    return it == all.end() ? none : it->second;
}

DataGame::Boys DataGame::boys(int salon) {
    return salon >= 1 && salon <= SALONS ? rulesStore().boys[static_cast<size_t>(salon)] : Boys{};
}

// Day 1 stands in for any day, because these spans run over days 1-15.
bool DataGame::heartSpreader(int salon, bool boy, int look) {
    for (const auto& span : rulesStore().heartSpreaders)
        if (span.covers(salon, boy, look, 1)) return true;
    return false;
}

// Here and in employeePlaces the salon is part of the table's name; in the three salon lookups
// after them it is the index, so salon 1 reads entry 1.
const DataGame::Table& DataGame::arrivalFrames(int salon) { return table("jedaCustomer" + std::to_string(salon)); }
const DataGame::PointTable& DataGame::employeePlaces(int salon) { return points("posClerk" + std::to_string(salon)); }
rt::Point DataGame::entrance(int salon) { return pointAt("posTambahCust", salon); }
rt::Point DataGame::closedSign(int salon) { return pointAt("posCloseShop", salon); }
rt::Point DataGame::chairOffset(int salon) { return pointAt("posKursiTunggu", salon); }
rt::Point DataGame::stationSpot(int place) { return pointAt("posStation1", place); }
int DataGame::employeeServes(int employee) { return tableAt("durasiClerk", employee); }

int DataGame::expertGoal(int goal) {
    if (goal <= 0) return 0;
    // Whole numbers only, so that no rounding of binary fractions decides a
    // half: round(goal * 1.35) with halves up, then to the nearest multiple
    // of 35 (35 is odd, so that step never meets an exact half).
    long long raised = (static_cast<long long>(goal) * 135 + 50) / 100;
    // Doubling keeps half of 35 whole, and dividing before multiplying does the rounding. A goal
    // of 130 is raised to 176 (175.5 up), then 387 / 70 gives 5, so 175. Goals of 1 to 12 come out
    // as 0.
    return static_cast<int>((raised * 2 + 35) / 70 * 35);
}

void DataGame::computeExpertGoals(int salon) {
    // Before the rules are read there is nothing to compute yet: loading
    // them computes the goals.
    if (!rulesLoaded()) return;
    auto& all = numberTables();
    auto goal = all.find("goal" + std::to_string(salon));
    auto ex = all.find("goalex" + std::to_string(salon));
    // Both tables must exist, or neither the table nor the days are touched.
    if (goal == all.end() || ex == all.end()) {
        noteOnce("no expert goals for salon " + std::to_string(salon));
        return;
    }
    // Entry 0 is left as it is, and the shorter table ends the loop, so "goalex" never grows.
    for (size_t d = 1; d < goal->second.size() && d < ex->second.size(); ++d) {
        ex->second[d] = expertGoal(goal->second[d]);
        // day() reads this copy rather than the table, so both must change together; the bounds
        // keep a longer table from writing past the array.
        if (salon >= 1 && salon <= SALONS && d <= static_cast<size_t>(DAYS_PER_SALON))
            rulesStore().days[static_cast<size_t>(salon)][d].expertGoal = ex->second[d];
    }
}

}  // namespace data
