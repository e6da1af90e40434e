/*
 * Carries what listeners learn about an occurrence: its type, the objects involved, two stop flags
 * and, in the subclasses, pointer coordinates or a key. One event object passes by reference
 * through a whole dispatch, so a change made by one listener is seen by the next. The dispatch
 * code sets the target and renews currentTarget for each object it visits, then reads the stop
 * flags to decide whether to go on.
 */
#pragma once
// Events of the display list. A dispatch fills target and currentTarget; a
// listener may stop the propagation to the next objects of the bubble chain.
#include <string>

namespace rt {

class EventDispatcher;

class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    // Being virtual, it also makes the class polymorphic, which the dynamic_cast to MouseEvent in
    // DisplayObject::dispatchEvent needs.
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { stopped_ = true; }
    // Sets both flags, so it skips the remaining listeners of the current object and also ends the
    // bubbling.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedNow_; }

    // Set by the dispatcher only.
    void setTarget(EventDispatcher* t) { target_ = t; }
    void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }

    // Listeners are looked up by the text of the type, so these must match the string used at
    // registration exactly.
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* COMPLETE = "complete";

private:
    std::string type_;
    bool bubbles_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    // Nothing resets the two flags, so each dispatch needs a fresh event.
    bool stopped_ = false;
    bool stoppedNow_ = false;
};

class MouseEvent : public Event {
public:
    MouseEvent(std::string type, bool bubbles, double stageX, double stageY)
        : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY) {}

    // Left unchanged by the dispatch; on a bubbling dispatch, DisplayObject derives the local pair
    // from them for each object.
    double stageX, stageY;
    double localX = 0, localY = 0;  // filled for each currentTarget
    bool buttonDown = false;

    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
};

class KeyboardEvent : public Event {
public:
    // Does not bubble, so only listeners on the very object it is dispatched to hear it.
    KeyboardEvent(std::string type, std::string key) : Event(std::move(type), false), key(std::move(key)) {}
    std::string key;  // "back", "escape", ...
    static constexpr const char* KEY_DOWN = "keyDown";
};

}  // namespace rt
