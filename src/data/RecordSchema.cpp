/*
 * Holds the table of the saved record's keys and judges JSON values against it. makeKeys builds
 * the table, keys hands it out and find looks a key up by name; the RecordKey then tells whether a
 * value fits, what a slot falls back to and, for amounts marked to clamp, the nearest value within
 * bounds. Both number tests go through wholeNumber first, so they agree on what counts as a whole
 * number.
 */
#include "data/RecordSchema.h"

#include <algorithm>
#include <cmath>

namespace data {

namespace {
using Kind = RecordKey::Kind;
using nlohmann::json;

json filled(int size, const json& value) { return json(std::vector<json>(static_cast<size_t>(size), value)); }

std::vector<RecordKey> makeKeys() {
    const json designs = {1, 2, 1, 1, 1, 1, 1};  // design 1 owned from the start
    std::vector<RecordKey> k;
    auto number = [&](const char* name, int group, std::int64_t dflt, std::int64_t lo, std::int64_t hi) {
        k.push_back({name, Kind::Number, 0, dflt, group, lo, hi, {}});
    };
    auto flag = [&](const char* name, int group, bool dflt) { k.push_back({name, Kind::Flag, 0, dflt, group, INT64_MIN, INT64_MAX, {}}); };
    auto numbers = [&](const char* name, int group, json dflt, std::int64_t lo, std::int64_t hi) {
        // Read before dflt is moved into the key: a moved-from json is null and would give size 0.
        int size = static_cast<int>(dflt.size());
        k.push_back({name, Kind::Number, size, std::move(dflt), group, lo, hi, {}});
    };
    auto flags = [&](const char* name, int group, json dflt) {
        int size = static_cast<int>(dflt.size());
        k.push_back({name, Kind::Flag, size, std::move(dflt), group, INT64_MIN, INT64_MAX, {}});
    };

    numbers("expert", 1, filled(46, 1), 1, 31);  // 1, 15, 31: frames of the day button
    numbers("moneyLvl", 2, filled(46, 0), 0, RecordSchema::DAY_TAKINGS_CEILING);
    // k.back() is the key just added, so this line must stay directly under its own key; a key
    // added between them would be clamped instead.
    k.back().clamps = true;
    number("totalUang", 3, 0, 0, RecordSchema::GOLD_CEILING);
    k.back().clamps = true;
    number("totalGem", 3, 0, 0, RecordSchema::GEM_CEILING);
    k.back().clamps = true;
    number("clerkBaru", 3, 0, 0, INT64_MAX);
    flag("bolClerkBaru", 3, false);
    flag("repeatNotif", 4, true);
    number("tanggalBuka", 5, 0, 0, INT64_MAX);
    number("stageBuka", 6, 1, 1, 3);
    flag("notifKeluar", 6, false);
    number("levelBuka", 7, 1, 1, 15);
    flags("equip", 8, {true, true, false, true, false, true, false, true, false, true, false});
    flags("equipKursi", 8, {true, true, false, false});
    for (const char* name : {"upgrade1", "upgrade2", "upgrade3"}) numbers(name, 9, filled(11, 1), 1, 3);
    for (const char* name : {"saveTime1", "saveTime2", "saveTime3"}) numbers(name, 10, filled(15, 0), 0, INT64_MAX);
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
}  // namespace

const json& RecordKey::slotDefault(int index) const { return isArray() ? defaults.at(index) : defaults; }

// Judges a single value, so an array is tested slot by slot. Nothing is converted between kinds: 1
// is no flag, and a number outside min to max is refused even when the key clamps.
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
            auto n = RecordSchema::wholeNumber(value);
            return n && *n >= min && *n <= max;
        }
    }
    return false;
}

// Rescues an amount that accepts would refuse: for moneyLvl, 250000 becomes 100000 and -5 becomes
// 0. Empty when the key does not clamp or the value is no whole number, such as 12.5 or a text.
std::optional<std::int64_t> RecordKey::clamped(const json& value) const {
    if (!clamps || kind != Kind::Number) return std::nullopt;
    auto n = RecordSchema::wholeNumber(value);
    if (!n) return std::nullopt;
    return std::clamp(*n, min, max);
}

// Built on the first call and never changed afterwards, so the pointers find returns stay valid
// for the rest of the run.
const std::vector<RecordKey>& RecordSchema::keys() {
    static const std::vector<RecordKey> all = makeKeys();
    return all;
}

const RecordKey* RecordSchema::find(const std::string& name) {
    for (const auto& key : keys())
        if (key.name == name) return &key;
    return nullptr;
}

std::optional<std::int64_t> RecordSchema::wholeNumber(const json& value) {
    // The library's is_number_integer is also true for unsigned values; they are left to the next
    // branch, where one above INT64_MAX is refused instead of wrapping to a negative amount.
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
        // The limit of 9.2e18 lies just inside the 64-bit range (about 9.22e18), so the cast below
        // cannot overflow.
        if (!std::isfinite(d) || d != std::floor(d) || d < -9.2e18 || d > 9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

}  // namespace data
