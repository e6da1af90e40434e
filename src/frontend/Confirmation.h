#pragma once
// The exit confirmation the Back key opens over any screen: "bExit" quits the
// game (after the exiting notice), "bMoreGames" (routed by name) opens the
// more-games page. Back again closes it (MobileMain).
#include "runtime/MovieClip.h"

namespace frontend {

class Confirmation : public rt::MovieClip {
public:
    Confirmation();
    std::string className() const override { return "Confirmation"; }
};

}  // namespace frontend
