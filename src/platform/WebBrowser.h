#pragma once
// The browser build's browser: an allowed address opens in a new tab (the
// page keeps playing behind it), and a file the game hands out (an exported
// record) is offered as a download.
#include "platform/Browser.h"

namespace platform {

class WebBrowser : public Browser {
public:
    using Browser::Browser;
    bool offerFile(const std::string& path) override;

protected:
    bool launch(const std::string& address) override;
};

}  // namespace platform
