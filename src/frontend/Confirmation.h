#pragma once
// The exit confirmation the Back key opens over any screen: "bExit" quits the
// game (after the exiting notice), "bMoreGames" (routed by name) opens the
// more-games page. Back again closes it (MobileMain).
#include <memory>
#include <vector>

#include "runtime/MovieClip.h"

namespace frontend {

class Confirmation : public rt::MovieClip {
public:
    Confirmation();
    std::string className() const override { return "Confirmation"; }

private:
    // The screens' own more-games buttons would peek out between its
    // buttons: hidden while it shows, back as they were when it goes.
    void hideOthersMoreGames();
    void showOthersMoreGames();
    std::vector<std::weak_ptr<rt::DisplayObject>> hidden_;
};

}  // namespace frontend
