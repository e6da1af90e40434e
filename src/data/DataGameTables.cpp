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

std::map<std::string, Table>& numberTables() { return rulesStore().tables; }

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

int DataGame::expertGoal(int goal) {
    if (goal <= 0) return 0;
    // Whole numbers only, so that no rounding of binary fractions decides a
    // half: round(goal * 1.35) with halves up, then to the nearest multiple
    // of 35 (35 is odd, so that step never meets an exact half).
    long long raised = (static_cast<long long>(goal) * 135 + 50) / 100;
    return static_cast<int>((raised * 2 + 35) / 70 * 35);
}

void DataGame::computeExpertGoals(int salon) {
    // Before the rules are read there is nothing to compute yet: loading
    // them computes the goals.
    if (!rulesLoaded()) return;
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
