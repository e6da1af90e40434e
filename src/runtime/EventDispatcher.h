#pragma once
// Listener lists with identity. A listener is either an object and one of its
// member functions, or a function registered under a returned handle; adding
// the same listener twice has no effect. A dispatch fixes its list before the
// first call: a listener removed during it is skipped from then on, one added
// during it first runs on the next dispatch.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Event.h"

namespace rt {

using ListenerHandle = std::uint64_t;

class EventDispatcher {
public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A member-function listener: identity is (object, member function).
    template <class T, class E>
    void addEventListener(const std::string& type, T* object, void (T::*method)(E&)) {
        static_assert(std::is_base_of_v<Event, E>);
        addKeyed(type, keyOf(object, method), [object, method](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) (object->*method)(*typed);
        });
    }
    template <class T, class E>
    void removeEventListener(const std::string& type, T* object, void (T::*method)(E&)) {
        removeKeyed(type, keyOf(object, method));
    }

    // A plain function listener: identity is the returned handle.
    ListenerHandle addEventListener(const std::string& type, Handler handler);
    void removeEventListener(const std::string& type, ListenerHandle handle);

    // Removes every listener this object owns on this dispatcher.
    void removeListenersOf(const void* owner);

    bool hasEventListener(const std::string& type) const;

    // Dispatches to this object only (see DisplayObject for bubbling).
    // Returns false when a listener stopped the propagation.
    virtual bool dispatchEvent(Event& event);

    // Calls this object's listeners of event.type() with currentTarget set.
    void invokeListeners(Event& event);

protected:
    // Told when the first listener of a type arrives or the last one leaves.
    virtual void listenersChanged(const std::string& /*type*/, bool /*hasAny*/) {}

private:
    struct Key {
        const void* owner = nullptr;
        std::array<unsigned char, 16> method{};
        ListenerHandle handle = 0;
        bool operator==(const Key& o) const {
            return owner == o.owner && method == o.method && handle == o.handle;
        }
    };
    struct Entry {
        Key key;
        Handler handler;
        bool removed = false;
    };

    template <class T, class M>
    static Key keyOf(T* object, M method) {
        static_assert(sizeof(M) <= 16, "member function pointer too large");
        Key k;
        k.owner = object;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
    void addKeyed(const std::string& type, const Key& key, Handler handler);
    void removeKeyed(const std::string& type, const Key& key);

    friend class Subscription;
    std::shared_ptr<bool> aliveFlag();

    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
    std::shared_ptr<bool> alive_;  // made on first subscription; false once destroyed
};

// An RAII subscription to another dispatcher that does not keep either side
// alive: whichever goes first, the other is left safe.
class Subscription {
public:
    Subscription() = default;
    Subscription(EventDispatcher& source, const std::string& type, EventDispatcher::Handler handler);
    ~Subscription() { reset(); }
    Subscription(Subscription&& o) noexcept;
    Subscription& operator=(Subscription&& o) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void reset();
    bool active() const;

private:
    friend class EventDispatcher;
    EventDispatcher* source_ = nullptr;
    std::string type_;
    ListenerHandle handle_ = 0;
    std::weak_ptr<bool> sourceAlive_;
};

}  // namespace rt
