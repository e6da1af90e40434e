// Every test of this program reads the game's rules as the game does at
// start-up: from the build's asset folder, loaded once before the first test.
#include <gtest/gtest.h>

#include "data/DataGame.h"

namespace {

struct RulesEnvironment : ::testing::Environment {
    void SetUp() override { data::DataGame::loadRules(SALON_ASSET_DIR); }
};

const auto* const kRules = ::testing::AddGlobalTestEnvironment(new RulesEnvironment);

}  // namespace
