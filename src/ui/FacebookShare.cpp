/*
 * Builds a feed post from the caller's numbers and the settings, and hands it to the Facebook
 * client. Without installed services or a client, the login test is false and the other client
 * calls do nothing.
 */
#include "ui/FacebookShare.h"

#include "platform/Services.h"

namespace ui {

namespace {

platform::FacebookClient* client() {
    if (!platform::Services::installed()) return nullptr;
    return platform::Services::get().facebook.get();
}

}  // namespace

bool FacebookShare::isLogin() {
    platform::FacebookClient* fb = client();
    return fb && fb->supported() && fb->loggedIn();
}

void FacebookShare::loginFacebook() {
    if (platform::FacebookClient* fb = client()) fb->login({"public_profile"});
}

// With jumlah 1 and cleared 7 the text says day 7; with jumlah 10 and cleared 2 it says stage 2.
// postFacebook picks the picture by the same limit of 10, so the two must change together.
std::string FacebookShare::description(int jumlah, int cleared) {
    const std::string tail = ". Keep going for new customers and upgrades for your salon.";
    if (jumlah < 10) return "Congratulations! You have cleared day " + std::to_string(cleared) + tail;
    return "Congratulations! You have cleared stage " + std::to_string(cleared) + tail;
}

void FacebookShare::postFacebook(int jumlah, int cleared, Outcome outcome) {
    platform::FacebookClient* fb = client();
    if (!fb) return;
    // Reading the services needs no further test: a non-null client means they are installed.
    const platform::Settings& settings = platform::Services::get().settings;
    platform::FacebookClient::FeedPost post{"Zelvora",
                                            settings.publisherSite,
                                            "This is a message",
                                            description(jumlah, cleared),
                                            settings.moreGamesAddress(),
                                            jumlah < 10 ? settings.shareDayPicture : settings.shareStagePicture};
    // The callback owns the outcome, because the dialog can answer after this call has returned.
    fb->feedDialog(post, [outcome = std::move(outcome)](platform::FacebookClient::Result r) {
        if (r == platform::FacebookClient::Result::Cancelled) return;
        if (outcome) outcome(r == platform::FacebookClient::Result::Finished);
    });
}

}  // namespace ui
