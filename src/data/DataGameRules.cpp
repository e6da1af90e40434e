// DataGame: the game's rules read from JSON files, each checked against its
// contract, then made into the tables the game reads by name. The build runs
// the same check on the files it copies (salon_validate), and the game runs it
// again at start-up, so a damaged install says what is wrong instead of
// playing on odd numbers.
//
// A rules file is an object of tables; a table is a list of rows; a row is an
// object of columns. Its contract names each table with its columns (their
// kind and bounds), the columns that tell rows apart ("key") and, where the
// game needs exactly so many, the number of rows.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/DataGame.h"
#include "data/RulesStore.h"

namespace data {

// The store is built on the first call and lives until the program ends. loadRules replaces its
// contents as a whole, so a reference or pointer into an old table must not be kept across a
// reload.
RulesStore& rulesStore() {
    static RulesStore store;
    return store;
}

bool DataGame::rulesLoaded() { return rulesStore().loaded; }

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Each name stands for two files, the rules and the contract they are checked against. readRules
// fetches the documents by these same names, so a rename here needs the same rename there, and an
// added name is checked but yields no tables until a builder reads it.
const char* const kRuleFiles[] = {"days", "looks", "staff", "payments", "prices", "sounds", "stations"};

using Problems = std::vector<std::string>;

std::string numberText(const json& v) {
    std::ostringstream out;
    out << v.get<double>();
    return out.str();
}

// The path is used to open the file, while shown is the name that problems carry. On failure one
// problem is added and false returned, so the caller can go on to the next file instead of
// stopping at the first bad one.
bool readJson(const fs::path& path, const std::string& shown, json& out, Problems& problems) {
    std::ifstream in(path);
    if (!in) {
        problems.push_back(shown + ": cannot be read (" + path.string() + ")");
        return false;
    }
    try {
        out = json::parse(in);
    } catch (const json::exception& e) {
        problems.push_back(shown + ": is not JSON: " + e.what());
        return false;
    }
    return true;
}

// Goes by how the number is written: 3 is whole, 3.0 is a float and is refused. The saved record
// is more lenient and takes 250.0 as 250.
bool whole(const json& v) { return v.is_number_integer() || v.is_number_unsigned(); }

// Both ends are included, and a bound the column does not give counts as 1e18 either way. The
// value must already be known to be a number, because get throws on anything else; callers test
// the type first and rely on && to stop there.
bool inBounds(const json& v, const json& col) {
    const double x = v.get<double>();
    return x >= col.value("min", -1e18) && x <= col.value("max", 1e18);
}

std::string bounds(const json& col) { return " from " + numberText(col["min"]) + " to " + numberText(col["max"]); }

// One pair of bounds serves both coordinates: with min 0 and max 800, [800, 0] passes and [801, 0]
// does not. The size is tested before the entries are read, so a short list is refused without
// touching a missing entry.
bool isPoint(const json& v, const json& col) {
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() && inBounds(v[0], col) &&
           inBounds(v[1], col);
}

// What is wrong with one value, or "" when it is right.
std::string valueProblem(const json& v, const json& col) {
    // A column without a type falls through to the last return and is reported as an unknown kind,
    // so a slip in a contract shows up as a problem instead of letting values pass unchecked.
    const std::string type = col.value("type", "");
    // Shared by the two list kinds. The list test comes first because size() of a plain number is
    // 1, which could satisfy a count. An exact count, a minimum and a maximum are each optional,
    // and the first one broken is the one reported.
    auto countProblem = [&](const char* each) -> std::string {
        if (!v.is_array()) return std::string("must be a list of ") + each;
        if (col.contains("count") && v.size() != col["count"].get<size_t>())
            return "must hold " + std::to_string(col["count"].get<size_t>()) + " " + each + ", not " + std::to_string(v.size());
        if (col.contains("minCount") && v.size() < col["minCount"].get<size_t>())
            return "must hold at least " + std::to_string(col["minCount"].get<size_t>()) + " " + each;
        if (col.contains("maxCount") && v.size() > col["maxCount"].get<size_t>())
            return "must hold at most " + std::to_string(col["maxCount"].get<size_t>()) + " " + each;
        return "";
    };
    if (type == "whole") return whole(v) && inBounds(v, col) ? "" : "must be a whole number" + bounds(col);
    if (type == "number") return v.is_number() && inBounds(v, col) ? "" : "must be a number" + bounds(col);
    if (type == "point") return isPoint(v, col) ? "" : "must be a point [x, y], each" + bounds(col);
    // A text column without a list of values takes any string, the empty one included. With a
    // list, the match is exact, letter case too.
    if (type == "text") {
        if (!v.is_string()) return "must be a text";
        if (!col.contains("values")) return "";
        for (const auto& allowed : col["values"])
            if (allowed == v) return "";
        return "\"" + v.get<std::string>() + "\" is not one of " + col["values"].dump();
    }
    // A value that is not a string becomes an empty name and fails with the rest. The emptiness
    // test must stay first, since front() may not be called on an empty string. Refusing both
    // slashes and a leading dot keeps the name to one plain entry of the folder, so "../a.png" and
    // "sub/a.png" fail.
    if (type == "file") {
        const std::string name = v.is_string() ? v.get<std::string>() : "";
        return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos
                   ? ""
                   : "must be the name of a file of the asset folder";
    }
    if (type == "wholes") {
        if (auto p = countProblem("whole numbers"); !p.empty()) return p;
        for (const auto& e : v)
            if (!whole(e) || !inBounds(e, col)) return "each entry must be a whole number" + bounds(col);
        return "";
    }
    // The count is judged before the entries, and the first bad entry ends the check, so a list
    // yields one problem however many of its entries are wrong.
    if (type == "points") {
        if (auto p = countProblem("points"); !p.empty()) return p;
        for (const auto& e : v)
            if (!isPoint(e, col)) return "each entry must be a point [x, y], each" + bounds(col);
        return "";
    }
    return "has a column kind \"" + type + "\" the contract does not know";
}

// "row 3 (salon 1, day 3)": rows count from 1, as a designer reads the file.
std::string rowName(const json& row, const json& key, size_t index) {
    std::string name = "row " + std::to_string(index + 1);
    std::string keys;
    if (row.is_object())
        for (const auto& k : key) {
            // Key columns the row lacks are left out of the name; a row with none of them, or one
            // that is not an object, is named by its number alone.
            auto it = row.find(k.get<std::string>());
            if (it == row.end()) continue;
            keys += (keys.empty() ? "" : ", ") + k.get<std::string>() + " " + (it->is_string() ? it->get<std::string>() : it->dump());
        }
    return keys.empty() ? name : name + " (" + keys + ")";
}

// Collects problems instead of stopping, so one run lists what is wrong across the table. A wrong
// number of rows does not end the check; a row that is not an object is skipped, as it has no
// columns to look at.
void checkTable(const std::string& where, const json& rows, const json& spec, Problems& problems) {
    if (!rows.is_array()) {
        problems.push_back(where + ": is not a list of rows");
        return;
    }
    if (spec.contains("rows") && rows.size() != spec["rows"].get<size_t>())
        problems.push_back(where + ": has " + std::to_string(rows.size()) + " rows; the game needs " +
                           std::to_string(spec["rows"].get<size_t>()));
    const json& columns = spec["columns"];
    const json& key = spec["key"];
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        const std::string at = where + ": " + rowName(row, key, i);
        if (!row.is_object()) {
            problems.push_back(at + ": is not an object of columns");
            continue;
        }
        // The contract's columns are looked up in the row here, and the row's columns in the
        // contract below. A misspelt column therefore gives two problems: the right name is
        // missing and the written one is unknown.
        for (const auto& [name, col] : columns.items()) {
            auto it = row.find(name);
            if (it == row.end()) {
                problems.push_back(at + ": has no \"" + name + "\"");
                continue;
            }
            if (auto what = valueProblem(*it, col); !what.empty()) problems.push_back(at + ": " + name + ": " + what);
        }
        for (const auto& [name, value] : row.items())
            if (!columns.contains(name)) problems.push_back(at + ": \"" + name + "\" is not a column of this table");
        std::string id;
        // The key values are joined into one text, each closed by a bar, so salon 1 day 13 gives
        // 1|13| and cannot be taken for salon 11 day 3, which gives 11|3|. A missing key column
        // counts as null.
        for (const auto& k : key) id += row.value(k.get<std::string>(), json()).dump() + "|";
        // emplace keeps the first row with an id, so a third copy is also reported as repeating
        // the first. The stored index counts from 0, hence the added 1.
        if (auto [it, fresh] = seen.emplace(id, i); !fresh)
            problems.push_back(at + ": repeats row " + std::to_string(it->second + 1));
    }
}

// Tables are matched both ways, as checkTable does for columns: one the contract names must be
// there, and one it does not name is refused.
void checkFile(const std::string& shown, const json& doc, const json& contract, Problems& problems) {
    if (!doc.is_object()) {
        problems.push_back(shown + ": is not an object of tables");
        return;
    }
    const json& tables = contract["tables"];
    for (const auto& [name, spec] : tables.items()) {
        auto it = doc.find(name);
        if (it == doc.end()) problems.push_back(shown + ": " + name + ": is missing");
        else checkTable(shown + ": " + name, *it, spec, problems);
    }
    for (const auto& [name, value] : doc.items())
        if (!tables.contains(name)) problems.push_back(shown + ": " + name + ": is not a table of these rules");
}

// --- From checked rows to the game's tables ---------------------------------

int wholeAt(const json& row, const char* column) { return row[column].get<int>(); }
rt::Point pointOf(const json& p) { return {p[0].get<double>(), p[1].get<double>()}; }

std::string num(int n) { return std::to_string(n); }

// Per-salon tables indexed 1..n from rows keyed by salon and an index
// column; slot 0 is the filler. A gap in the numbering is a fault of the file.
void byIndex(const std::string& where, const json& rows, const char* index, int count,
             const std::map<std::string, const char*>& stems, RulesStore& out, Problems& problems) {
    // Holds pointers into rows, which must stay unchanged until the tables are built. The ordered
    // inner map is what lets rbegin() give the highest index below.
    std::map<int, std::map<int, const json*>> bySalon;
    for (const auto& row : rows) bySalon[wholeAt(row, "salon")][wholeAt(row, index)] = &row;
    for (auto& [salon, found] : bySalon) {
        // With a count, the numbering must reach it; with 0, the highest index found sets the
        // length. Looks 1, 2 and 4 make last 4, and look 3 is reported as a gap.
        const int last = count > 0 ? count : found.rbegin()->first;
        for (int i = 1; i <= last; ++i)
            if (!found.count(i))
                problems.push_back(where + ": salon " + num(salon) + " has no row for " + index + " " + num(i));
        for (const auto& [stem, column] : stems) {
            // One slot more than last, so that index i sits in slot i and slot 0 stays 0. The
            // writes below are unchecked, so the contract's bounds have to keep the index from
            // going past last. Stem "goal" for salon 2 is stored as "goal2".
            DataGame::Table t(static_cast<size_t>(last) + 1, 0);
            for (auto& [i, row] : found) t[static_cast<size_t>(i)] = wholeAt(*row, column);
            out.tables[stem + num(salon)] = std::move(t);
        }
    }
}

// Expects a document that checkFile has passed, since columns are read without testing that they
// exist. The goals and seconds must be built by byIndex before the loop at the end, which derives
// the expert goals and the per-day entries from them.
void buildDays(const json& doc, RulesStore& out, Problems& problems) {
    for (const auto& row : doc["salons"]) {
        const int s = wholeAt(row, "salon");
        // Starts with a filler, so the first arrival in the file lands in slot 1. The employee
        // places below are built the same way.
        DataGame::Table arrivals{0};
        for (const auto& f : row["arrivalFrames"]) arrivals.push_back(f.get<int>());
        out.tables["jedaCustomer" + num(s)] = std::move(arrivals);
        DataGame::PointTable places{{0, 0}};
        for (const auto& p : row["employeePlaces"]) places.push_back(pointOf(p));
        out.points["posClerk" + num(s)] = std::move(places);
        for (const auto& [stem, column] : std::map<std::string, const char*>{
                 {"posTambahCust", "entrance"}, {"posCloseShop", "closedSign"}, {"posKursiTunggu", "chairOffset"}}) {
            // These three tables hold one point per salon. The first row sizes the table for the
            // salons and its filler slot; on later rows the resize changes nothing and keeps the
            // points already set.
            auto& t = out.points[stem];
            t.resize(DataGame::SALONS + 1);
            t[static_cast<size_t>(s)] = pointOf(row[column]);
        }
    }
    byIndex("rules/days.json: days", doc["days"], "day", DataGame::DAYS_PER_SALON,
            {{"goal", "goal"}, {"waktustage", "seconds"}}, out, problems);
    // Slot 0 is the filler and places 1 to 6 follow; the contract must keep place within that
    // range.
    DataGame::PointTable stations(7);
    for (const auto& row : doc["stationPlaces"]) stations[static_cast<size_t>(wholeAt(row, "place"))] = pointOf(row["at"]);
    out.points["posStation1"] = std::move(stations);
    for (int s = 1; s <= DataGame::SALONS; ++s) {
        // The expert goals are not in the file but computed from the normal goals, so changing a
        // goal changes both. Days without a goal keep 0.
        DataGame::Table ex(DataGame::DAYS_PER_SALON + 1, 0);
        const DataGame::Table& goal = out.tables["goal" + num(s)];
        for (size_t d = 1; d < goal.size() && d < ex.size(); ++d) ex[d] = DataGame::expertGoal(goal[d]);
        const DataGame::Table& seconds = out.tables["waktustage" + num(s)];
        for (size_t d = 1; d < goal.size() && d < ex.size() && d < seconds.size(); ++d)
            out.days[static_cast<size_t>(s)][d] = {goal[d], ex[d], seconds[d]};
        // Must come after the loop above, because the move empties ex.
        out.tables["goalex" + num(s)] = std::move(ex);
    }
}

void buildLooks(const json& doc, RulesStore& out, Problems& problems) {
    const std::string where = "rules/looks.json: ";
    byIndex(where + "looks", doc["looks"], "look", 0,
            {{"defaultHati", "hearts"}, {"durasiHati", "heartFrames"}, {"tips", "tip"}}, out, problems);
    // Every day of every salon has exactly one bag, of looks that salon has.
    std::map<std::pair<int, int>, size_t> bagOf;
    const json& bags = doc["bags"];
    // A bag covers the days firstDay to lastDay, both included, and its lists are copied to each
    // of them. If lastDay is before firstDay, the problem is noted and the day loop simply does
    // not run.
    for (size_t i = 0; i < bags.size(); ++i) {
        const json& row = bags[i];
        const std::string at = where + "bags: " + rowName(row, json{"salon", "firstDay"}, i);
        const int s = wholeAt(row, "salon"), first = wholeAt(row, "firstDay"), last = wholeAt(row, "lastDay");
        if (last < first) problems.push_back(at + ": lastDay is before firstDay");
        // The tips table was just built by byIndex and has a filler slot, so its size is one above
        // the highest look: with 6 looks it is 7, and look 7 is refused. A salon without looks
        // gets an empty table here, and any look in its bag is refused.
        const size_t looks = out.tables["tips" + num(s)].size();
        for (const char* column : {"girls", "boys"})
            for (const auto& look : row[column])
                if (look.get<size_t>() >= looks)
                    problems.push_back(at + ": " + column + ": look " + look.dump() + " is not a look of salon " + num(s));
        DataGame::Table girls = row["girls"].get<DataGame::Table>(), boys = row["boys"].get<DataGame::Table>();
        for (int d = first; d <= last; ++d) {
            // The first bag to claim a day keeps it. A later row that overlaps is reported with
            // the number of the first, and its other days are still looked at.
            if (auto [it, fresh] = bagOf.emplace(std::make_pair(s, d), i); !fresh) {
                problems.push_back(at + ": day " + num(d) + " already has its bag in row " + num(int(it->second) + 1));
                continue;
            }
            // The name is the stem, the salon and the day with nothing between them: salon 2, day
            // 14 gives arrRandCust214. Readers must put it together the same way.
            out.tables["arrRandCust" + num(s) + num(d)] = girls;
            out.tables["arrRandCustCowok" + num(s) + num(d)] = boys;
        }
    }
    for (int s = 1; s <= DataGame::SALONS; ++s)
        for (int d = 1; d <= DataGame::DAYS_PER_SALON; ++d)
            if (!bagOf.count({s, d})) problems.push_back(where + "bags: day " + num(d) + " of salon " + num(s) + " has no bag");
}

bool isBoy(const json& row) { return row["who"].get<std::string>() == "boy"; }

// look is the column that holds the look, or null for rules that do not depend on one; the span's
// look is then 0.
RulesStore::Span spanOf(const json& row, const char* look) {
    return {wholeAt(row, "salon"), isBoy(row), look ? wholeAt(row, look) : 0, wholeAt(row, "firstDay"),
            wholeAt(row, "lastDay")};
}

// The lists keep the order of the rows in the file. Newcomers are grouped by salon and day, so
// several rows for the same day add up in file order.
void buildLookRules(const json& doc, RulesStore& out) {
    for (const auto& row : doc["turns"])
        out.turns.push_back({spanOf(row, "drawn"), {wholeAt(row, "look"), wholeAt(row, "hair")}});
    for (const auto& row : doc["fixedHair"]) out.fixedHair.push_back({spanOf(row, "look"), wholeAt(row, "hair")});
    for (const auto& row : doc["hairStyles"])
        out.hairStyles.push_back(
            {spanOf(row, nullptr), {wholeAt(row, "styles"), wholeAt(row, "skipAfter"), wholeAt(row, "skip")}});
    for (const auto& row : doc["newcomers"])
        out.newcomers[{wholeAt(row, "salon"), wholeAt(row, "day")}].push_back(
            {isBoy(row), wholeAt(row, "before"), wholeAt(row, "look"), wholeAt(row, "hair")});
    for (const auto& row : doc["boys"])
        out.boys[static_cast<size_t>(wholeAt(row, "salon"))] = {wholeAt(row, "firstLook"), wholeAt(row, "drawnFromDay")};
    // These rows have no days of their own, so the span is filled in to cover the salon's first
    // day to its last.
    for (const auto& row : doc["heartSpreaders"])
        out.heartSpreaders.push_back({wholeAt(row, "salon"), isBoy(row), wholeAt(row, "look"), 1, DataGame::DAYS_PER_SALON});
}

void buildStaff(const json& doc, RulesStore& out) {
    // Levels count from 1 in the file but from 0 in this table, so level 1 goes to slot 0. The
    // employees below keep their own number as the slot, with slot 0 unused.
    for (const auto& row : doc["stationLevels"])
        out.stationLevels[static_cast<size_t>(wholeAt(row, "level") - 1)] = {
            row["serviceSeconds"].get<double>(), row["patienceShare"].get<double>(), wholeAt(row, "money")};
    DataGame::Table serves(5, 0);
    for (const auto& row : doc["employees"]) serves[static_cast<size_t>(wholeAt(row, "employee"))] = wholeAt(row, "servesBeforeRest");
    out.tables["durasiClerk"] = std::move(serves);
    // The service values are single ones, taken from the table's first row. at() throws if there
    // is none, so the contract has to require the row.
    const json& service = doc["service"].at(0);
    out.service = {wholeAt(service, "baseMoney"), service["improvedSaving"].get<double>(),
                   wholeAt(service, "improvedCashierTips")};
}

// The number of hearts is the slot itself, with no shift, so 0 hearts would be slot 0.
void buildPayments(const json& doc, RulesStore& out) {
    for (const auto& row : doc["payments"])
        out.payments[static_cast<size_t>(wholeAt(row, "hearts"))] = {
            wholeAt(row, "salon1BillPercent"), wholeAt(row, "laterBillPercent"), wholeAt(row, "tipChange")};
}

void buildPrices(const json& doc, RulesStore& out) {
    DataGame::Prices& p = out.prices;
    // Ties each name in the file to the member it fills. at() throws on a name that is not listed,
    // so a new price needs its entry here as well as in the contract's allowed values. The periods
    // below work the same way.
    const std::map<std::string, int*> fields = {
        {"hargaStationBaru", &p.hargaStationBaru}, {"hargaStationUpgrade", &p.hargaStationUpgrade},
        {"hargaStationIM", &p.hargaStationIM},     {"hargaKursi", &p.hargaKursi},
        {"hargaFloorWall", &p.hargaFloorWall},     {"hargaClerk", &p.hargaClerk},
        {"hargaClerkIM", &p.hargaClerkIM},         {"hargaSpeedUp", &p.hargaSpeedUp}};
    for (const auto& row : doc["prices"]) *fields.at(row["price"].get<std::string>()) = wholeAt(row, "amount");
    DataGame::DeliveryHours& h = out.deliveryHours;
    const std::map<std::string, int*> periods = {
        {"newStation", &h.newStation}, {"stationUpgrade", &h.stationUpgrade}, {"employee", &h.employee}};
    for (const auto& row : doc["deliveries"]) *periods.at(row["delivery"].get<std::string>()) = wholeAt(row, "hours");
}

// The station places. A salon has places 1 to n: a later place may not come
// to an earlier salon than the one before it. The two places of a pair share
// their kind.
void buildStations(const json& doc, RulesStore& out, Problems& problems) {
    const std::string where = "rules/stations.json: places: ";
    const json& places = doc["places"];
    // Gathered in a pass of its own, so that a place can be compared with the one before it
    // whatever the order of the rows.
    std::map<int, int> firstSalon;
    for (const auto& row : places) firstSalon[wholeAt(row, "place")] = wholeAt(row, "firstSalon");
    for (size_t i = 0; i < places.size(); ++i) {
        const json& row = places[i];
        const int n = wholeAt(row, "place");
        if (n > 1 && firstSalon[n] < firstSalon[n - 1])
            problems.push_back(where + rowName(row, json{"place"}, i) + ": firstSalon: comes before place " +
                               num(n - 1) + "'s salon " + num(firstSalon[n - 1]));
        // A place either has a loop, with both its name and its sound, or has neither. One without
        // the other is reported.
        const bool loops = !row["loopSound"].get<std::string>().empty();
        if (loops != !row["loopSoundFile"].get<std::string>().empty())
            problems.push_back(where + rowName(row, json{"place"}, i) +
                               ": loopSound and loopSoundFile: both or neither");
        DataGame::StationPlace& p = out.places[static_cast<size_t>(n)];
        p.kind = row["kind"].get<std::string>();
        p.request = row["request"].get<std::string>();
        p.idleLabel = row["idleLabel"].get<std::string>();
        p.balloon = row["balloon"].get<std::string>();
        p.animationStem = row["animationStem"].get<std::string>();
        p.employee = wholeAt(row, "employee");
        p.loopSound = row["loopSound"].get<std::string>();
        p.shopName = row["shopName"].get<std::string>();
        p.firstSalon = firstSalon[n];
    }
    // The map runs through the places in rising order, so the last one that fits is the highest.
    // With first salons 1, 1, 1, 1, 2, 3 for places 1 to 6, salon 1 offers 4 places, salon 2
    // offers 5 and salon 3 offers 6. The count stands for places 1 to n because first salons may
    // not go down.
    for (int s = 1; s <= DataGame::SALONS; ++s)
        for (const auto& [n, first] : firstSalon)
            if (first <= s) out.stationsOffered[static_cast<size_t>(s)] = n;
    for (const auto& row : doc["employees"])
        out.employeeNames[static_cast<size_t>(wholeAt(row, "employee"))] = row["shopName"].get<std::string>();
}

// A loop's sound asset, by its name in rules/sounds.json: bound to the
// sound constants, which hold the files once the rules are installed.
void bindLoopSounds(const json& places, RulesStore& out) {
    // Addresses are stored, not values, so binding can come before the sounds are installed. A
    // name that is neither of the two leaves the place's pointers as they were.
    for (const auto& row : places) {
        const std::string name = row["loopSoundFile"].get<std::string>();
        DataGame::StationPlace& p = out.places[static_cast<size_t>(wholeAt(row, "place"))];
        if (name == "KERAMAS") p.loopFile = &DataGame::KERAMAS, p.loopVolume = &DataGame::KERAMASVOL;
        else if (name == "BLOW") p.loopFile = &DataGame::BLOW, p.loopVolume = &DataGame::BLOWVOL;
    }
}

// Both arrays follow the order of kSoundNames: slot i of each belongs to the name in slot i there.
struct Sounds {
    std::string files[kSoundCount];
    double volumes[kSoundCount] = {};
};

// A sound without a row keeps an empty file name and volume 0, and a row whose name is not in
// kSoundNames is passed over, so the contract must see to it that the names are complete and
// right.
void buildSounds(const json& doc, Sounds& out) {
    for (const auto& row : doc["sounds"]) {
        const std::string name = row["sound"].get<std::string>();
        for (int i = 0; i < kSoundCount; ++i)
            if (name == kSoundNames[i]) {
                out.files[i] = row["file"].get<std::string>();
                out.volumes[i] = row["volume"].get<double>();
            }
    }
}

// Reads, checks and builds every rules file; the problems say what stopped it.
Problems readRules(const fs::path& rulesDir, const fs::path& contractDir, RulesStore* store, Sounds* sounds) {
    Problems problems;
    std::map<std::string, json> docs;
    for (const char* name : kRuleFiles) {
        const std::string file = std::string(name) + ".json";
        json doc, contract;
        if (!readJson(contractDir / file, "contracts/rules/" + file, contract, problems)) continue;
        if (!contract.is_object() || !contract.contains("tables") || !contract["tables"].is_object()) {
            problems.push_back("contracts/rules/" + file + ": has no object of tables");
            continue;
        }
        if (!readJson(rulesDir / file, "rules/" + file, doc, problems)) continue;
        // Comparing the count before and after tells whether this file added problems, whatever
        // the earlier ones did.
        const size_t before = problems.size();
        checkFile("rules/" + file, doc, contract, problems);
        if (problems.size() == before) docs[name] = std::move(doc);
    }
    // The builders read columns without testing for them, so they may run only when the files have
    // all passed.
    if (!problems.empty()) return problems;
    RulesStore built;
    Sounds heard;
    buildDays(docs["days"], built, problems);
    buildLooks(docs["looks"], built, problems);
    buildLookRules(docs["looks"], built);
    buildStaff(docs["staff"], built);
    buildPayments(docs["payments"], built);
    buildPrices(docs["prices"], built);
    buildStations(docs["stations"], built, problems);
    bindLoopSounds(docs["stations"]["places"], built);
    buildSounds(docs["sounds"], heard);
    // Builders can add problems too, so the list is tested again before anything is handed over.
    if (problems.empty() && store) *store = std::move(built);
    if (problems.empty() && sounds) *sounds = std::move(heard);
    return problems;
}

}  // namespace

// A dry run: with no targets given, the rules are checked and built, then dropped, and the rules
// in use stay as they are. An empty list means no problem was found.
std::vector<std::string> DataGame::checkRules(const std::string& rulesDir, const std::string& contractDir) {
    return readRules(rulesDir, contractDir, nullptr, nullptr);
}

// Builds into locals first. If there are problems it throws them in one text, a line for each,
// before the store or the sounds have changed, so rules loaded earlier stay in force.
void DataGame::loadRules(const std::string& assetDir) {
    RulesStore built;
    Sounds heard;
    const fs::path rules = fs::path(assetDir) / "rules";
    Problems problems = readRules(rules, rules / "contracts", &built, &heard);
    if (!problems.empty()) {
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        throw std::runtime_error(all);
    }
    // Set before the move, so the store takes the tables and the flag together.
    built.loaded = true;
    rulesStore() = std::move(built);
    for (int i = 0; i < kSoundCount; ++i) installSound(i, heard.files[i], heard.volumes[i]);
}

}  // namespace data
