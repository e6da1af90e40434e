#pragma once
// Facebook on the desktop, where there is none: sharing goes by the
// clipboard. The feed dialog asks in a small message box, showing the post's
// text and picture; "Share" copies the text to the clipboard and reports
// finished, "Cancel" reports cancelled, and a box or clipboard that fails
// reports failed. It never claims to have posted anywhere. No account is
// needed for that: the "login" is the player's reading, once a run, of the
// login window's note on what sharing does here; it always succeeds.
#include "platform/FacebookClient.h"

namespace platform {

class DesktopFacebookClient : public FacebookClient {
public:
    using FacebookClient::FacebookClient;

    // The text that "Share" puts on the clipboard.
    static std::string clipboardText(const FeedPost& post);
    bool sharesByClipboard() const override { return true; }

protected:
    bool isSupported() const override { return true; }
    bool isLoggedIn() const override { return noteRead_; }
    bool tryLogin() override { return noteRead_ = true; }
    Result runFeedDialog(const FeedPost& post) override;

private:
    bool noteRead_ = false;
};

}  // namespace platform
