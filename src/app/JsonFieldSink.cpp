/*
 * Turns object fields into path strings under the root, with JSON null for a null pointer or an
 * object outside it.
 */
#include "app/JsonFieldSink.h"

#include "app/DisplayPath.h"

namespace app {

nlohmann::json JsonFieldSink::pathOf(const rt::DisplayObject* value) const {
    std::string path;
    if (value && DisplayPath::pathOf(root_, value, path)) return path;
    return nullptr;
}

void JsonFieldSink::object(const std::string& name, const rt::DisplayObject* value) { out_[name] = pathOf(value); }

void JsonFieldSink::objects(const std::string& name, const std::vector<const rt::DisplayObject*>& values) {
    // Null entries stay in the list, so positions match the input.
    nlohmann::json list = nlohmann::json::array();
    for (const auto* v : values) list.push_back(pathOf(v));
    out_[name] = std::move(list);
}

}  // namespace app
