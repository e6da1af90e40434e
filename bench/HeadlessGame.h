#pragma once
// The game set up headless for the benches that open salon days: the tests'
// own set-up (tests/game/HeadlessGame.h), with the fonts text is measured
// with. `prepare` runs once the record is loaded, before anything reads it
// (what the player has bought, say).
#include <functional>

#include "game/HeadlessGame.h"
#include "runtime/Fonts.h"

namespace bench {

struct HeadlessGame : gametest::HeadlessGame {
    explicit HeadlessGame(const std::function<void()>& prepare = {}) : gametest::HeadlessGame(settings(prepare)) {}

private:
    static Settings settings(const std::function<void()>& prepare) {
        Settings s;
        s.prepare = [prepare] {
            rt::Fonts::setAssetDir(SALON_ASSET_DIR);
            if (prepare) prepare();
        };
        return s;
    }
};

}  // namespace bench
