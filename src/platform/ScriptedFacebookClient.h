#pragma once
// The Facebook client of tests and headless runs: it answers what the script
// told it (the protocol's "facebook" command): logged in or not, and the
// result of every feed dialog and login from now on. A login whose result is
// "finished" logs the player in.
#include "platform/FacebookClient.h"

namespace platform {

class ScriptedFacebookClient : public FacebookClient {
public:
    using FacebookClient::FacebookClient;

    void setResult(Result r) { result_ = r; }
    Result result() const { return result_; }
    void setLoggedIn(bool yes) { loggedIn_ = yes; }
    bool loggedInNow() const { return loggedIn_; }

protected:
    bool isSupported() const override { return true; }
    bool isLoggedIn() const override { return loggedIn_; }
    bool tryLogin() override;
    Result runFeedDialog(const FeedPost&) override { return result_; }

private:
    Result result_ = Result::Finished;
    bool loggedIn_ = false;
};

}  // namespace platform
