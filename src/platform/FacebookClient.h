#pragma once
// What the game asks of Facebook: whether it is supported, initialising with
// the application id, whether the player is logged in, logging in with read
// permissions (a "loggedIn" event when it succeeds), and the feed dialog,
// which reports finished, cancelled or failed. Results arrive in phase 0 of a
// later tick, never inside the call.
#include <functional>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"

namespace platform {

class ServiceLog;
class ServiceResults;

class FacebookClient : public rt::EventDispatcher {
public:
    static constexpr const char* LOGGED_IN = "loggedIn";

    enum class Result { Finished, Cancelled, Failed };
    static const char* resultName(Result r);
    static bool parseResult(const std::string& name, Result& out);

    // The six texts of a feed post, in the order the game gives them.
    struct FeedPost {
        std::string name;         // the product name
        std::string site;         // the publisher's site
        std::string message;      // the caption
        std::string description;  // what was cleared
        std::string link;         // the more-games page
        std::string picture;      // the share picture's address
    };
    using FeedDone = std::function<void(Result)>;

    FacebookClient(ServiceLog& log, ServiceResults& results) : log_(log), results_(results) {}

    bool supported();
    void init(const std::string& appId);
    bool loggedIn();
    void login(const std::vector<std::string>& readPermissions);
    void feedDialog(const FeedPost& post, FeedDone done);
    // Sharing here only copies the post's text to the clipboard (a desktop
    // without Facebook): the login window says so instead of asking for a
    // Facebook login.
    virtual bool sharesByClipboard() const { return false; }

protected:
    virtual bool isSupported() const = 0;
    virtual bool isLoggedIn() const = 0;
    // Decide the outcome; called inside the call, delivered later.
    virtual bool tryLogin() = 0;
    virtual Result runFeedDialog(const FeedPost& post) = 0;

    ServiceLog& log_;
    ServiceResults& results_;
};

}  // namespace platform
