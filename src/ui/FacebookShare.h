#pragma once
// The game's use of the Facebook client for sharing a result: whether the
// player is logged in, the login with the read permissions, and the feed post
// of a cleared day or salon. The caller says what was cleared and where the
// dialog's outcome goes; a cancelled dialog reports nothing.
//
//   if (FacebookShare::isLogin())
//       FacebookShare::postFacebook(1, DataGame::dayNow(), [](bool ok) { ... });
//   else FacebookShare::loginFacebook();
#include <functional>
#include <string>

namespace ui {

class FacebookShare {
public:
    FacebookShare() = delete;

    // The dialog's outcome: finished (true) or failed (false). It arrives
    // later, when the screen that asked may be gone: look the screen up then.
    using Outcome = std::function<void(bool success)>;

    static bool isLogin();
    static void loginFacebook();
    // jumlah below 10 posts the day `cleared` (1-45), 10 or more the salon
    // `cleared` (1-3).
    static void postFacebook(int jumlah, int cleared, Outcome outcome);
    // The post's description.
    static std::string description(int jumlah, int cleared);
};

}  // namespace ui
