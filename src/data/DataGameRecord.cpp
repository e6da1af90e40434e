// DataGame: the saved record, its defaults and its typed accessors.
#include <algorithm>
#include <iostream>
#include <set>

#include "data/DataGame.h"
#include "data/RecordSchema.h"
#include "data/SaveStatus.h"
#include "runtime/SharedObject.h"

namespace data {

using nlohmann::json;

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
    for (const auto& key : RecordSchema::keys())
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
    if (record.recordHeld()) SaveStatus::reportUnreadable(record.loadedFrom() == rt::SharedObject::Source::Backup);
}

void DataGame::LOAD() {
    auto& record = SOWenaSalon();
    json& keys = keysOf(record);
    const auto& schema = RecordSchema::keys();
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
    bool ok = record.flush();
    SaveStatus::reportStore(ok, record.lastError());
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
    const RecordKey* spec = RecordSchema::find(key);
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
            warnOnce(key, "holds an amount beyond what the game can produce; reading " + std::to_string(*bounded));
            return *bounded;
        }
        warnOnce(key, "holds a value the game cannot use; reading the default in its place");
        return spec->slotDefault(index);
    }
    return *value;
}

void writeValue(const std::string& key, int index, bool indexed, const json& value) {
    const RecordKey* spec = RecordSchema::find(key);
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
    return RecordSchema::wholeNumber(readValue(key, 0, false)).value_or(0);
}
std::int64_t DataGame::num(const std::string& key, int index) {
    return RecordSchema::wholeNumber(readValue(key, index, true)).value_or(0);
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

}  // namespace data
