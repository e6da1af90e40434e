/*
 * Builds a complete salon day for each test and moves it on by hand, tick by tick. SetUp prepares
 * the services, the saved data, the library and the stage with its main clip; a test then calls
 * open to create the day, and day_ is empty until it does. From there ticks is what moves time, so
 * a result can be pinned to an exact frame. TearDown takes the global state down again so that no
 * test inherits another's day.
 */
#pragma once
// A salon day on a real root: the root broadcasts "update" on every tick,
// the scripted services give the seeded random engine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "actors/Customer.h"
#include "actors/OverlayClasses.h"
#include "data/DataGame.h"
#include "day/DayWindows.h"
#include "day/GameStep3.h"
#include "ui/SoundGame.h"
#include "platform/Services.h"
#include "runtime/Library.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"

namespace customertest {

namespace fs = std::filesystem;

class SalonDayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "customers-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so pattern holds the real
        // directory name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        platform::Services::install(platform::Services::scripted(dir_.string(), 7));
        data::DataGame::reset();
        data::DataGame::LOAD();
        rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
        actors::registerOverlayClasses();
        day::registerDayClasses();
        ui::SoundGame::reset();
        stage_ = std::make_shared<rt::Stage>();
        rt::SoundMixer::install(*stage_, true);
        main_ = std::make_shared<shell::Main>();
        stage_->addChild(main_);
        main_->start("");
        main_->state = shell::Main::STATE_GAME;
    }
    void TearDown() override {
        // The main clip holds the day as a child too, so resetting day_ alone would not release
        // it. A test that failed before open has no day, hence the check.
        if (day_ && day_->parent()) day_->parent()->removeChild(day_.get());
        day_.reset();
        ui::SoundGame::reset();
        rt::SoundMixer::uninstall();
        data::DataGame::reset();
        platform::Services::uninstall();
        fs::remove_all(dir_);
    }

    day::GameStep3& open(int salon, int dayNumber) {
        // The salon and day numbers select the looks and bags, so they are set before the day is
        // created.
        data::DataGame::stageNow = salon;
        data::DataGame::levelNow = dayNumber;
        day_ = std::dynamic_pointer_cast<day::GameStep3>(shell::WindowRegistry::instance().create("GameStep3"));
        // An ASSERT needs a function that returns void, so this one can only use EXPECT.
        EXPECT_TRUE(day_);
        main_->addChild(day_);
        return *day_;
    }
    // Ticks until the start-of-day animation has let the first customer in.
    void openUntilStarted() {
        for (int i = 0; i < 200 && day_->arrCustomer.empty(); ++i) ticks(1);
        ASSERT_FALSE(day_->arrCustomer.empty());
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage_->tick();
    }
    actors::Customer& customer(size_t i) { return dynamic_cast<actors::Customer&>(*day_->arrCustomer.at(i)); }
    // A customer that has left stays in arrCustomer, so indexes remain valid and its parent tells
    // whether it is still in the salon.
    bool inside(size_t i) { return day_->arrCustomer.at(i)->parent() == day_.get(); }

    fs::path dir_;
    std::shared_ptr<rt::Stage> stage_;
    std::shared_ptr<shell::Main> main_;
    std::shared_ptr<day::GameStep3> day_;
};

}  // namespace customertest
