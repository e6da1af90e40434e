// The shop's catalogue: what a salon shows from the record, each box's
// prices and not-enough cases, purchases stored at once and never twice, the
// decor picker's tabs and tiles, the pop-ups over the shop.
#include "ShopFixture.h"
#include "ui/PopUp.h"

namespace {

using data::DataGame;
using shoptest::ShopTest;

// Covers what the shop derives from an empty record: which stations are owned, which are for sale
// and which are not offered. A default that changes elsewhere in the game shows up here first.
TEST_F(ShopTest, AFreshSalonOneShowsTheStartingSalon) {
    auto& s = open(1);
    // A fresh record already owns the odd stations 1, 3 and 5 at level 1, so they show the "stat1"
    // label, take clicks and have no running timer.
    for (int n : {1, 3, 5}) {
        EXPECT_EQ(s.oStation[n]->currentLabel(), "stat1") << n;
        EXPECT_TRUE(s.oStation[n]->mouseEnabled()) << n;
        EXPECT_FALSE(part(s.oStation[n].get(), "tTime")->visible()) << n;
    }
    // Frame 1 is the look of a station that is offered but not owned; opening such a station's box
    // gives the new-station box.
    for (int n : {2, 4, 6}) EXPECT_EQ(s.oStation[n]->currentFrame(), 1) << n;
    for (int n : {7, 8, 9, 10}) EXPECT_FALSE(s.oStation[n]->visible()) << "not sold in salon 1: " << n;
    for (int n : {2, 3}) {
        EXPECT_EQ(s.oKursi[n]->currentFrame(), 1);
        EXPECT_TRUE(s.oKursi[n]->mouseEnabled());
    }
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(s.oClerk[n]->visible()) << "no employees while salon 1 is open";
    EXPECT_FALSE(s.oBuy->visible());
    EXPECT_EQ(s.oBG->currentFrame(), 1);
    EXPECT_EQ(part(s.oBG.get(), "oDinding1")->currentFrame(), 1);
    EXPECT_EQ(s.tMoney->text(), "0");
    EXPECT_EQ(s.tGem->text(), "0") << "the first gem shows with its pop-up";
    // Opening the shop writes the daily gem to the record before the counter on screen moves, so
    // the two differ here. Tests that need a steady gem count set tanggalBuka to the present time
    // first.
    EXPECT_EQ(stored()["totalGem"], 1) << "and is stored already";
}

TEST_F(ShopTest, LaterSalonsShowTheirStationsAndEmployees) {
    // Employees depend on the furthest salon opened, not on the one being visited, which is why
    // salon 1 shows them too further down.
    DataGame::setNum("stageBuka", 2);
    auto& s = open(2);
    // The offer grows with the salon: salon 2 owns station 7 at level 1 and sells station 8, but
    // keeps 9 hidden, while salon 3 shows 10.
    EXPECT_TRUE(s.oStation[7]->visible());
    EXPECT_EQ(s.oStation[7]->currentLabel(), "stat1");
    EXPECT_EQ(s.oStation[8]->currentFrame(), 1);
    EXPECT_FALSE(s.oStation[9]->visible());
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(s.oClerk[n]->visible());
        EXPECT_EQ(s.oClerk[n]->currentFrame(), 1);
    }
    EXPECT_EQ(s.oBG->currentFrame(), 2);
    auto& s1 = open(1);
    EXPECT_TRUE(s1.oClerk[2]->visible()) << "also in a salon-1 shop visited afterwards";
    auto& s3 = open(3);
    EXPECT_TRUE(s3.oStation[10]->visible());
}

// Each box: the price exactly leaves nothing; one short shows what is missing
// and changes nothing.
struct PriceCase {
    const char* what;
    int box;
    // This one key drives three things in the loop: which balance is set and read back, which
    // price field is checked, and which not-enough page is expected.
    const char* balance;  // "totalUang" or "totalGem"
    int price;
    std::function<void(shop::Shop&)> prepare, open, buy;
    // Reads the trace a purchase leaves in the record. Stations bought or upgraded with gold, and
    // an employee hired with gold, leave a non-zero save time; gem purchases show their result at
    // once, as a level 3 or the text "placeIM".
    std::function<bool()> bought;
};

// Runs each case twice from an emptied record, first one short and then with the exact price. For
// the chair that means 799 gold, which must leave the box open with "1" missing, and then 800,
// which must leave 0.
TEST_F(ShopTest, EveryBoxSellsForItsPriceExactlyAndNotForOneLess) {
    // Gives the cases their starting points: salon 2 open so that employees are sold, station 7 at
    // level 2 for the level 3 box, and employee 3 hired for the employee upgrade box. Only
    // upgrade2 is set because the loop opens salon 2; the case for station 7 then checks upgrade3,
    // so it also proves that the purchase reaches another salon's key.
    auto setUp = [] {
        DataGame::setNum("stageBuka", 2);
        DataGame::setFlag("equip", 7, true);
        DataGame::setNum("upgrade2", 7, 2);
        DataGame::setFlag("clerk", 3, true);
    };
    const std::vector<PriceCase> cases = {
        {"chair", shop::Shop::kBoxChair, "totalUang", 800, nullptr, [](shop::Shop& s) { s.openChairBox(3); },
         [](shop::Shop& s) { s.beliKursi(); }, [] { return DataGame::flag("equipKursi", 3); }},
        {"new station", shop::Shop::kBoxNewStation, "totalUang", 1200, nullptr,
         [](shop::Shop& s) { s.openStationBox(2); }, [](shop::Shop& s) { s.beliStationCoin(); },
         [] { return DataGame::num("saveTime2", 2) != 0; }},
        {"upgrade with gold", shop::Shop::kBoxUpgrade, "totalUang", 1800, nullptr,
         [](shop::Shop& s) { s.openStationBox(3); }, [](shop::Shop& s) { s.beliStationCoin(); },
         [] { return DataGame::num("saveTime2", 3) != 0; }},
        {"level 3 from level 1", shop::Shop::kBoxUpgrade, "totalGem", 30, nullptr,
         [](shop::Shop& s) { s.openStationBox(5); }, [](shop::Shop& s) { s.beliStationIM(); },
         [] { return DataGame::num("upgrade1", 5) == 3; }},
        {"level 3 from level 2", shop::Shop::kBoxLevel3, "totalGem", 30, nullptr,
         [](shop::Shop& s) { s.openStationBox(7); }, [](shop::Shop& s) { s.beliStationIM(); },
         [] { return DataGame::num("upgrade3", 7) == 3; }},
        {"hire with gold", shop::Shop::kBoxHire, "totalUang", 5000, nullptr,
         [](shop::Shop& s) { s.openEmployeeBox(1); }, [](shop::Shop& s) { s.beliClerkCoin(); },
         [] { return DataGame::num("saveTime1", 11) != 0; }},
        {"hire with gems", shop::Shop::kBoxHire, "totalGem", 50, nullptr, [](shop::Shop& s) { s.openEmployeeBox(2); },
         [](shop::Shop& s) { s.beliClerkIM(); }, [] { return DataGame::text("upClerk", 2) == "placeIM"; }},
        {"employee upgrade", shop::Shop::kBoxEmployeeUp, "totalGem", 50, nullptr,
         [](shop::Shop& s) { s.openEmployeeBox(3); }, [](shop::Shop& s) { s.beliClerkIM(); },
         [] { return DataGame::text("upClerk", 3) == "placeIM"; }},
        {"wall", shop::Shop::kBoxDecor, "totalUang", 130, nullptr,
         [this](shop::Shop& s) {
             s.onClickTab(1);
             click(part(s.oPilih.get(), "oBox/oWall4"));
         },
         [](shop::Shop& s) { s.buyFloorWall(); }, [] { return DataGame::num("wallTile2", 4) == 2; }},
        {"floor", shop::Shop::kBoxDecor, "totalUang", 130, nullptr,
         [this](shop::Shop& s) {
             s.onClickTab(2);
             // Ten frames bring the picker to rest open before the floor tile is clicked.
             ticks(10);
             click(part(s.oPilih.get(), "oBox/oFloor6"));
         },
         [](shop::Shop& s) { s.buyFloorWall(); }, [] { return DataGame::num("floorTile2", 6) == 2; }},
    };
    for (const auto& c : cases) {
        for (int shortBy : {1, 0}) {
            SCOPED_TRACE(std::string(c.what) + (shortBy ? ", one short" : ", exactly"));
            // The order matters: memory is cleared, then the saved files are removed, and only
            // then is the record loaded, so nothing bought in the previous round can come back.
            // The case's own values go in after the load.
            DataGame::reset();
            for (const auto& file : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(file);
            DataGame::LOAD();
            setUp();
            DataGame::setNum("tanggalBuka", clock().nowUtcMs());  // no reward in the way
            auto& s = open(2);
            c.open(s);
            ASSERT_TRUE(s.oBuy->visible());
            ASSERT_EQ(s.oBuy->currentFrame(), c.box);
            const std::string price = std::string(c.balance) == "totalGem" ? "txtHargaGem" : "txtHargaCoin";
            // The chair and decor boxes sell for one currency and have a single price field; the
            // other boxes name their gold and gem prices separately.
            if (c.box == shop::Shop::kBoxChair || c.box == shop::Shop::kBoxDecor)
                EXPECT_EQ(textAt(box(), "txtHarga"), std::to_string(c.price));
            else
                EXPECT_EQ(textAt(box(), price), std::to_string(c.price));
            // The balance is set after the box has opened, so the purchase has to look at the
            // record when the button is pressed and not rely on what was there on opening.
            DataGame::setNum(c.balance, c.price - shortBy);
            const auto before = stored();
            c.buy(s);
            if (shortBy) {
                EXPECT_TRUE(s.oBuy->visible()) << "the box stays open";
                auto* ket = part(s.oBuy.get(), "oKet");
                EXPECT_GE(ket->currentFrame(), 2);
                // The page inside the explanation depends on the currency that ran out: frame 12
                // for gems, 11 for gold.
                EXPECT_EQ(part(ket, "oBox")->currentFrame(), std::string(c.balance) == "totalGem" ? 12 : 11);
                EXPECT_EQ(textAt(ket, "oBox/txtKurang"), "1");
                EXPECT_FALSE(c.bought());
                EXPECT_EQ(DataGame::num(c.balance), c.price - 1);
            } else {
                EXPECT_FALSE(s.oBuy->visible());
                EXPECT_TRUE(c.bought());
                EXPECT_EQ(DataGame::num(c.balance), 0);
                EXPECT_EQ(stored()[c.balance], 0) << "stored at once with what it bought";
                // A second press finds the box closed and buys nothing.
                DataGame::setNum(c.balance, 10000);
                // 10000 covers the dearest price in the table, 5000, so an unchanged balance
                // cannot come from a shortage.
                c.buy(s);
                EXPECT_EQ(DataGame::num(c.balance), 10000);
            }
        }
    }
}

TEST_F(ShopTest, AStationAtLevelTwoOffersOnlyGemsAndLevelThreeTakesNoClicks) {
    DataGame::setNum("upgrade1", 1, 2);
    DataGame::setNum("totalGem", 30);
    auto& s = open(1);
    EXPECT_EQ(s.oStation[1]->currentLabel(), "stat2");
    s.openStationBox(1);
    EXPECT_EQ(s.oBuy->currentFrame(), shop::Shop::kBoxLevel3);
    EXPECT_EQ(box()->currentLabel(), "stat11") << "the station kind of salon 1";
    EXPECT_TRUE(route("btnStatIM"));
    // Level 3 bought with gems takes effect immediately, without the save time that a gold upgrade
    // starts.
    EXPECT_EQ(s.oStation[1]->currentLabel(), "stat3");
    EXPECT_FALSE(s.oStation[1]->mouseEnabled());
    // The level is written under all three salon keys although the purchase was made in salon 1,
    // so the station is at level 3 in the other salons as well.
    for (const char* key : {"upgrade1", "upgrade2", "upgrade3"}) EXPECT_EQ(stored()[key][1], 3) << key;
    // A level 3 station has nothing left to sell, so even a direct call must leave the panel
    // closed; the disabled mouse is not the only guard.
    s.openStationBox(1);
    EXPECT_FALSE(s.oBuy->visible());
}

TEST_F(ShopTest, HiringCountsEmployeesAndTellsTheDayOfTheFirstOnce) {
    DataGame::setNum("stageBuka", 2);
    // Enough for exactly two hires at 50 gems each.
    DataGame::setNum("totalGem", 100);
    auto& s = open(2);
    s.openEmployeeBox(2);
    EXPECT_EQ(box()->currentLabel(), "stat21");
    s.beliClerkIM();
    EXPECT_TRUE(DataGame::flag("clerk", 2));
    EXPECT_EQ(DataGame::text("upClerk", 2), "placeIM");
    EXPECT_EQ(DataGame::num("clerkBaru"), 1);
    EXPECT_TRUE(DataGame::flag("bolClerkBaru"));
    EXPECT_EQ(s.oClerk[2]->currentFrame(), 3);
    // Clearing the flag by hand lets the second hire prove that only the first one raises it,
    // while the count goes on from 1 to 2.
    DataGame::setFlag("bolClerkBaru", false);  // the day showed its tip
    s.openEmployeeBox(4);
    s.beliClerkIM();
    EXPECT_EQ(DataGame::num("clerkBaru"), 2);
    EXPECT_FALSE(DataGame::flag("bolClerkBaru"));
}

TEST_F(ShopTest, ThePriceTagsAndThePanelsButtons) {
    DataGame::setNum("stageBuka", 2);
    auto& s = open(2);
    s.openStationBox(1);
    click(part(box(), "oCoin"));
    auto* ket = part(s.oBuy.get(), "oKet");
    EXPECT_EQ(part(ket, "oBox")->currentLabel(), "coin");
    // The second tag is clicked while the first one's page is still showing: the page must switch
    // from gold to gems without being closed in between.
    click(part(box(), "oGem"));
    EXPECT_EQ(part(ket, "oBox")->currentLabel(), "gem");
    // Closing the explanation sends it back to frame 1 and leaves the box open; btnSilang then
    // closes the whole panel.
    EXPECT_TRUE(route("btnCloseKet"));
    EXPECT_EQ(ket->currentFrame(), 1);
    EXPECT_TRUE(route("btnSilang"));
    EXPECT_FALSE(s.oBuy->visible());
    s.openEmployeeBox(3);
    click(part(box(), "oGem"));
    // Station pages are shared by currency, but an employee's page is chosen by number as well,
    // here employee 3.
    EXPECT_EQ(part(part(s.oBuy.get(), "oKet"), "oBox")->currentLabel(), "clerk3gem");
}

// The picker's frame is its state: 1 is closed, 2 to 8 opening, 9 at rest open, and from 10 on it
// closes and returns to 1. Tabs are obeyed only at rest, so a press during the movement cannot
// leave the page and the drawer out of step.
TEST_F(ShopTest, ThePickersTabsOpenSwitchAndCloseOnlyAtRest) {
    auto& s = open(1);
    s.onClickTab(2);
    EXPECT_EQ(s.oPilih->currentFrame(), 2) << "opens";
    EXPECT_EQ(part(s.oPilih.get(), "oBox")->currentFrame(), 2) << "on the floor page";
    s.onClickTab(1);  // while it opens
    EXPECT_EQ(s.pickerTab(), 2) << "a tab does nothing while the picker moves";
    ticks(10);
    // Ten frames from frame 2 would run past 9 if the clip did not stop there, so this also checks
    // the stop.
    ASSERT_EQ(s.oPilih->currentFrame(), 9) << "rests open";
    s.onClickTab(1);
    EXPECT_EQ(s.oPilih->currentFrame(), 9);
    EXPECT_EQ(part(s.oPilih.get(), "oBox")->currentFrame(), 1) << "switched to the walls";
    s.onClickTab(1);
    EXPECT_EQ(s.oPilih->currentFrame(), 10) << "the tab already shown closes it";
    ticks(10);
    EXPECT_EQ(s.oPilih->currentFrame(), 1);
}

TEST_F(ShopTest, TilesShowForSaleOwnedAndInUseAndAPreviewStaysUntilAnotherDesignShows) {
    // The value 2 marks a design as owned, the same value a purchase writes. Wall 1 is in use from
    // the start, so walls 1, 3 and 4 cover in use, owned and for sale.
    DataGame::setNum("wallTile1", 3, 2);
    auto& s = open(1);
    s.onClickTab(1);
    auto* page = part(s.oPilih.get(), "oBox");
    auto* inUse = dynamic_cast<ui::BmpButton*>(part(page, "oWall1"));
    EXPECT_EQ(inUse->currentLabel(), "buy11");
    // Tile labels start on odd frames and the in-use look is the frame after, so an even frame
    // means in use and an odd one means not.
    EXPECT_EQ(inUse->currentFrame() % 2, 0) << "one frame on: the in-use look";
    EXPECT_FALSE(inUse->bolCek);
    EXPECT_EQ(part(page, "oWall3")->currentLabel(), "buy13");
    // An owned tile that is not in use keeps bolCek true, while the tile in use has it false.
    EXPECT_TRUE(dynamic_cast<ui::BmpButton*>(part(page, "oWall3"))->bolCek);
    EXPECT_EQ(part(page, "oWall4")->currentLabel(), "idle14");
    // A design for sale: box 1 and a preview.
    click(part(page, "oWall4"));
    EXPECT_EQ(s.oBuy->currentFrame(), shop::Shop::kBoxDecor);
    EXPECT_EQ(part(box(), "oWall")->currentLabel(), "idle14");
    // The wall's frame is the design number, so the preview of wall 4 shows frame 4.
    EXPECT_EQ(part(s.oBG.get(), "oDinding1")->currentFrame(), 4);
    s.closeBuy();
    EXPECT_EQ(part(s.oBG.get(), "oDinding1")->currentFrame(), 4) << "the preview stays";
    // The preview changes the drawing only; the record still has wall 1 in use.
    EXPECT_EQ(DataGame::num("equipWall", 1), 1);
    // An owned design goes in use at once, stored.
    click(part(page, "oWall3"));
    EXPECT_EQ(stored()["equipWall"][1], 3);
    EXPECT_EQ(part(s.oBG.get(), "oDinding1")->currentFrame(), 3);
    EXPECT_EQ(part(page, "oWall1")->currentFrame() % 2, 1) << "no longer in use";
}

TEST_F(ShopTest, APopUpTakesEveryPressAboveTheShop) {
    // Marks the daily gem as already counted, which keeps its pop-up away and the balance at
    // exactly 200.
    DataGame::setNum("tanggalBuka", clock().nowUtcMs());
    DataGame::setNum("totalGem", 200);
    auto& s = open(1);
    s.openExchange();
    ASSERT_TRUE(s.windowCoin);
    // What lies under the pop-up's cover answers no press.
    const rt::Point station = s.oStation[2]->localToGlobal({10, 10});
    stage_->queuePointer(rt::Stage::PointerAction::Move, station.x, station.y);
    stage_->deliverInput();
    EXPECT_NE(stage_->hoverTarget(), s.oStation[2].get());
    EXPECT_EQ(stage_->hoverTarget(), shop_.get()) << "the cover beneath the pop-up takes it";
    s.openStationBox(2);
    EXPECT_FALSE(s.oBuy->visible()) << "no box opens behind a pop-up";
    // The exchange: cancel keeps the window, confirm closes both, once.
    s.chooseOffer(4);
    EXPECT_EQ(textAt(s.windowCoinPopUp.get(), "oText"), "50.000 Gold with 150 Gems?");
    s.cancelOffer();
    EXPECT_TRUE(s.windowCoin);
    EXPECT_FALSE(s.windowCoinPopUp);
    s.chooseOffer(4);
    s.confirmOffer();
    // The repeated confirm must find nothing left to confirm: a second trade would change the
    // balances, and a shortage would open another window.
    s.confirmOffer();
    EXPECT_FALSE(s.windowCoin);
    EXPECT_EQ(DataGame::num("totalGem"), 50);
    EXPECT_EQ(stored()["totalUang"], 50000) << "stored at once";
    EXPECT_EQ(s.tMoney->text(), "50000");
    // Short of gems: the not-enough pop-up over both.
    s.openExchange();
    // The 50 gems left do not cover offer 3, so confirming it must keep the offer open beneath the
    // new pop-up instead of closing it.
    s.chooseOffer(3);
    s.confirmOffer();
    EXPECT_TRUE(s.winNotEnoughCoin);
    EXPECT_TRUE(s.windowCoinPopUp);
    // One window shows at a time: the two beneath wait hidden.
    EXPECT_TRUE(s.winNotEnoughCoin->visible());
    EXPECT_FALSE(s.windowCoinPopUp->visible());
    EXPECT_FALSE(s.windowCoin->visible());
    s.closeNotEnough();
    EXPECT_EQ(DataGame::num("totalGem"), 50);
    // Closing removes just the uppermost window, and the next one in the stack has to be made
    // visible again or the shop would stay covered with nothing to press.
    ASSERT_TRUE(ui::PopUp::top(s));
    EXPECT_TRUE(ui::PopUp::top(s)->visible()) << "the window beneath comes back";
}

}  // namespace

namespace {

using data::DataGame;
using shoptest::ShopTest;

TEST_F(ShopTest, TheShopTutorialComesOnDayTwoOfSalonOneAndFromItsButton) {
    // The tutorial is chosen from the record's day when the shop opens, so the day has to be set
    // before open().
    DataGame::setNum("levelBuka", 2);
    auto& s = open(1);
    EXPECT_EQ(s.oShop->currentLabel(), "tut shop");
    ticks(12);
    // The clip must halt on frame 40 and wait for the page buttons; the continue button is what
    // lets it run on to its end and hide.
    EXPECT_EQ(s.oShop->currentFrame(), 40) << "stops on the pages";
    EXPECT_TRUE(route("oRightTutShop"));
    EXPECT_EQ(part(s.oShop.get(), "oBox")->currentFrame(), 2);
    EXPECT_TRUE(route("oLeftTutShop"));
    EXPECT_EQ(part(s.oShop.get(), "oBox")->currentFrame(), 1);
    EXPECT_TRUE(route("oContTutShop"));
    ticks(12);
    EXPECT_FALSE(s.oShop->visible()) << "gone at its end";
    // Another day: only the opening plays, then the clip hides.
    DataGame::setNum("levelBuka", 3);
    auto& later = open(1);
    // On other days the clip starts from frame 1 instead of the tutorial's label, and it must hide
    // itself once that opening has played.
    EXPECT_EQ(later.oShop->currentFrame(), 1);
    ticks(32);
    EXPECT_FALSE(later.oShop->visible());
    later.replayTutorial();
    EXPECT_TRUE(later.oShop->visible());
    EXPECT_EQ(later.oShop->currentLabel(), "tut shop");
}

TEST_F(ShopTest, AReplayedTutorialStartsOnItsFirstPage) {
    DataGame::setNum("levelBuka", 2);
    auto& s = open(1);
    ticks(12);
    // Leaves the tutorial while it is on page 2, so that a replay which kept the page would be
    // noticed.
    ASSERT_TRUE(route("oRightTutShop"));
    ASSERT_TRUE(route("oContTutShop"));
    ticks(12);
    ASSERT_FALSE(s.oShop->visible());
    s.replayTutorial();
    ticks(12);
    EXPECT_EQ(s.oShop->currentFrame(), 40);
    EXPECT_EQ(part(s.oShop.get(), "oBox")->currentFrame(), 1) << "not the page last read";
}

TEST_F(ShopTest, ThePlusButtonOpensTheExchangeOverABoxShortOfGold) {
    DataGame::setNum("tanggalBuka", clock().nowUtcMs());
    // Too little for the chair, so the purchase attempt brings up the not-enough page.
    DataGame::setNum("totalUang", 10);
    auto& s = open(1);
    s.openChairBox(2);
    s.beliKursi();
    ASSERT_GT(part(s.oBuy.get(), "oKet")->currentFrame(), 1) << "the not-enough page";
    s.openExchange();
    ASSERT_TRUE(s.windowCoin);
    // The missing sum on that page would be wrong once gold has been exchanged, so opening the
    // exchange puts the page back to frame 1 but leaves the box itself alone.
    EXPECT_EQ(part(s.oBuy.get(), "oKet")->currentFrame(), 1) << "the page goes with the old sum";
    s.closeExchange();
    EXPECT_TRUE(s.buyOpen()) << "the box waits beneath, to try again";
    // The box must still remember chair 2, or buying again after the exchange would have no item
    // to act on.
    EXPECT_EQ(s.openBox().item, 2);
}

TEST_F(ShopTest, LeavingAsksForOneWindowChange) {
    auto& s = open(2);
    s.onClickFinish();
    EXPECT_EQ(main_->windowKe, "GameStep3");
    // The window being left is named with its salon number, here 2.
    EXPECT_EQ(main_->windowDari, "Shop2");
    // The first request wins: if the map press were obeyed, the destination would change while the
    // fade to the game is already running.
    s.onClickMap();
    EXPECT_EQ(main_->windowKe, "GameStep3") << "a second press during the fade changes nothing";
}

}  // namespace
