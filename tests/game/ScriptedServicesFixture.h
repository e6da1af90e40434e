#pragma once
// The scripted platform services (the clock at its fixed start, the logging
// advertising, notifications and Facebook client) over a fresh record
// folder, for tests of the game's own use of them; optionally with the saved
// record loaded. No screens, no stage.
#include "GameFixture.h"

namespace servicestest {

class ScriptedServices : public gametest::GameFixture {
protected:
    explicit ScriptedServices(bool withRecord = false) : GameFixture(settings(withRecord)) {}

private:
    static gametest::HeadlessGame::Settings settings(bool withRecord) {
        gametest::HeadlessGame::Settings s;
        s.seed = 1;
        s.loadRecord = withRecord;
        s.game = false;
        return s;
    }
};

}  // namespace servicestest
