#pragma once
// The protocol's number rule: whole numbers print as integers, others are
// rounded to 6 decimal places. One reply is one line.
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class JsonLine {
public:
    // A copy of v with every number written by the rule.
    static nlohmann::json normalised(const nlohmann::json& v);
    // One line, without its newline.
    static std::string dump(const nlohmann::json& v);
};

}  // namespace app
