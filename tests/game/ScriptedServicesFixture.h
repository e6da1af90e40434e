#pragma once
// The scripted platform services (the clock at its fixed start, the logging
// advertising, notifications and Facebook client) over a fresh record
// folder, for tests of the game's own use of them; optionally with the saved
// record loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/DataGame.h"
#include "platform/ScriptedClock.h"
#include "platform/Services.h"

namespace servicestest {

class ScriptedServices : public ::testing::Test {
protected:
    explicit ScriptedServices(bool withRecord = false) : withRecord_(withRecord) {}
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "services-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        platform::Services::install(platform::Services::scripted(dir_.string(), 1));
        if (withRecord_) {
            data::DataGame::reset();
            data::DataGame::LOAD();
        }
    }
    void TearDown() override {
        if (withRecord_) data::DataGame::reset();
        platform::Services::uninstall();
        std::filesystem::remove_all(dir_);
    }
    platform::Services& services() { return platform::Services::get(); }
    platform::ScriptedClock& clock() { return dynamic_cast<platform::ScriptedClock&>(*services().clock); }

    std::filesystem::path dir_;

private:
    bool withRecord_;
};

}  // namespace servicestest
