#pragma once
// The keys of the saved record: kind, shape, default and the LOAD group of
// each, plus the values a key may hold. DataGame judges every value it reads
// from the record against this, so a damaged record reads as defaults where it
// is damaged and nowhere else.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace data {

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

    bool isArray() const { return size > 0; }
    // Default of one slot (of the value itself for a single value).
    const nlohmann::json& slotDefault(int index) const;
    // Whether a stored value may stand for one value of this key.
    bool accepts(const nlohmann::json& value) const;
    // For a clamping key, a whole number brought within its bounds; else none.
    std::optional<std::int64_t> clamped(const nlohmann::json& value) const;
};

class RecordSchema {
public:
    RecordSchema() = delete;

    // Ceilings of the amounts a record may hold, far above what play can
    // reach (a day's expert goal is below 2,000), low enough that no sum the
    // game makes of them overflows: the map adds 45 days' takings.
    static constexpr std::int64_t GOLD_CEILING = 99'999'999;
    static constexpr std::int64_t GEM_CEILING = 99'999;
    static constexpr std::int64_t DAY_TAKINGS_CEILING = 100'000;

    // Every key, in the order LOAD fills them in.
    static const std::vector<RecordKey>& keys();
    static const RecordKey* find(const std::string& name);
    // The number of a JSON value when it is a whole number that fits.
    static std::optional<std::int64_t> wholeNumber(const nlohmann::json& value);
};

}  // namespace data
