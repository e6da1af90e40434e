#pragma once
// The base of every screen and actor that takes the per-frame broadcast of
// the root. The subscription never keeps the object alive, and it ends by
// itself when the object is taken out of the display list. A MovieClip, so
// that the layouts' clips (figures, screens) can be served by game classes.
#include <string>

#include "runtime/MovieClip.h"

namespace shell {

class BaseClip : public rt::MovieClip {
public:
    explicit BaseClip(std::string eventType = "update");
    ~BaseClip() override;

    std::string EventType;

    // Subscribes Update to the root's broadcast of EventType; subscribing
    // twice has no effect.
    virtual void AddDispatcher();
    // Ends the subscription; ending none has no effect.
    virtual void RemoveDispatcher();
    // The per-frame work.
    virtual void Update() {}

    bool subscribed() const { return subscribed_; }
    // Called when the window manager kills the screen: ends the subscription;
    // subclasses also stop their timers and sounds.
    virtual void dispose();

    // The linkage class of its symbol; "BaseClip" when made without one.
    std::string className() const override {
        return symbolName().empty() ? std::string("BaseClip") : rt::MovieClip::className();
    }

private:
    void onBroadcast(rt::Event& e);
    void onLeftDisplayList(rt::Event& e);

    bool subscribed_ = false;
};

}  // namespace shell
