// The drawing-only effects find the day they are laid on through its
// read-only view: the same day while they stay, the new one when moved,
// none on a parent that is no day.
#include <gtest/gtest.h>

#include <memory>

#include "day/parts/DayView.h"
#include "runtime/Sprite.h"

namespace {

class FakeDay : public rt::Sprite, public day::DayView {
public:
    int takings = 0;
    int shownSalon() const override { return 1; }
    int shownDay() const override { return 1; }
    int shownTakings() const override { return takings; }
    const day::StationsBoard& shownStations() const override { return *board_; }
    rt::DisplayObjectPtr carriedCustomer() const override { return nullptr; }
    const std::vector<rt::DisplayObjectPtr>& shownCustomers() const override { return customers_; }

private:
    std::vector<rt::DisplayObjectPtr> customers_;
    const day::StationsBoard* board_ = nullptr;
};

TEST(DayView, FoundOnceAndAgainWhenTheParentChanges) {
    auto first = std::make_shared<FakeDay>();
    auto second = std::make_shared<FakeDay>();
    first->takings = 10;
    second->takings = 20;
    day::DayViewOf of;
    EXPECT_EQ(of.find(nullptr), nullptr);
    ASSERT_EQ(of.find(first.get()), first.get());
    EXPECT_EQ(of.find(first.get())->shownTakings(), 10);
    EXPECT_EQ(of.find(second.get())->shownTakings(), 20);
    auto plain = std::make_shared<rt::Sprite>();
    EXPECT_EQ(of.find(plain.get()), nullptr) << "a parent that is no day";
    EXPECT_EQ(of.find(first.get()), first.get());
}

TEST(DayView, AParentGoneAndAnotherInItsPlaceIsFoundAnew) {
    day::DayViewOf of;
    {
        auto gone = std::make_shared<FakeDay>();
        ASSERT_NE(of.find(gone.get()), nullptr);
    }
    // Whatever now stands where the old day stood is asked again.
    auto plain = std::make_shared<rt::Sprite>();
    EXPECT_EQ(of.find(plain.get()), nullptr);
    FakeDay onStack;
    onStack.takings = 5;
    EXPECT_EQ(of.find(&onStack)->shownTakings(), 5) << "a day not held by a shared pointer";
}

}  // namespace
