#pragma once
// A salon day on a real root: the root broadcasts "update" on every tick,
// the scripted services give the seeded random engine.
#include <filesystem>
#include <memory>

#include "GameFixture.h"
#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/screen/GameStep3.h"
#include "shell/WindowRegistry.h"

namespace customertest {

namespace fs = std::filesystem;

// A fixture's request for a customer, her balloon left shown or hidden as
// it was.
inline void setRequest(actors::Customer& c, actors::Request r) {
    const bool shown = c.asking();
    c.ask(r);
    c.showRequest(shown);
}

class SalonDayFixture : public gametest::GameFixture {
protected:
    SalonDayFixture() : GameFixture(seeded(7)) {}
    void TearDown() override {
        if (day_ && day_->parent()) day_->parent()->removeChild(day_.get());
        day_.reset();
        GameFixture::TearDown();
    }
    day::GameStep3& open(int salon, int dayNumber) {
        data::DataGame::stageNow = salon;
        data::DataGame::levelNow = dayNumber;
        day_ = std::dynamic_pointer_cast<day::GameStep3>(shell::WindowRegistry::instance().create("GameStep3"));
        EXPECT_TRUE(day_);
        main_->addChild(day_);
        return *day_;
    }
    // Ticks until the start-of-day animation has let the first customer in.
    void openUntilStarted() {
        for (int i = 0; i < 200 && day_->arrCustomer().empty(); ++i) ticks(1);
        ASSERT_FALSE(day_->arrCustomer().empty());
    }
    actors::Customer& customer(size_t i) { return dynamic_cast<actors::Customer&>(*day_->arrCustomer().at(i)); }
    bool inside(size_t i) { return day_->arrCustomer().at(i)->parent() == day_.get(); }

    std::shared_ptr<day::GameStep3> day_;
};

}  // namespace customertest
