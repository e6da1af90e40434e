#pragma once
// Facebook on the desktop, where there is none: sharing goes by the
// clipboard. The feed dialog asks in a small message box, showing the post's
// text and picture; "Share" copies the text to the clipboard and reports
// finished, "Cancel" reports cancelled, and a box or clipboard that fails
// reports failed. It never claims to have posted anywhere. No account is
// needed for that, so the player counts as logged in.
#include "platform/FacebookClient.h"

namespace platform {

class DesktopFacebookClient : public FacebookClient {
public:
    using FacebookClient::FacebookClient;

    // The text that "Share" puts on the clipboard.
    static std::string clipboardText(const FeedPost& post);

protected:
    bool isSupported() const override { return true; }
    bool isLoggedIn() const override { return true; }
    bool tryLogin() override { return true; }
    Result runFeedDialog(const FeedPost& post) override;
};

}  // namespace platform
