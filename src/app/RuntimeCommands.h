#pragma once
// The automation commands the runtime answers by itself (step, pointer, tap,
// drag, key, lifecycle, get, tree, inspect, screenshot, quit), registered in
// the CommandRegistry. Commands of later layers that are not registered yet
// answer that they are not available.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Geometry.h"

namespace rt {
class DisplayObject;
class SdlRenderer;
}  // namespace rt

namespace app {

class Application;

class RuntimeCommands {
public:
    explicit RuntimeCommands(Application& app);
    ~RuntimeCommands();
    RuntimeCommands(const RuntimeCommands&) = delete;
    RuntimeCommands& operator=(const RuntimeCommands&) = delete;

    // Commands of later layers; each answers "not available yet" until one
    // is registered under its name.
    static const std::vector<std::string>& laterCommands();

private:
    using json = nlohmann::json;
    json step(const json& c);
    json pointer(const json& c);
    json tap(const json& c);
    json drag(const json& c);
    json key(const json& c);
    json lifecycle(const json& c);
    json get(const json& c);
    json tree(const json& c);
    json inspect(const json& c);
    json screenshot(const json& c);
    json quit(const json& c);

    rt::DisplayObject& objectAt(const json& c, const char* field);
    rt::Point pointOf(const json& c, const char* field, bool mustReach);
    json node(rt::DisplayObject& o, long long depth);
    void deliver();

    Application& app_;
    std::unique_ptr<rt::SdlRenderer> renderer_;
    std::vector<std::string> names_;
};

}  // namespace app
