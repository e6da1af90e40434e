/*
 * Answers the customers command by walking the salon's customer array at each request. Each
 * customer it lists describes itself into a JSON object through a sink, which stores plain values
 * as given and display objects as paths.
 */
#include "app/CustomerCommands.h"

#include "app/Application.h"
#include "app/DisplayPath.h"
#include "day/GameStep3.h"
#include "runtime/FieldSink.h"

namespace app {

using json = nlohmann::json;

namespace {

// Holds references only, so the root and the JSON object must outlive the sink.
class CustomerFields : public rt::FieldSink {
public:
    CustomerFields(const rt::DisplayObjectContainer& root, json& out) : root_(root), out_(out) {}
    void field(const std::string& name, const json& value) override { out_[name] = value; }
    void object(const std::string& name, const rt::DisplayObject* value) override {
        std::string path;
        // A null object, or one outside the root, is written as null, so its field still appears
        // in the reply.
        out_[name] = value && DisplayPath::pathOf(root_, value, path) ? json(path) : json(nullptr);
    }

private:
    const rt::DisplayObjectContainer& root_;
    json& out_;
};

}  // namespace

void registerCustomerCommands(Application& app, CommandRegistry& registry) {
    Application* application = &app;
    registry.add("customers", [application](const json&) {
        json list = json::array();
        day::GameStep3* salon = day::GameStep3::GetInstance();
        // Without a salon the reply is an empty array, not an error.
        if (!salon) return json{{"customers", list}};
        for (const auto& customer : salon->arrCustomer) {
            if (!customer || customer->parent() != salon) continue;
            std::string path;
            if (!DisplayPath::pathOf(application->root(), customer.get(), path)) continue;
            json fields = json::object();
            CustomerFields sink(application->root(), fields);
            customer->describe(sink);
            list.push_back({{"path", path}, {"class", customer->className()}, {"fields", fields}});
        }
        return json{{"customers", list}};
    });
}

}  // namespace app
