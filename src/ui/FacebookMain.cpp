/*
 * Opens a login window over a screen and ties it to the platform's Facebook client. show creates
 * the window from a library symbol, the constructor sets up the client and hooks the buttons, and
 * either the exit button or the client's LOGGED_IN event ends in close. The client is looked up
 * afresh at each use; without one the window still opens and its exit button still works.
 */
#include "ui/FacebookMain.h"

#include "data/DataGame.h"
#include "platform/Services.h"
#include "runtime/Event.h"
#include "runtime/Library.h"
#include "ui/SoundGame.h"
#include "ui/PopUp.h"

namespace ui {

namespace {

// Shares ownership of the last window made, so one taken off its screen stays alive, listener
// included, until show replaces it.
std::shared_ptr<FacebookMain> instance;

platform::FacebookClient* client() {
    if (!platform::Services::installed()) return nullptr;
    return platform::Services::get().facebook.get();
}

void clickSound() { SoundGame::playSFX("SOUNDCLICK", data::DataGame::CLICKSOUND, data::DataGame::CLICKVOL); }

}  // namespace

const std::vector<std::string> FacebookMain::READ_PERMISSIONS = {"public_profile"};

std::string FacebookMain::FB_ID() {
    return platform::Services::installed() ? platform::Services::get().settings.facebookAppId : std::string();
}

FacebookMain::FacebookMain() {
    if (auto exit = getChildByName("bExit"))
        exit->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
            clickSound();
            close();
        });
    platform::FacebookClient* fb = client();
    if (!fb) return;
    // Each window starts the client anew with the identifier of the settings.
    if (fb->supported()) fb->init(FB_ID());
    if (auto login = getChildByName("bLoginFB"))
        login->addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) {
            if (isLogin()) return;
            clickSound();
            loginFacebook();
        });
    fb->addEventListener(platform::FacebookClient::LOGGED_IN, this, &FacebookMain::onLoggedIn);
    listening_ = true;
}

FacebookMain::~FacebookMain() {
    // listening_ is set only when the constructor found a client; the lookup is repeated here
    // because the services may no longer be installed.
    if (listening_)
        if (platform::FacebookClient* fb = client()) fb->removeEventListener(platform::FacebookClient::LOGGED_IN, this, &FacebookMain::onLoggedIn);
}

void FacebookMain::registerClass() { rt::Library::registerClass<FacebookMain>("FacebookMain"); }

std::shared_ptr<FacebookMain> FacebookMain::show(rt::DisplayObjectContainer& screen) {
    // Only the screen's direct children are searched, so a window open on another screen does not
    // count.
    for (int i = 0; i < screen.numChildren(); ++i)
        if (auto open = std::dynamic_pointer_cast<FacebookMain>(screen.getChildAt(i))) return open;
    platform::FacebookClient* fb = client();
    const char* symbol = fb && fb->sharesByClipboard() ? kClipboardSymbol : kLoginSymbol;
    auto window = std::dynamic_pointer_cast<FacebookMain>(rt::Library::create(symbol));
    if (!window) return nullptr;
    window->name = "FacebookMain";
    window->setPosition(0, 0);
    // Stored before the login check, so GetInstance finds this window even when show returns
    // nullptr; without a parent it reads as closed().
    instance = window;
    // Logged in already: the window goes at once; the share button shares.
    if (isLogin()) return nullptr;
    screen.addChild(window);
    PopUp::stack(screen, window);
    return window;
}

FacebookMain* FacebookMain::GetInstance() { return instance.get(); }

bool FacebookMain::isLogin() {
    platform::FacebookClient* fb = client();
    return fb && fb->supported() && fb->loggedIn();
}

void FacebookMain::loginFacebook() {
    if (platform::FacebookClient* fb = client()) fb->login(READ_PERMISSIONS);
}

void FacebookMain::close() {
    if (parent()) parent()->removeChild(this);
}

void FacebookMain::onLoggedIn(rt::Event&) { close(); }

}  // namespace ui
