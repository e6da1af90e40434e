// Quick taps on the shop's real drawing: a tap that buys closes the buy
// panel, and the taps that follow at the same point within a few frames buy
// nothing more and open nothing; a place found there later opens its box
// with no buy button under that finger. Every place's box leaves it in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ShopFixture.h"

namespace {

using data::DataGame;
using nlohmann::json;
using Action = rt::Stage::PointerAction;

// A buy button of a box (or the panel's close button), tapped three times
// with 0 to 4 frames between the taps, each in a shop of its own.
struct BuyTap {
    int salon;
    int box;              // the panel's frame
    std::string button;   // the box's buy button, or the panel's btnSilang
};
constexpr int kMostFramesApart = 4;
void PrintTo(const BuyTap& t, std::ostream* os) { *os << "salon " << t.salon << ", box " << t.box << " " << t.button; }
std::string buyTapName(const ::testing::TestParamInfo<BuyTap>& info) {
    const BuyTap& t = info.param;
    return "salon" + std::to_string(t.salon) + "_box" + std::to_string(t.box) + "_" + t.button;
}

class ShopTaps : public shoptest::ShopTest, public ::testing::WithParamInterface<BuyTap> {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The real drawing: where its buttons and places lie is the point.
        rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
        // Salon 2 open (employees for sale), a daily gem already counted,
        // gems and gold for anything; station 3 at level 2, employee 2
        // hired plain.
        DataGame::setNum("stageBuka", 2);
        DataGame::setNum("levelBuka", 3);
        DataGame::setNum("tanggalBuka", clock().nowUtcMs());
        DataGame::setNum("totalGem", 200);
        DataGame::setNum("totalUang", 20000);
        for (const char* key : {"upgrade1", "upgrade2", "upgrade3"}) DataGame::setNum(key, 3, 2);
        DataGame::setFlag("clerk", 2, true);
        DataGame::store();
    }
    rt::Point centre(rt::DisplayObject& o) {
        auto b = o.getBounds(stage_.get());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tapAt(rt::Point at) {
        stage_->queuePointer(Action::Down, at.x, at.y);
        stage_->queuePointer(Action::Up, at.x, at.y);
        stage_->deliverInput();
    }
    // The named place (station, employee, chair) under a point, or "".
    std::string placeAt(rt::Point at) {
        stage_->queuePointer(Action::Move, at.x, at.y);
        stage_->deliverInput();
        for (rt::DisplayObject* o = stage_->hoverTarget(); o; o = o->parent())
            if (o->name.rfind("oStation", 0) == 0 || o->name.rfind("oClerk", 0) == 0 || o->name.rfind("oKursi", 0) == 0)
                return o->name;
        return "";
    }
    // Opens the box for the buy button's kind through the shop's own calls.
    void openBox(int box) {
        switch (box) {
            case shop::Shop::kBoxDecor:
                // The walls' drawer, then a design for sale.
                shop_->onClickTab(1);
                ticks(20);
                return click(part(shop_->oPilih.get(), "oBox/oWall3"));
            case shop::Shop::kBoxChair: return shop_->openChairBox(2);
            case shop::Shop::kBoxUpgrade: return shop_->openStationBox(1);
            case shop::Shop::kBoxNewStation: return shop_->openStationBox(2);
            case shop::Shop::kBoxLevel3: return shop_->openStationBox(3);
            case shop::Shop::kBoxHire: return shop_->openEmployeeBox(1);
            case shop::Shop::kBoxEmployeeUp: return shop_->openEmployeeBox(2);
        }
    }
    json balances() { return {stored()["totalGem"], stored()["totalUang"]}; }
    void play(const BuyTap& t, int gap) {
        open(t.salon);
        ticks(40);
        ASSERT_FALSE(ui::Global::windowReward);
        openBox(t.box);
        ASSERT_TRUE(shop_->buyOpen());
        ASSERT_EQ(shop_->oBuy->currentFrame(), t.box);
        rt::MovieClip* button = t.button == "btnSilang" ? part(shop_->oBuy.get(), t.button) : part(box(), t.button);
        ASSERT_TRUE(button);
        const rt::Point at = centre(*button);
        const json before = balances();
        tapAt(at);
        ASSERT_FALSE(shop_->buyOpen()) << (t.button == "btnSilang" ? "closed" : "bought");
        const json once = balances();
        if (t.button != "btnSilang") {
            ASSERT_NE(once, before);
        }
        for (int tap = 2; tap <= 3; ++tap) {
            ticks(gap);
            tapAt(at);
        }
        EXPECT_EQ(balances(), once) << "one purchase";
        EXPECT_FALSE(shop_->buyOpen()) << "no box opened beneath";
        // Once the shop has settled, a tap there still finds no place that
        // would open a box with a buy button under the same finger.
        ticks(shop::Shop::kSettleFrames + 1);
        const std::string place = placeAt(at);
        if (place.empty()) return;
        tapAt(at);
        if (!shop_->buyOpen()) return;
        for (const char* name : {"oBuyKursi", "btnStatCoin", "btnStatIM", "btnClerkCoin", "btnClerkIM"})
            if (rt::MovieClip* b = part(box(), name)) {
                EXPECT_FALSE(b->getBounds(stage_.get()).contains(at.x, at.y)) << place << "'s box: " << name;
            }
    }
    // The panel as it shows on the stage (its explanation page waits below).
    rt::Rectangle panelOnStage() {
        rt::Rectangle b = shop_->oBuy->getBounds(stage_.get());
        b.height = std::min(b.bottom(), double(rt::Stage::kHeight)) - b.y;
        return b;
    }
};

// A place's box opens beside it, never over it: on the right, or on the
// left for a place the right would cover.
TEST_F(ShopTaps, APlacesBoxLeavesThePlaceInView) {
    for (int salon = 1; salon <= 3; ++salon) {
        open(salon);
        ticks(40);
        std::vector<std::pair<rt::MovieClip*, std::function<void()>>> places;
        for (int n = 1; n <= DataGame::stationsOffered(salon); ++n)
            places.emplace_back(shop_->oStation[n].get(), [this, n] { shop_->openStationBox(n); });
        for (int n = 1; n <= 4; ++n)
            places.emplace_back(shop_->oClerk[n].get(), [this, n] { shop_->openEmployeeBox(n); });
        for (int n = 2; n <= 3; ++n)
            places.emplace_back(shop_->oKursi[n].get(), [this, n] { shop_->openChairBox(n); });
        for (auto& [place, openIt] : places) {
            SCOPED_TRACE("salon " + std::to_string(salon) + ", " + place->name);
            openIt();
            ASSERT_TRUE(shop_->buyOpen());
            EXPECT_FALSE(panelOnStage().intersects(place->getBounds(stage_.get())));
            EXPECT_GE(panelOnStage().x, 0);
            EXPECT_LE(panelOnStage().right(), rt::Stage::kWidth);
            shop_->closeBuy();
            ticks(shop::Shop::kSettleFrames + 1);
        }
        // The decor's box keeps its place at the right, beside the drawer, even
        // after a box that opened on the left (station 4 in salons 2 and 3).
        shop_->openStationBox(4);
        shop_->closeBuy();
        ticks(shop::Shop::kSettleFrames + 1);
        shop_->onClickTab(1);
        ticks(20);
        click(part(shop_->oPilih.get(), "oBox/oWall3"));
        ASSERT_TRUE(shop_->buyOpen());
        EXPECT_GT(panelOnStage().x, rt::Stage::kWidth / 2);
    }
}

TEST_P(ShopTaps, ThreeQuickTapsOnABuyButtonBuyOnce) {
    for (int gap = 0; gap <= kMostFramesApart; ++gap) {
        SCOPED_TRACE(std::to_string(gap) + " frames between the taps");
        // A fresh record and shop for each.
        if (gap > 0) {
            TearDown();
            SetUp();
        }
        play(GetParam(), gap);
    }
}

// The not-enough page's OK stands over the box's buy button: the second tap
// of a double tap neither buys nor brings the page back.
TEST_F(ShopTaps, QuickTapsOnTheNotEnoughPagesOkLandOnNothingBeneath) {
    for (int gap = 0; gap <= kMostFramesApart; ++gap) {
        SCOPED_TRACE(std::to_string(gap) + " frames between the taps");
        TearDown();
        SetUp();
        DataGame::setNum("totalUang", 10);
        open(1);
        ticks(40);
        shop_->openChairBox(2);
        tapAt(centre(*part(box(), "oBuyKursi")));
        rt::MovieClip* ket = part(shop_->oBuy.get(), "oKet");
        ticks(10);
        ASSERT_GT(ket->currentFrame(), 1) << "short of gold";
        const rt::Point at = centre(*part(ket, "btnCloseKet"));
        tapAt(at);
        ticks(gap);
        tapAt(at);
        ticks(10);
        EXPECT_EQ(ket->currentFrame(), 1) << "the page stays closed";
        EXPECT_TRUE(shop_->buyOpen());
        EXPECT_EQ(DataGame::num("totalUang"), 10);
    }
}

std::vector<BuyTap> buyTaps() {
    const std::vector<std::pair<int, std::string>> buttons = {
        {shop::Shop::kBoxDecor, "oBuyFloorWall"},  {shop::Shop::kBoxHire, "btnSilang"},
        {shop::Shop::kBoxChair, "oBuyKursi"},      {shop::Shop::kBoxUpgrade, "btnStatCoin"},
        {shop::Shop::kBoxUpgrade, "btnStatIM"},    {shop::Shop::kBoxNewStation, "btnStatCoin"},
        {shop::Shop::kBoxLevel3, "btnStatIM"},     {shop::Shop::kBoxHire, "btnClerkCoin"},
        {shop::Shop::kBoxHire, "btnClerkIM"},      {shop::Shop::kBoxEmployeeUp, "btnClerkIM"}};
    std::vector<BuyTap> out;
    for (int salon = 1; salon <= 3; ++salon)
        for (const auto& [box, button] : buttons) out.push_back({salon, box, button});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopTaps, ::testing::ValuesIn(buyTaps()), buyTapName);

}  // namespace
