#pragma once
// The display-object properties the protocol's get and tree commands read.
// The runtime's own are built in; classes added later (timeline clips) add a
// reader for theirs. A known property an object does not have reads as null.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {
class DisplayObject;
}

namespace app {

class ObjectProperties {
public:
    // Returns the value when the object has the property, nullopt otherwise.
    using Reader = std::function<std::optional<nlohmann::json>(const rt::DisplayObject&, const std::string& prop)>;

    static const std::vector<std::string>& names();
    static bool known(const std::string& prop);
    static void addReader(Reader reader);
    static nlohmann::json read(const rt::DisplayObject& object, const std::string& prop);
};

}  // namespace app
