#pragma once
// Receives an object's fields by their code names, for the automation
// protocol's inspect command. Each class lists its fields once in describe().
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace rt {

class DisplayObject;

class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void field(const std::string& name, const nlohmann::json& value) = 0;
    // Objects are written as their display path (or null when there is none).
    virtual void object(const std::string& name, const DisplayObject* value) = 0;
};

}  // namespace rt
