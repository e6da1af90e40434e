/*
 * Wraps the platform's answers with logging and delayed delivery. login() and feedDialog() get
 * their outcome from a virtual hook during the call, then queue a closure in ServiceResults that
 * logs it and tells the game. The client must therefore outlive its queued results.
 */
#include "platform/FacebookClient.h"

#include <nlohmann/json.hpp>

#include "platform/ServiceLog.h"
#include "platform/ServiceResults.h"

namespace platform {

const char* FacebookClient::resultName(Result r) {
    switch (r) {
        case Result::Finished: return "finished";
        case Result::Cancelled: return "cancelled";
        case Result::Failed: return "failed";
    }
    // Reached only by a value outside the enum, which then reads as a failure.
    return "failed";
}

// Goes through resultName(), so both directions share one set of names; out is left unchanged when
// the name is unknown.
bool FacebookClient::parseResult(const std::string& name, Result& out) {
    for (Result r : {Result::Finished, Result::Cancelled, Result::Failed})
        if (name == resultName(r)) {
            out = r;
            return true;
        }
    return false;
}

bool FacebookClient::supported() {
    bool yes = isSupported();
    log_.add("facebook", "supported", {{"answer", yes}});
    return yes;
}

void FacebookClient::init(const std::string& appId) { log_.add("facebook", "init", {{"appId", appId}}); }

bool FacebookClient::loggedIn() {
    bool yes = isLoggedIn();
    log_.add("facebook", "loggedIn", {{"answer", yes}});
    return yes;
}

void FacebookClient::login(const std::vector<std::string>& readPermissions) {
    log_.add("facebook", "login", {{"permissions", readPermissions}});
    bool ok = tryLogin();
    results_.post([this, ok] {
        log_.add("facebook", "loginResult", {{"loggedIn", ok}});
        // A failed login is logged but sends no event, so a listener for LOGGED_IN hears nothing.
        if (!ok) return;
        rt::Event e(LOGGED_IN);
        dispatchEvent(e);
    });
}

void FacebookClient::feedDialog(const FeedPost& post, FeedDone done) {
    log_.add("facebook", "feedDialog",
             {{"name", post.name},
              {"site", post.site},
              {"message", post.message},
              {"description", post.description},
              {"link", post.link},
              {"picture", post.picture}});
    // Runs to its end before anything is queued, so a blocking dialog holds up the caller here.
    Result r = runFeedDialog(post);
    results_.post([this, r, done = std::move(done)] {
        log_.add("facebook", "feedResult", {{"result", resultName(r)}});
        // An empty callback is allowed; the result is then just logged.
        if (done) done(r);
    });
}

}  // namespace platform
