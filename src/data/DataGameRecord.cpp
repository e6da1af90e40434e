// DataGame: the saved record, its keys and defaults, and its typed accessors.
// The record is JSON only inside this file.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "data/DataGame.h"
#include "data/RecordTransfer.h"
#include "data/RecordSchema.h"
#include "data/SaveStatus.h"
#include "runtime/SharedObject.h"

namespace data {

using nlohmann::json;

namespace {

// The keys of the saved record: kind, shape, default and the LOAD group of
// each, plus the values a key may hold. Every value read from the record is
// judged against this, so a damaged record reads as defaults where it is
// damaged and nowhere else.
struct RecordKey {
    enum class Kind { Number, Flag, Text };

    std::string name;
    Kind kind;
    int size;  // 0 for a single value, else the number of slots
    nlohmann::json defaults;  // the value, or the whole array
    int group;  // LOAD fills groups in order, keyed on their first key
    // Numbers: the values the game can use (a value outside reads as the
    // default). Texts: the allowed values, when not empty.
    std::int64_t min = INT64_MIN;
    std::int64_t max = INT64_MAX;
    std::vector<std::string> texts;
    // Numbers beyond min..max read (and write) as the nearer bound instead of
    // the default: amounts, where a bound is the closest value the game can
    // produce.
    bool clamps = false;
    // A moment on the game's clock: a damaged record's reads as the nearer
    // bound, but an import beyond the bounds is refused (no clock of the
    // game wrote it).
    bool time = false;

    bool isArray() const { return size > 0; }
    // Default of one slot (of the value itself for a single value).
    const nlohmann::json& slotDefault(int index) const;
    // Whether a stored value may stand for one value of this key.
    bool accepts(const nlohmann::json& value) const;
    // For a clamping key, a whole number brought within its bounds; else none.
    std::optional<std::int64_t> clamped(const nlohmann::json& value) const;
};

// The number of a JSON value when it is a whole number that fits.
std::optional<std::int64_t> wholeNumber(const json& value);
using Kind = RecordKey::Kind;

json filled(int size, const json& value) { return json(std::vector<json>(static_cast<size_t>(size), value)); }

std::vector<RecordKey> makeKeys() {
    const json designs = {1, 2, 1, 1, 1, 1, 1};  // design 1 owned from the start
    std::vector<RecordKey> k;
    auto number = [&](const char* name, int group, std::int64_t dflt, std::int64_t lo, std::int64_t hi) {
        k.push_back({name, Kind::Number, 0, dflt, group, lo, hi, {}});
    };
    auto flag = [&](const char* name, int group, bool dflt) { k.push_back({name, Kind::Flag, 0, dflt, group, INT64_MIN, INT64_MAX, {}}); };
    auto numbers = [&](const char* name, int group, json dflt, std::int64_t lo, std::int64_t hi) {
        int size = static_cast<int>(dflt.size());
        k.push_back({name, Kind::Number, size, std::move(dflt), group, lo, hi, {}});
    };
    auto flags = [&](const char* name, int group, json dflt) {
        int size = static_cast<int>(dflt.size());
        k.push_back({name, Kind::Flag, size, std::move(dflt), group, INT64_MIN, INT64_MAX, {}});
    };

    numbers("expert", 1, filled(46, 1), 1, 31);  // 1, 15, 31: frames of the day button
    numbers("moneyLvl", 2, filled(46, 0), 0, RecordSchema::DAY_TAKINGS_CEILING);
    k.back().clamps = true;
    number("totalUang", 3, 0, 0, RecordSchema::GOLD_CEILING);
    k.back().clamps = true;
    number("totalGem", 3, 0, 0, RecordSchema::GEM_CEILING);
    k.back().clamps = true;
    number("clerkBaru", 3, 0, 0, INT64_MAX);
    flag("bolClerkBaru", 3, false);
    flag("repeatNotif", 4, true);
    auto moment = [&] { k.back().clamps = k.back().time = true; };
    number("tanggalBuka", 5, 0, 0, RecordSchema::TIME_CEILING);
    moment();
    number("stageBuka", 6, 1, 1, 3);
    flag("notifKeluar", 6, false);
    number("levelBuka", 7, 1, 1, 15);
    flags("equip", 8, {true, true, false, true, false, true, false, true, false, true, false});
    flags("equipKursi", 8, {true, true, false, false});
    for (const char* name : {"upgrade1", "upgrade2", "upgrade3"}) numbers(name, 9, filled(11, 1), 1, 3);
    for (const char* name : {"saveTime1", "saveTime2", "saveTime3"}) {
        numbers(name, 10, filled(15, 0), 0, RecordSchema::TIME_CEILING);
        moment();
    }
    flags("clerk", 11, filled(5, false));
    k.push_back({"upClerk", Kind::Text, 5, filled(5, "place"), 11, INT64_MIN, INT64_MAX, {"place", "placeIM"}});
    flag("finishStage", 12, false);
    number("showPlay", 13, 0, INT64_MIN, INT64_MAX);
    for (const char* name : {"floorTile1", "floorTile2", "floorTile3", "wallTile1", "wallTile2", "wallTile3"})
        numbers(name, 14, designs, 1, 2);
    numbers("equipFloor", 14, filled(4, 1), 1, 6);
    numbers("equipWall", 14, filled(4, 1), 1, 6);
    return k;
}

const json& RecordKey::slotDefault(int index) const { return isArray() ? defaults.at(index) : defaults; }

bool RecordKey::accepts(const json& value) const {
    switch (kind) {
        case Kind::Flag:
            return value.is_boolean();
        case Kind::Text: {
            if (!value.is_string()) return false;
            if (texts.empty()) return true;
            const auto& s = value.get_ref<const std::string&>();
            for (const auto& t : texts)
                if (s == t) return true;
            return false;
        }
        case Kind::Number: {
            auto n = wholeNumber(value);
            return n && *n >= min && *n <= max;
        }
    }
    return false;
}

std::optional<std::int64_t> RecordKey::clamped(const json& value) const {
    if (!clamps || kind != Kind::Number) return std::nullopt;
    auto n = wholeNumber(value);
    if (!n) return std::nullopt;
    return std::clamp(*n, min, max);
}

const std::vector<RecordKey>& schemaKeys() {
    static const std::vector<RecordKey> all = makeKeys();
    return all;
}

const RecordKey* findKey(const std::string& name) {
    for (const auto& key : schemaKeys())
        if (key.name == name) return &key;
    return nullptr;
}

std::optional<std::int64_t> wholeNumber(const json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_float()) {
        // Any JSON number is a number: 250.0 is 250. Fractions and numbers
        // beyond 64 bits are not values the game ever writes.
        double d = value.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || d < -9.2e18 || d > 9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<rt::SharedObject> DataGame::record_;
bool DataGame::loaded_ = false;

namespace {
std::set<std::string>& warned() {
    static std::set<std::string> keys;
    return keys;
}

bool isMissing(const json& record, const std::string& key) {
    auto it = record.find(key);
    return it == record.end() || it->is_null();
}

std::int64_t addSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// The record's keys; the storage layer promises an object, but a caller could
// have put anything into data.
json& keysOf(rt::SharedObject& record) {
    if (!record.data.is_object()) record.data = json::object();
    return record.data;
}
}  // namespace

namespace {
bool holdsAnyKey(const json& record) {
    if (!record.is_object()) return false;
    for (const auto& key : schemaKeys())
        if (record.contains(key.name)) return true;
    return false;
}
}  // namespace

rt::SharedObject& DataGame::SOWenaSalon() {
    if (!record_) {
        record_ = rt::SharedObject::getLocal(STORE_KEY);
        checkOpenedRecord(*record_);
    }
    return *record_;
}

void DataGame::checkOpenedRecord(rt::SharedObject& record) {
    // A record with none of the keys ({} or a stranger's file) holds no
    // progress: a backup that does must not be replaced by it at the next store.
    if (record.loadedFrom() == rt::SharedObject::Source::Record && !holdsAnyKey(record.data) &&
        holdsAnyKey(record.readBackup()) && record.setAsideRecordForBackup())
        std::cerr << "DataGame: the saved record held no progress; its backup is used\n";
    const bool onBackup = record.loadedFrom() == rt::SharedObject::Source::Backup;
    if (record.recordHeld()) SaveStatus::reportUnreadable(onBackup);
    else if (!record.setAsideAs().empty()) SaveStatus::reportDamaged(onBackup, record.setAsideAs());
}

void DataGame::LOAD() {
    auto& record = SOWenaSalon();
    json& keys = keysOf(record);
    const auto& schema = schemaKeys();
    for (size_t i = 0; i < schema.size(); ++i) {
        bool firstOfGroup = i == 0 || schema[i - 1].group != schema[i].group;
        if (!firstOfGroup || !isMissing(keys, schema[i].name)) continue;
        // A group is filled only when its first key is missing; within it,
        // keys that do hold a value keep it, so a damaged record loses nothing
        // more than it already lost.
        for (size_t j = i; j < schema.size() && schema[j].group == schema[i].group; ++j)
            if (isMissing(keys, schema[j].name)) keys[schema[j].name] = schema[j].defaults;
        record.markDirty();
    }
    loaded_ = true;
    store();
}

void DataGame::store() {
    auto& record = SOWenaSalon();
    if (!record.flush()) {
        SaveStatus::reportStore(false, record.lastError());
        return;
    }
    // Done once it lasts: at once on the desktop, when IndexedDB has it in
    // a browser.
    rt::SharedObject::persist([](bool ok, const std::string& error) { SaveStatus::reportStore(ok, error); });
}

void DataGame::storePending() {
    if (record_ && record_->dirty()) store();
}

namespace {
// The record's values as JSON stay inside this file: readers and writers
// get numbers, flags and texts.
void warnOnce(const std::string& key, const std::string& what) {
    if (!warned().insert(key).second) return;
    std::cerr << "DataGame: saved record key \"" << key << "\" " << what << "\n";
}

json readValue(const std::string& key, int index, bool indexed) {
    const RecordKey* spec = findKey(key);
    if (!spec) {
        warnOnce(key, "is not a key of the record");
        return nullptr;
    }
    if (indexed != spec->isArray()) {
        warnOnce(key, indexed ? "is not an array" : "is an array, read without a slot");
        return nullptr;
    }
    if (indexed && (index < 0 || index >= spec->size)) {
        warnOnce(key, "read outside its " + std::to_string(spec->size) + " slots (slot " + std::to_string(index) + ")");
        return nullptr;
    }
    const json& keys = keysOf(DataGame::SOWenaSalon());
    auto it = keys.find(key);
    if (it == keys.end() || it->is_null()) {
        warnOnce(key, "is missing; reading its default");
        return spec->slotDefault(index);
    }
    const json* value = &*it;
    if (indexed) {
        if (!it->is_array()) {
            warnOnce(key, "is not an array; reading its default");
            return spec->slotDefault(index);
        }
        if (static_cast<size_t>(index) >= it->size()) {
            warnOnce(key, "is shorter than " + std::to_string(spec->size) + " slots; reading defaults beyond its end");
            return spec->slotDefault(index);
        }
        value = &(*it)[static_cast<size_t>(index)];
    }
    if (!spec->accepts(*value)) {
        if (auto bounded = spec->clamped(*value)) {
            warnOnce(key, std::string(spec->time ? "holds a time beyond what the game's clock reads"
                                                 : "holds an amount beyond what the game can produce") +
                              "; reading " + std::to_string(*bounded));
            return *bounded;
        }
        warnOnce(key, "holds a value the game cannot use; reading the default in its place");
        return spec->slotDefault(index);
    }
    return *value;
}

void writeValue(const std::string& key, int index, bool indexed, const json& value) {
    const RecordKey* spec = findKey(key);
    auto refuse = [&](const std::string& why) {
        std::cerr << "DataGame: write to saved record key \"" << key << "\" refused: " << why << "\n";
    };
    if (!spec) return refuse("not a key of the record");
    if (indexed != spec->isArray()) return refuse(indexed ? "not an array" : "an array, written without a slot");
    if (indexed && (index < 0 || index >= spec->size)) return refuse("slot " + std::to_string(index) + " outside");
    json bounded = value;
    if (auto c = spec->clamped(value)) bounded = *c;
    if (!spec->accepts(bounded)) return refuse("value " + value.dump() + " not allowed");
    auto& record = DataGame::SOWenaSalon();
    if (!indexed) {
        keysOf(record)[key] = bounded;
    } else {
        // The array is written whole, as it reads now: good slots kept, bad
        // ones as their defaults, the right length.
        json whole = json::array();
        for (int i = 0; i < spec->size; ++i) whole.push_back(i == index ? bounded : readValue(key, i, true));
        keysOf(record)[key] = std::move(whole);
    }
    record.markDirty();
}
}  // namespace

std::int64_t DataGame::num(const std::string& key) {
    return wholeNumber(readValue(key, 0, false)).value_or(0);
}
std::int64_t DataGame::num(const std::string& key, int index) {
    return wholeNumber(readValue(key, index, true)).value_or(0);
}
bool DataGame::flag(const std::string& key) {
    json v = readValue(key, 0, false);
    return v.is_boolean() && v.get<bool>();
}
bool DataGame::flag(const std::string& key, int index) {
    json v = readValue(key, index, true);
    return v.is_boolean() && v.get<bool>();
}
std::string DataGame::text(const std::string& key, int index) {
    json v = readValue(key, index, true);
    return v.is_string() ? v.get<std::string>() : std::string();
}
void DataGame::setNum(const std::string& key, std::int64_t value) { writeValue(key, 0, false, value); }
void DataGame::setNum(const std::string& key, int index, std::int64_t value) { writeValue(key, index, true, value); }
void DataGame::setFlag(const std::string& key, bool value) { writeValue(key, 0, false, value); }
void DataGame::setFlag(const std::string& key, int index, bool value) { writeValue(key, index, true, value); }
void DataGame::setText(const std::string& key, int index, const std::string& value) {
    writeValue(key, index, true, value);
}

std::int64_t DataGame::recordWin(int salon, int day, std::int64_t takings, int grade) {
    if (salon < 1 || salon > SALONS || day < 1 || day > DAYS_PER_SALON || (grade != 15 && grade != 31)) {
        std::cerr << "DataGame: win of salon " << salon << " day " << day << " grade " << grade << " not stored\n";
        return 0;
    }
    int n = overallDay(salon, day);
    takings = std::min(takings, RecordSchema::DAY_TAKINGS_CEILING);
    std::int64_t best = num("moneyLvl", n);
    if (takings <= best) return 0;
    std::int64_t gain = takings - best;
    setNum("totalUang", addSaturated(num("totalUang"), gain));
    setNum("moneyLvl", n, takings);
    // A perfect grade is never lost, even in a record whose best and grade
    // disagree.
    setNum("expert", n, grade == 31 || num("expert", n) == 31 ? 31 : 15);
    store();
    return gain;
}

void DataGame::reset() {
    record_.reset();
    loaded_ = false;
    warned().clear();
    SaveStatus::reset();
    resetRunValues();
    for (int s = 1; s <= SALONS; ++s) computeExpertGoals(s);
}

std::string RecordTransfer::checkRecord(const std::string& text) {
    const json keys = json::parse(text, nullptr, false);
    if (keys.is_discarded()) return "it is damaged or not saved progress";
    if (!keys.is_object()) return "it is not saved progress of this game";
    int known = 0;
    for (const auto& spec : schemaKeys()) {
        auto it = keys.find(spec.name);
        if (it == keys.end() || it->is_null()) continue;
        ++known;
        // A time beyond the clock's reach is refused: a damaged record's is
        // read within bounds, but an import is taken whole or not at all.
        auto usable = [&](const json& v) { return spec.accepts(v) || (!spec.time && spec.clamped(v).has_value()); };
        auto why = [&](const json& v) {
            return spec.time && spec.clamped(v) ? "its \"" + spec.name + "\" holds a time the game's clock never reaches"
                                                : "its \"" + spec.name + "\" is damaged";
        };
        if (spec.isArray()) {
            if (!it->is_array() || it->size() != std::size_t(spec.size))
                return "its \"" + spec.name + "\" is damaged";
            // Slot 0 is a filler the game never reads.
            for (int i = 1; i < spec.size; ++i)
                if (!usable((*it)[std::size_t(i)])) return why((*it)[std::size_t(i)]);
        } else if (!usable(*it)) {
            return why(*it);
        }
    }
    if (known == 0) return "it is not saved progress of this game";
    return "";
}

std::vector<DataGame::KeyShape> DataGame::recordKeys() {
    std::vector<KeyShape> shapes;
    for (const auto& key : schemaKeys()) {
        const auto kind = key.kind == Kind::Number ? KeyShape::Kind::Number
                          : key.kind == Kind::Flag ? KeyShape::Kind::Flag
                                                   : KeyShape::Kind::Text;
        shapes.push_back({key.name, kind, key.isArray() ? key.size : 0});
    }
    return shapes;
}

}  // namespace data
