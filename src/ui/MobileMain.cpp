/*
 * Passes the game's placements to the advertising service, fetched anew for each call; without
 * one, every call here does nothing. Full-screen placements are created and loaded ahead by init,
 * banners only when they are shown.
 */
#include "ui/MobileMain.h"

#include "platform/Services.h"

namespace ui {

namespace {

platform::Advertising* ads() {
    return platform::Services::installed() ? platform::Services::get().advertising.get() : nullptr;
}

void showBanner(const char* placement) {
    platform::Advertising* a = ads();
    if (!a) return;
    a->create(placement, platform::Advertising::Kind::Banner);
    // Reloading puts the banner on the screen once it has loaded.
    a->reload(placement);
}

}  // namespace

void MobileMain::init() {
    platform::Advertising* a = ads();
    if (!a) return;
    for (const char* placement : kFullscreen) {
        // Created before it is reloaded, since both calls refer to the placement by name.
        a->create(placement, platform::Advertising::Kind::Fullscreen);
        a->reload(placement);
    }
}

void MobileMain::showBannerHomepage() { showBanner(kBannerHomepage); }

void MobileMain::removeBannerHomepage() {
    if (platform::Advertising* a = ads()) a->remove(kBannerHomepage);
}

void MobileMain::showBannerInGame() { showBanner(kBannerInGame); }

void MobileMain::showInterstitial(const std::string& placement) {
    if (platform::Advertising* a = ads()) a->show(placement);
}

}  // namespace ui
