#pragma once
// Opens a web address in the system's browser. Only http and https addresses
// without spaces or control characters are opened; anything else is refused
// and logged, so a setting or a script cannot make it run a program or open a
// file. This plain form only logs (tests, headless runs); the desktop one
// starts the system opener.
#include <string>

namespace platform {

class ServiceLog;

class Browser {
public:
    explicit Browser(ServiceLog& log) : log_(log) {}
    virtual ~Browser() = default;

    // True when the address was handed to the opener.
    bool open(const std::string& address);

    static bool allowedAddress(const std::string& address);

    // Hands a file the game wrote (an exported record) to the player where
    // the platform does not show its folders (a browser's download). The
    // desktop's files are already where the player finds them: false.
    virtual bool offerFile(const std::string&) { return false; }

protected:
    virtual bool launch(const std::string&) { return true; }

private:
    ServiceLog& log_;
};

}  // namespace platform
