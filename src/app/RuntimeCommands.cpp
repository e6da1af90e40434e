/*
 * Answers automation commands given as JSON by acting on the running application: feeding it
 * input, running ticks, reading display objects and drawing pictures. The constructor registers
 * one handler per command and the destructor takes them out again. Handlers check their fields,
 * turn paths into objects or points through objectAt and pointOf, and then act; a bad field ends
 * in a thrown CommandError, otherwise a JSON object is returned. Input commands queue events and
 * deliver them at once, and only step and drag call tick.
 */
#include "app/RuntimeCommands.h"

#include <algorithm>

#include "app/Application.h"
#include "app/CommandFields.h"
#include "app/CommandRegistry.h"
#include "app/DisplayPath.h"
#include "app/JsonFieldSink.h"
#include "app/ObjectProperties.h"
#include "app/ScreenshotFile.h"
#include "app/TapPoint.h"
#include "runtime/SdlRenderer.h"

namespace app {

namespace {

using json = nlohmann::json;
using F = CommandFields;

// The largest side of a screenshot's picture (a 4K window).
constexpr long long kMaxShotSide = 4096;

}  // namespace

const std::vector<std::string>& RuntimeCommands::laterCommands() {
    static const std::vector<std::string> names = {"clock",     "services", "facebook", "game",
                                                   "customers", "record",   "show"};
    return names;
}

RuntimeCommands::RuntimeCommands(Application& app) : app_(app) {
    auto& reg = CommandRegistry::instance();
    auto add = [&](const char* name, json (RuntimeCommands::*m)(const json&)) {
        // The handler captures this, so the object has to stay where it is while registered;
        // names_ tells the destructor what to remove.
        reg.add(name, [this, m](const json& c) { return (this->*m)(c); });
        names_.push_back(name);
    };
    add("step", &RuntimeCommands::step);
    add("pointer", &RuntimeCommands::pointer);
    add("tap", &RuntimeCommands::tap);
    add("drag", &RuntimeCommands::drag);
    add("key", &RuntimeCommands::key);
    add("lifecycle", &RuntimeCommands::lifecycle);
    add("get", &RuntimeCommands::get);
    add("tree", &RuntimeCommands::tree);
    add("inspect", &RuntimeCommands::inspect);
    add("screenshot", &RuntimeCommands::screenshot);
    add("quit", &RuntimeCommands::quit);
}

RuntimeCommands::~RuntimeCommands() {
    for (const auto& n : names_) CommandRegistry::instance().remove(n);
}

void RuntimeCommands::deliver() { app_.stage().deliverInput(); }

rt::DisplayObject& RuntimeCommands::objectAt(const json& c, const char* field) {
    std::string path = F::text(c, field);
    std::string error;
    rt::DisplayObject* o = DisplayPath::resolve(app_.root(), path, error);
    if (!o) throw CommandError(error);
    return *o;
}

// A pair of numbers is taken as a point even with mustReach; only a path is put to TapPoint, which
// finds a point or supplies the reason there is none.
rt::Point RuntimeCommands::pointOf(const json& c, const char* field, bool mustReach) {
    const json& v = F::required(c, field);
    if (v.is_array()) {
        if (v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            throw CommandError(std::string("'") + field + "' must be a path or [x, y]");
        return {F::coordinate(v[0], std::string("'") + field + "' x"), F::coordinate(v[1], std::string("'") + field + "' y")};
    }
    if (!v.is_string()) throw CommandError(std::string("'") + field + "' must be a path or [x, y]");
    rt::DisplayObject& o = objectAt(c, field);
    if (mustReach) {
        std::string error;
        auto p = TapPoint::find(app_.stage(), app_.root(), o, v.get<std::string>(), error);
        if (!p) throw CommandError(error);
        return *p;
    }
    // The middle of the bounds in stage coordinates: x 100 and width 40 give 120. Nothing here
    // checks that the object can be reached there.
    rt::Rectangle b = o.getBounds(&app_.stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
}

json RuntimeCommands::step(const json& c) {
    long long n = F::whole(c, "frames", 0, 10'000'000, 1);
    // A quit request ends the loop early, and the command still answers as a success; 0 frames
    // runs nothing.
    for (long long i = 0; i < n && !app_.quitRequested(); ++i) app_.tick();
    return json::object();
}

json RuntimeCommands::pointer(const json& c) {
    std::string action = F::text(c, "action");
    double x = F::coordinate(c, "x"), y = F::coordinate(c, "y");
    rt::Stage::PointerAction a;
    if (action == "down")
        a = rt::Stage::PointerAction::Down;
    else if (action == "move")
        a = rt::Stage::PointerAction::Move;
    else if (action == "up")
        a = rt::Stage::PointerAction::Up;
    else
        throw CommandError("'action' must be \"down\", \"move\" or \"up\", not \"" + action + "\"");
    app_.stage().queuePointer(a, x, y);
    deliver();
    return json::object();
}

json RuntimeCommands::tap(const json& c) {
    rt::Point p = pointOf(c, "path", true);
    app_.stage().queuePointer(rt::Stage::PointerAction::Down, p.x, p.y);
    app_.stage().queuePointer(rt::Stage::PointerAction::Up, p.x, p.y);
    deliver();
    return {{"x", p.x}, {"y", p.y}};
}

json RuntimeCommands::drag(const json& c) {
    // Both ends are fixed before the press, so objects that move during the drag do not shift its
    // path. Only a start given as a path has to be reachable; the release may land on anything.
    rt::Point from = pointOf(c, "from", true);
    rt::Point to = pointOf(c, "to", false);
    long long steps = F::whole(c, "steps", 1, 100'000, 10);
    auto& stage = app_.stage();
    stage.queuePointer(rt::Stage::PointerAction::Down, from.x, from.y);
    deliver();
    app_.tick();
    for (long long i = 1; i <= steps; ++i) {
        // i starts at 1, so the first move already leaves the start and the last has t = 1. From x
        // 100 to 200 in 10 steps the moves go to 110, 120 and so on up to 200.
        double t = double(i) / double(steps);
        stage.queuePointer(rt::Stage::PointerAction::Move, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        deliver();
        app_.tick();
    }
    // No tick follows the release: 10 steps make 11 ticks in all, one after the press and one
    // after each move.
    stage.queuePointer(rt::Stage::PointerAction::Up, to.x, to.y);
    deliver();
    return {{"from", {from.x, from.y}}, {"to", {to.x, to.y}}};
}

json RuntimeCommands::key(const json& c) {
    std::string k = F::text(c, "key");
    if (k.empty()) throw CommandError("'key' must not be empty");
    app_.stage().queueKey(k);
    deliver();
    return json::object();
}

json RuntimeCommands::lifecycle(const json& c) {
    std::string e = F::text(c, "event");
    if (e != "activate" && e != "deactivate" && e != "exiting")
        throw CommandError("'event' must be \"activate\", \"deactivate\" or \"exiting\", not \"" + e + "\"");
    app_.notice(e);
    return json::object();
}

json RuntimeCommands::get(const json& c) {
    rt::DisplayObject& o = objectAt(c, "path");
    const json& props = F::required(c, "props");
    if (!props.is_array()) throw CommandError("'props' must be a list of property names");
    json values = json::object();
    for (const json& p : props) {
        if (!p.is_string()) throw CommandError("'props' must be a list of property names");
        std::string name = p.get<std::string>();
        // One unknown name fails the whole command, so no partial answer is given; a name listed
        // twice yields one entry.
        if (!ObjectProperties::known(name)) throw CommandError("unknown property '" + name + "'");
        values[name] = ObjectProperties::read(o, name);
    }
    return {{"values", values}};
}

json RuntimeCommands::node(rt::DisplayObject& o, long long depth) {
    json n = {{"name", o.name},
              {"class", o.className()},
              {"visible", o.visible()},
              {"currentFrame", ObjectProperties::read(o, "currentFrame")}};
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&o);
    // At depth 0 a container gets no "children" entry, just like an object that cannot have any,
    // while an empty container with depth left gets an empty list.
    if (container && depth > 0) {
        json children = json::array();
        for (const auto& child : container->children()) children.push_back(node(*child, depth - 1));
        n["children"] = children;
    }
    return n;
}

json RuntimeCommands::tree(const json& c) {
    json withPath = c;
    if (!withPath.contains("path")) withPath["path"] = "";
    rt::DisplayObject& o = objectAt(withPath, "path");
    long long depth = F::whole(c, "depth", 0, 1000, 1);
    return {{"tree", node(o, depth)}};
}

json RuntimeCommands::inspect(const json& c) {
    rt::DisplayObject& o = objectAt(c, "path");
    json fields = json::object();
    JsonFieldSink sink(app_.root(), fields);
    o.describe(sink);
    return {{"class", o.className()}, {"fields", fields}};
}

json RuntimeCommands::screenshot(const json& c) {
    std::string file = F::text(c, "file");
    // The file name is judged before any renderer is made, so a refusal costs no drawing.
    if (std::string why = ScreenshotFile::refusal(file); !why.empty()) throw CommandError(why);
    // A window of another shape: the stage kept in proportion between bars,
    // as a desktop window or a browser page shows it.
    const int w = int(F::whole(c, "width", 1, kMaxShotSide, rt::Stage::kWidth));
    const int h = int(F::whole(c, "height", 1, kMaxShotSide, rt::Stage::kHeight));
    std::unique_ptr<rt::SdlRenderer> windowShot;
    rt::SdlRenderer* target = nullptr;
    if (w == rt::Stage::kWidth && h == rt::Stage::kHeight) {
        // Made on the first stage-sized shot and kept for the next ones; other sizes get a
        // renderer that goes away when the command returns.
        if (!renderer_) renderer_ = std::make_unique<rt::SdlRenderer>(rt::Stage::kWidth, rt::Stage::kHeight);
        target = renderer_.get();
        app_.render(*target, rt::Matrix{});
    } else {
        windowShot = std::make_unique<rt::SdlRenderer>(w, h);
        target = windowShot.get();
        rt::Stage& stage = app_.stage();
        // The fit belongs to the stage the game itself uses, so it is put back after drawing to
        // leave later rendering as it was.
        const rt::Stage::Fit fit = stage.fit();
        stage.setFit(rt::Stage::Fit::KeepProportions);
        app_.render(*target, w, h);
        stage.setFit(fit);
    }
    target->finish();
    std::string failed = ScreenshotFile::write(file, [target](int fd) { return target->savePng(fd); });
    if (!failed.empty()) throw CommandError(failed);
    return {{"file", file}};
}

json RuntimeCommands::quit(const json&) {
    // Only a request: the command still answers, and a loop such as the one in step stops when it
    // next tests for it.
    app_.requestQuit();
    return json::object();
}

}  // namespace app
