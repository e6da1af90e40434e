/*
 * Keeps listeners by event type, in the order they were added, and calls them when an event is
 * dispatched. Each one is a shared Entry identified by its Key, and adding and removing both go
 * through the keyed methods, which report the first and last listener of a type to
 * listenersChanged. A Subscription ties one listener to an object that can be moved and reset, and
 * checks a shared flag before touching its dispatcher.
 */
#include "runtime/EventDispatcher.h"

#include <algorithm>

namespace rt {

namespace {
// Starts at 1 because a Subscription uses 0 for no listener.
ListenerHandle nextHandle = 1;
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // A handler may destroy this dispatcher during a dispatch. The running loop holds its own copy
    // of the entries and skips those marked here.
    for (auto& [type, list] : listeners_)
        for (auto& e : list) e->removed = true;
    if (alive_) *alive_ = false;
}

// Lets subscriptions on this dispatcher outlive it safely.
std::shared_ptr<bool> EventDispatcher::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void EventDispatcher::addKeyed(const std::string& type, const Key& key, Handler handler) {
    auto& list = listeners_[type];
    // Adding a key twice keeps the first handler and its place.
    for (auto& e : list)
        if (e->key == key) return;
    bool first = list.empty();
    list.push_back(std::make_shared<Entry>(Entry{key, std::move(handler)}));
    if (first) listenersChanged(type, true);
}

void EventDispatcher::removeKeyed(const std::string& type, const Key& key) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    for (auto i = list.begin(); i != list.end(); ++i) {
        if ((*i)->key == key) {
            (*i)->removed = true;
            // The erase invalidates the iterator, so the loop must end here. A dispatch under way
            // may still hold the entry and sees its removed flag.
            list.erase(i);
            break;
        }
    }
    if (list.empty()) {
        // Erased before the hook runs, so hasEventListener already answers false there.
        listeners_.erase(it);
        listenersChanged(type, false);
    }
}

ListenerHandle EventDispatcher::addEventListener(const std::string& type, Handler handler) {
    Key k;
    k.handle = nextHandle++;
    addKeyed(type, k, std::move(handler));
    return k.handle;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerHandle handle) {
    Key k;
    k.handle = handle;
    removeKeyed(type, k);
}

void EventDispatcher::removeListenersOf(const void* owner) {
    // Collected as copies first, because removeKeyed erases from the very lists and map being
    // walked.
    std::vector<std::pair<std::string, Key>> doomed;
    for (auto& [type, list] : listeners_)
        for (auto& e : list)
            if (e->key.owner == owner) doomed.emplace_back(type, e->key);
    for (auto& [type, key] : doomed) removeKeyed(type, key);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    // Fixed before the first call; entries removed meanwhile are skipped.
    std::vector<std::shared_ptr<Entry>> fixed = it->second;
    event.setCurrentTarget(this);
    for (auto& e : fixed) {
        // Listeners added during the dispatch are not in the copy and first run on the next one.
        if (e->removed) continue;
        e->handler(event);
        if (event.immediatePropagationStopped()) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.setTarget(this);
    invokeListeners(event);
    return !event.propagationStopped();
}

Subscription::Subscription(EventDispatcher& source, const std::string& type, EventDispatcher::Handler handler)
    : source_(&source), type_(type) {
    sourceAlive_ = source.aliveFlag();
    handle_ = source.addEventListener(type, std::move(handler));
}

Subscription::Subscription(Subscription&& o) noexcept
    : source_(o.source_), type_(std::move(o.type_)), handle_(o.handle_), sourceAlive_(std::move(o.sourceAlive_)) {
    // Emptied so that a reset of the moved-from object does not remove the listener that now
    // belongs here.
    o.source_ = nullptr;
    o.handle_ = 0;
}

Subscription& Subscription::operator=(Subscription&& o) noexcept {
    if (this != &o) {
        // Drops the listener held so far; without the self-check, a self-move would lose its own.
        reset();
        source_ = o.source_;
        type_ = std::move(o.type_);
        handle_ = o.handle_;
        sourceAlive_ = std::move(o.sourceAlive_);
        o.source_ = nullptr;
        o.handle_ = 0;
    }
    return *this;
}

bool Subscription::active() const {
    auto alive = sourceAlive_.lock();
    // Once the dispatcher is gone the flag has expired or reads false, and source_ must not be
    // followed.
    return source_ && alive && *alive;
}

// May be called repeatedly: after the first call source_ is null and active() is false.
void Subscription::reset() {
    if (active()) source_->removeEventListener(type_, handle_);
    source_ = nullptr;
    handle_ = 0;
    sourceAlive_.reset();
}

}  // namespace rt
