#pragma once
// The one fixture the game's tests stand on: HeadlessGame (a scratch folder,
// the scripted services, the record, the art, every class, a stage with the
// root), made fresh for each test with the settings its fixture gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "HeadlessGame.h"

namespace gametest {

class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(HeadlessGame::Settings settings = {}) : settings_(std::move(settings)) {}
    void SetUp() override {
        game_.emplace(settings_);
        dir_ = game_->dir;
        stage_ = game_->stage;
        main_ = game_->root;
    }
    void TearDown() override {
        main_.reset();
        stage_.reset();
        game_.reset();
    }
    // The game as it runs, with this seed.
    static HeadlessGame::Settings seeded(int seed) {
        HeadlessGame::Settings s;
        s.seed = seed;
        return s;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage_->tick();
    }
    platform::Services& services() { return platform::Services::get(); }
    platform::ScriptedClock& clock() { return HeadlessGame::clock(); }

    std::filesystem::path dir_;
    std::shared_ptr<rt::Stage> stage_;
    std::shared_ptr<shell::Main> main_;

private:
    HeadlessGame::Settings settings_;
    std::optional<HeadlessGame> game_;
};

}  // namespace gametest
