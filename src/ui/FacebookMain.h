#pragma once
// The Facebook login window: what a share button opens while the player is
// not logged in. On a device with a Facebook client it asks for the login
// (bLoginFB) with the read permissions; on a desktop, where sharing only
// copies the post's text to the clipboard, it says so and its button takes
// note of it. bExit closes it; a finished login closes it by itself. The
// first window initialises the client with the application identifier of
// the settings. The last window made stays reachable through GetInstance.
//
//   if (FacebookShare::isLogin()) FacebookShare::postFacebook(1, "game", 1);
//   else FacebookMain::show(screen);
#include <memory>
#include <string>
#include <vector>

#include "runtime/MovieClip.h"

namespace ui {

class FacebookMain : public rt::MovieClip {
public:
    FacebookMain();
    ~FacebookMain() override;
    std::string className() const override { return "FacebookMain"; }

    // The drawings: the device's login, and the desktop's clipboard note.
    static constexpr const char* kLoginSymbol = "FacebookMain";
    static constexpr const char* kClipboardSymbol = "FacebookMainClipboard";
    static const std::vector<std::string> READ_PERMISSIONS;
    // The application identifier (a setting).
    static std::string FB_ID();

    // Makes the layout's windows of this class.
    static void registerClass();
    // Opens the window on top of the screen, unless one is open there or
    // the player is logged in already; the window shown, or nullptr.
    static std::shared_ptr<FacebookMain> show(rt::DisplayObjectContainer& screen);
    static FacebookMain* GetInstance();

    static bool isLogin();
    static void loginFacebook();

    // The window has been closed or the login has finished.
    bool closed() const { return parent() == nullptr; }

private:
    void close();
    void onLoggedIn(rt::Event&);
    bool listening_ = false;
};

}  // namespace ui
