#pragma once
// The game's use of the Facebook client for sharing a result: whether the
// player is logged in, the login with the read permissions, and the feed post
// of a cleared day or salon. The dialog's outcome goes to the screen named
// by kind ("game": the salon day); a cancelled dialog reports nothing.
//
//   if (FacebookShare::isLogin()) FacebookShare::postFacebook(1, "game", 1);
//   else FacebookShare::loginFacebook();
#include <string>

namespace ui {

class FacebookShare {
public:
    FacebookShare() = delete;

    static bool isLogin();
    static void loginFacebook();
    // jumlah below 10 posts the day just played, 10 or more the salon noStage.
    static void postFacebook(int jumlah, const std::string& nama, int noStage);
    // The post's description.
    static std::string description(int jumlah, int noStage);
};

}  // namespace ui
