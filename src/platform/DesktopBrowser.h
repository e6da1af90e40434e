#pragma once
// The desktop browser: the system opener (xdg-open) started with the address
// as its one argument, through fork and exec, never a shell. The opener runs
// detached (double fork), so the game neither waits for it nor leaves zombies.
#include "platform/Browser.h"

namespace platform {

class DesktopBrowser : public Browser {
public:
    explicit DesktopBrowser(ServiceLog& log, std::string opener = "xdg-open")
        : Browser(log), opener_(std::move(opener)) {}

protected:
    bool launch(const std::string& address) override;

private:
    std::string opener_;
};

}  // namespace platform
