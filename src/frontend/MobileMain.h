#pragma once
// The game's advertising: the named placements it creates at start-up and
// shows from its screens. Every call is fire and forget; the game goes on
// whether or not an advertisement shows. (The device lifecycle handling joins
// this class with the start-up screens.)
//
//   MobileMain::init();                                   // once, by the root
//   MobileMain::showInterstitial("ZelvoraFullscreenInterlevel");
#include <string>

namespace frontend {

class MobileMain {
public:
    MobileMain() = delete;

    static constexpr const char* kFullscreen[4] = {"ZelvoraFullscreenNewGame", "ZelvoraFullscreenInterlevel",
                                                   "ZelvoraFullscreenRestartGame", "ZelvoraFullscreenEndGame"};
    static constexpr const char* kBannerHomepage = "ZelvoraBannerHomepage";
    static constexpr const char* kBannerInGame = "ZelvoraBannerInGame";

    // Creates the four full-screen placements and starts their reloading.
    static void init();
    static void showBannerHomepage();
    static void removeBannerHomepage();
    static void showBannerInGame();
    // Shows a full-screen placement now.
    static void showInterstitial(const std::string& placement);
};

}  // namespace frontend
