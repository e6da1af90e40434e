#pragma once
// The device lifecycle as the game sees it: "activate", "deactivate" and
// "exiting" notices (events of this dispatcher, delivered in phase 0), a
// request to quit, keeping the screen awake, and the Back key with the
// system's own handling suppressed (the key itself arrives as a stage
// "keyDown" with key "back"). This plain form only logs (tests, headless
// runs); the desktop one talks to SDL.
#include <string>

#include "runtime/EventDispatcher.h"

namespace platform {

class ServiceLog;
class ServiceResults;

class Device : public rt::EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* EXITING = "exiting";

    Device(ServiceLog& log, ServiceResults& results) : log_(log), results_(results) {}

    // A notice from the system (the desktop loop, the protocol's "lifecycle"
    // command); false for an unknown one.
    bool post(const std::string& notice);
    static bool knownNotice(const std::string& notice);

    void quit();
    bool quitRequested() const { return quit_; }
    void keepScreenAwake(bool on);
    bool screenKeptAwake() const { return awake_; }
    void suppressSystemBack();

protected:
    virtual void applyKeepAwake(bool) {}
    virtual void applyBackSuppression() {}

private:
    ServiceLog& log_;
    ServiceResults& results_;
    bool quit_ = false;
    bool awake_ = false;
};

}  // namespace platform
