#include "ui/FacebookShare.h"

#include "data/DataGame.h"
#include "day/GameStep3.h"
#include "map/Task.h"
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

std::string FacebookShare::description(int jumlah, int noStage) {
    const std::string tail = ". Keep going for new customers and upgrades for your salon.";
    if (jumlah < 10) {
        const int n = data::DataGame::levelNow + (data::DataGame::stageNow - 1) * 15;
        return "Congratulations! You have cleared day " + std::to_string(n) + tail;
    }
    return "Congratulations! You have cleared stage " + std::to_string(noStage) + tail;
}

void FacebookShare::postFacebook(int jumlah, const std::string& nama, int noStage) {
    platform::FacebookClient* fb = client();
    if (!fb) return;
    const platform::Settings& settings = platform::Services::get().settings;
    platform::FacebookClient::FeedPost post{"Zelvora",
                                            settings.publisherSite,
                                            "This is a message",
                                            description(jumlah, noStage),
                                            settings.moreGamesAddress(),
                                            jumlah < 10 ? settings.shareDayPicture : settings.shareStagePicture};
    fb->feedDialog(post, [jumlah, nama](platform::FacebookClient::Result r) {
        if (r == platform::FacebookClient::Result::Cancelled) return;
        const bool success = r == platform::FacebookClient::Result::Finished;
        // The outcome goes to the screen running when it arrives; a screen
        // left meanwhile takes nothing.
        if (nama == "game") {
            if (day::GameStep3* game = day::GameStep3::GetInstance()) game->checkShareFB(success, jumlah);
        } else if (daymap::Task* map = daymap::Task::GetInstance()) {
            map->checkShareFB(success, jumlah);
        }
    });
}

}  // namespace ui
