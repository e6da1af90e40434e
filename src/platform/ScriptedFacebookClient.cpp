/*
 * A Finished result logs the player in; other results leave an existing login standing.
 */
#include "platform/ScriptedFacebookClient.h"

namespace platform {

bool ScriptedFacebookClient::tryLogin() {
    if (result_ == Result::Finished) loggedIn_ = true;
    return loggedIn_;
}

}  // namespace platform
