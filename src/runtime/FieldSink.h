#pragma once
// Receives an object's fields by their code names, for the automation
// protocol's inspect command. Each class lists its fields once in describe().
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;

class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void field(const std::string& name, const nlohmann::json& value) = 0;
    // Objects are written as their display path (or null when there is none),
    // alone or in a list, so that a reply's object can be looked up by `get`.
    virtual void object(const std::string& name, const DisplayObject* value) = 0;
    virtual void objects(const std::string& name, const std::vector<const DisplayObject*>& values) = 0;

    void objects(const std::string& name, const std::vector<std::shared_ptr<DisplayObject>>& values) {
        std::vector<const DisplayObject*> raw;
        raw.reserve(values.size());
        for (const auto& v : values) raw.push_back(v.get());
        objects(name, raw);
    }
};

}  // namespace rt
