/*
 * Reads one named property of a display object as JSON. Registered readers are asked first, then
 * the built-in names, then a movie clip's timeline values; a name that none of them answers gives
 * null. The list of names is fixed and does not grow when a reader is added.
 */
#include "app/ObjectProperties.h"

#include <algorithm>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace app {

namespace {

std::vector<ObjectProperties::Reader>& readers() {
    // Built on first use, so a reader may be added even while other files' static objects are
    // still being initialised.
    static std::vector<ObjectProperties::Reader> list;
    return list;
}

}  // namespace

const std::vector<std::string>& ObjectProperties::names() {
    static const std::vector<std::string> all = {"name",         "class",       "x",           "y",
                                                 "width",        "height",      "visible",     "alpha",
                                                 "currentFrame", "currentLabel", "totalFrames", "isPlaying",
                                                 "text",         "numChildren", "mouseEnabled", "drawnX",
                                                 "drawnY",       "drawnScale"};
    return all;
}

bool ObjectProperties::known(const std::string& prop) {
    return std::find(names().begin(), names().end(), prop) != names().end();
}

void ObjectProperties::addReader(Reader reader) { readers().push_back(std::move(reader)); }

nlohmann::json ObjectProperties::read(const rt::DisplayObject& o, const std::string& prop) {
    // Readers run in the order they were added and the first value wins, so one can override a
    // built-in name such as "x" by answering for it.
    for (const auto& r : readers())
        if (auto v = r(o, prop)) return *v;
    if (prop == "name") return o.name;
    if (prop == "class") return o.className();
    if (prop == "x") return o.x();
    if (prop == "y") return o.y();
    if (prop == "width") return o.width();
    if (prop == "height") return o.height();
    if (prop == "visible") return o.visible();
    if (prop == "alpha") return o.alpha();
    if (prop == "mouseEnabled") return o.mouseEnabled();
    // Where it is drawn, which a drawing-only offset or scale may move off
    // its position (a customer in the doorway, a balloon kept off the HUD).
    if (prop == "drawnX") return o.x() + o.displayOffset().x;
    // With y at 100 and an offset of -8 this gives 92, while "y" still reads 100.
    if (prop == "drawnY") return o.y() + o.displayOffset().y;
    if (prop == "drawnScale") return o.displayScale();
    if (prop == "numChildren") {
        auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o);
        // Null marks an object that cannot have children, as distinct from 0 for an empty
        // container.
        return c ? nlohmann::json(c->numChildren()) : nlohmann::json(nullptr);
    }
    if (prop == "text") {
        auto* t = dynamic_cast<const rt::TextField*>(&o);
        return t ? nlohmann::json(t->text()) : nlohmann::json(nullptr);
    }
    // Names such as "currentFrame" are answered here, so on an object that is not a movie clip
    // they fall through to null.
    if (auto* clip = dynamic_cast<const rt::MovieClip*>(&o)) {
        nlohmann::json timeline = clip->timelineProps();
        if (timeline.contains(prop)) return timeline[prop];
    }
    return nullptr;
}

}  // namespace app
