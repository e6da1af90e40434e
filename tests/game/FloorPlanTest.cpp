// Where the staff stand on each salon's floor with everything bought: the
// owner resting clear of the stations, the chairs, their customers, the pay
// line and the other staff; every employee at home beside the stations it
// serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CustomerFixture.h"
#include "data/DataGame.h"
#include "day/parts/PayQueue.h"

namespace {

using data::DataGame;

struct Box {
    double x, y, w, h;
};

bool overlaps(Box a, Box b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The gap between two boxes (0 when they touch or overlap).
double gap(Box a, Box b) {
    const double dx = std::max({0.0, b.x - (a.x + a.w), a.x - (b.x + b.w)});
    const double dy = std::max({0.0, b.y - (a.y + a.h), a.y - (b.y + b.h)});
    return std::max(dx, dy);
}

// A standing figure from her feet: hair to feet; a seated or queued
// customer as wide as her heart row.
Box staffAt(double x, double y) { return {x - 24, y - 112, 48, 112}; }
Box customerAt(double x, double y) { return {x - 33, y - 131, 66, 131}; }

class FloorPlan : public customertest::SalonDayFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SalonDayFixture::SetUp();
        for (int p = 1; p <= 10; ++p) DataGame::setFlag("equip", p, true);
        for (int c = 0; c < 4; ++c) DataGame::setFlag("equipKursi", c, true);
        for (int e = 1; e <= 4; ++e) DataGame::setFlag("clerk", e, true);
        open(GetParam(), 15);
    }
    Box furniture(const std::string& name, double w, double h) {
        auto o = day_->getChildByName(name);
        return o ? Box{o->x(), o->y(), w, h} : Box{};
    }
    bool shown(const std::string& name) {
        auto o = day_->getChildByName(name);
        return o && o->visible();
    }
};

TEST_P(FloorPlan, TheOwnerRestsNeverOnAChairOrInThePayLine) {
    const rt::Point rest = day_->ownerRestSpot();
    ASSERT_TRUE(day_->oChar() && day_->oKasir());
    EXPECT_EQ(day_->oChar()->x(), rest.x) << "her first place is her rest spot";
    EXPECT_EQ(day_->oChar()->y(), rest.y);
    const Box owner = staffAt(rest.x, rest.y);
    const Box desk = furniture("oKasir", 130, 90);
    for (int p = 1; p <= 10; ++p) {
        const std::string station = "oStation" + std::to_string(p);
        if (shown(station)) {
            EXPECT_FALSE(overlaps(owner, furniture(station, 110, 90))) << station;
        }
    }
    for (int i = 0; i < day::PayQueue::kInLine; ++i) {
        const Box place = customerAt(610 - 50 * i, 300 + day::GameStep3::kFootBelowSpot);
        EXPECT_FALSE(overlaps(owner, place)) << "over the line's place " << i + 1;
    }
    for (int k = 0; k < 4; ++k) {
        const std::string chair = "oKursi" + std::to_string(k);
        ASSERT_TRUE(shown(chair));
        EXPECT_FALSE(overlaps(owner, furniture(chair, 64, 70))) << chair;
        const rt::Point seat = day_->seatPoint(k);
        EXPECT_FALSE(overlaps(owner, customerAt(seat.x, seat.y)))
            << "over the customer on " << chair;
    }
    // Nobody serving or resting stands where she rests.
    for (int e = 1; e <= 4; ++e) {
        const rt::Point home = DataGame::pointAt("posClerk" + std::to_string(GetParam()), e);
        EXPECT_FALSE(overlaps(owner, staffAt(home.x, home.y))) << "employee " << e;
    }
    const rt::Point till = day::GameStep3::arrPosisiChar(11);
    EXPECT_FALSE(overlaps(owner, staffAt(desk.x + till.x, desk.y + till.y))) << "the cashier at work";
}

TEST_P(FloorPlan, EveryEmployeeWaitsBesideTheStationsItServes) {
    const int salon = GetParam();
    // Employees 1-3 serve stations 1-2, 5-6 and 7-8; the spa's stays away in salon 1.
    const int first[] = {0, 1, 5, 7};
    for (int e = 1; e <= 3; ++e) {
        if (salon == 1 && e == 3) continue;
        const rt::Point home = DataGame::pointAt("posClerk" + std::to_string(salon), e);
        const Box at = staffAt(home.x, home.y);
        double nearest = 1e9;
        for (int p = first[e]; p <= first[e] + 1; ++p)
            nearest = std::min(nearest, gap(at, furniture("oStation" + std::to_string(p), 110, 90)));
        // A step away at most: less than a figure's width.
        EXPECT_LE(nearest, 48.0) << "employee " << e;
    }
    const rt::Point cashier = DataGame::pointAt("posClerk" + std::to_string(salon), 4);
    EXPECT_LE(gap(staffAt(cashier.x, cashier.y), furniture("oKasir", 130, 90)), 20.0) << "the cashier by the desk";
}

INSTANTIATE_TEST_SUITE_P(Salons, FloorPlan, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "salon" + std::to_string(info.param); });

}  // namespace
