/*
 * Registers a command that walks the current salon's customers and answers with the path, class
 * and described fields of those on display, as JSON.
 */
#include "app/CustomerCommands.h"

#include "app/Application.h"
#include "app/DisplayPath.h"
#include "app/JsonFieldSink.h"
#include "day/screen/GameStep3.h"

namespace app {

using json = nlohmann::json;

void registerCustomerCommands(Application& app, CommandRegistry& registry) {
    // The handler keeps this pointer after the function returns, so the application must outlive
    // its use.
    Application* application = &app;
    registry.add("customers", [application](const json&) {
        json list = json::array();
        day::GameStep3* salon = day::GameStep3::GetInstance();
        if (!salon) return json{{"customers", list}};
        for (const auto& customer : salon->arrCustomer()) {
            // An entry that is null or not a direct child of the salon is left out.
            if (!customer || customer->parent() != salon) continue;
            std::string path;
            if (!DisplayPath::pathOf(application->root(), customer.get(), path)) continue;
            json fields = json::object();
            JsonFieldSink sink(application->root(), fields);
            customer->describe(sink);
            list.push_back({{"path", path}, {"class", customer->className()}, {"fields", fields}});
        }
        return json{{"customers", list}};
    });
}

}  // namespace app
