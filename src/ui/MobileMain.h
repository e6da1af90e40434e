#pragma once
// The game's advertising and its answer to the device: the named placements
// it creates at start-up and shows from its screens (every call is fire and
// forget; the game goes on whether or not an advertisement shows), and the
// lifecycle: going to the background and back, the system ending the game,
// and the Back key, which opens and closes the exit confirmation.
//
//   MobileMain::init();                    // once, as the root is made
//   MobileMain::installLifecycle(stage);   // once the root is on the stage
//   MobileMain::showInterstitial("ZelvoraFullscreenInterlevel");
#include <string>

namespace rt {
class Stage;
}

namespace ui {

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

    // Listens to the device's notices and the stage's Back key.
    static void installLifecycle(rt::Stage& stage);
    static void onActivate();
    static void onDeactivate();
    static void onExiting();
    static void onBack();
    // The game is in the background (a deactivate or exiting notice came
    // and no activate since).
    static bool inBackground();
    // A new root starts in the foreground.
    static void forgetBackground();
    // The confirmation's quit: the exiting handling, then the end of the run.
    static void quitGame();
};

}  // namespace ui
