#pragma once
// Sharing in the browser, as on the desktop: no Facebook client, so the
// feed dialog asks with the browser's own confirmation box, and "OK" copies
// the post's text to the clipboard. Nothing is posted or claimed.
#include "platform/DesktopFacebookClient.h"

namespace platform {

class WebFacebookClient : public DesktopFacebookClient {
public:
    using DesktopFacebookClient::DesktopFacebookClient;

protected:
    Result runFeedDialog(const FeedPost& post) override;
};

}  // namespace platform
