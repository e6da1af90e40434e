/*
 * Checks the one-line JSON text that JsonLine::dump gives for numbers, nested values and text that
 * is not valid UTF-8.
 */
#include "app/JsonLine.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using nlohmann::json;

TEST(JsonLine, WholeNumbersAsIntegersOthersToSixPlaces) {
    // The last two cases show the number rule reaching inside arrays and objects: 1.5 and 2.0 come
    // out as [1.5,2]. -0.0000004 rounds to zero and must lose its sign.
    const std::vector<std::pair<json, std::string>> cases = {
        {250.0, "250"},         {-3.0, "-3"},          {0.1234567, "0.123457"},
        {1.0 / 3.0, "0.333333"}, {2.0000001, "2"},      {-0.0000004, "0"},
        {7, "7"},               {std::numeric_limits<double>::infinity(), "null"},  {json::array({1.5, 2.0}), "[1.5,2]"},
        {json{{"x", 10.0}}, "{\"x\":10}"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(app::JsonLine::dump(value), text) << value.dump();
}

TEST(JsonLine, ReplacesInvalidTextInsteadOfFailing) {
    std::string bad = "a\xff" "b";
    // The byte that is no UTF-8 becomes U+FFFD; the text around it stays.
    EXPECT_EQ(app::JsonLine::dump(json(bad)), "\"a\xef\xbf\xbd" "b\"");
    EXPECT_EQ(app::JsonLine::dump(json{{"t", bad}}), "{\"t\":\"a\xef\xbf\xbd" "b\"}");
}

}  // namespace
