#pragma once
// The fields of inspect (and of each customer in `customers`) as one JSON
// object, objects written as their path under the root.
#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"

namespace rt {
class DisplayObjectContainer;
}

namespace app {

class JsonFieldSink : public rt::FieldSink {
public:
    JsonFieldSink(const rt::DisplayObjectContainer& root, nlohmann::json& out) : root_(root), out_(out) {}
    void field(const std::string& name, const nlohmann::json& value) override { out_[name] = value; }
    void object(const std::string& name, const rt::DisplayObject* value) override;
    void objects(const std::string& name, const std::vector<const rt::DisplayObject*>& values) override;
    using rt::FieldSink::objects;

private:
    nlohmann::json pathOf(const rt::DisplayObject* value) const;

    const rt::DisplayObjectContainer& root_;
    nlohmann::json& out_;
};

}  // namespace app
