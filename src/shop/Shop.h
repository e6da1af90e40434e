#pragma once
// The salon shop (windows "Shop1", "Shop2", "Shop3"; one behaviour, three
// drawings): the salon of DataGame::stageNow as the record describes it, and
// what gold and gems buy there: the second station of each kind and station
// upgrades, two waiting chairs, four employees, six wall and six floor
// designs. Gold stations and employees come after a delivery period shown as
// a count-down on the item; the gold exchange and the daily gem open here too.
// Every purchase is stored at once, so a killed game neither loses a paid
// item nor keeps spent gold.
//
// Member functions live in one file per concern: ShopSetup.cpp (construction,
// places, leaving), ShopBoxes.cpp (the buy panel), ShopPurchases.cpp (the
// seven purchases), ShopDecor.cpp (the wall and floor picker),
// ShopDeliveries.cpp (count-downs, speed-up), ShopExchange.cpp (gold
// exchange), ShopReward.cpp (the daily gem), ShopTutorial.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Actions.h"
#include "data/DataGame.h"
#include "shell/BaseClip.h"

namespace rt {
class TextField;
}

namespace shop {

class CountDown;
class CountDownEvent;

class Shop : public shell::BaseClip {
public:
    Shop();
    ~Shop() override;
    std::string className() const override { return "Shop"; }

    // The live shop, or nullptr.
    static Shop* GetInstance();

    // --- Prices (the game's rules: rules/prices.json) -------------------------
    static inline const int& hargaStationBaru = data::DataGame::prices().hargaStationBaru;        // gold, then a delivery
    static inline const int& hargaStationUpgrade = data::DataGame::prices().hargaStationUpgrade;  // gold, level 1 to 2, then a delivery
    static inline const int& hargaStationIM = data::DataGame::prices().hargaStationIM;  // gems, to level 3 at once
    static inline const int& hargaKursi = data::DataGame::prices().hargaKursi;          // gold
    static inline const int& hargaFloorWall = data::DataGame::prices().hargaFloorWall;  // gold
    static inline const int& hargaClerk = data::DataGame::prices().hargaClerk;          // gold, then a delivery
    static inline const int& hargaClerkIM = data::DataGame::prices().hargaClerkIM;  // gems: hired upgraded, or upgraded
    // Buy panel frames, one box each.
    enum Box { kBoxNone = 0, kBoxDecor,  kBoxChair, kBoxUpgrade, kBoxNewStation, kBoxLevel3, kBoxHire, kBoxEmployeeUp };

    // --- Screen parts (null when the drawing lacks one) ----------------------
    std::array<std::shared_ptr<rt::MovieClip>, 11> oStation{};  // 1-10
    std::array<std::shared_ptr<rt::MovieClip>, 5> oClerk{};     // 1-4
    std::array<std::shared_ptr<rt::MovieClip>, 4> oKursi{};     // 2 and 3 are sold here
    std::shared_ptr<rt::TextField> tMoney, tGem;
    std::shared_ptr<rt::MovieClip> bFinish, bMap, bTutShop, bTambahCoin, oBG, oPilih, oBuy, oShop;

    // --- The box in use (only while the screen lives) -------------------------
    // What the buy panel offers: the panel is drawn from it and purchases
    // read it, never the panel's frame.
    struct OpenBox {
        Box box = kBoxNone;  // kBoxNone: the panel is closed
        int item = 0;        // the station 1-10, employee 1-4 or chair 2-3
        bool wall = false;   // the design box: a wall design, else a floor one
        int design = 0;      // the design box: design 1-6
    };
    const OpenBox& openBox() const { return openBox_; }

    // --- Count-downs: by station, by employee, the reward period (slot 20) ----
    std::array<std::shared_ptr<CountDown>, 11> cd{};
    std::array<std::shared_ptr<CountDown>, 5> cdClerk{};
    std::shared_ptr<CountDown> CDReward;
    static constexpr int jumlahJamRewad = 24;

    // --- Pop-ups, null when closed ---------------------------------------------
    rt::DisplayObjectPtr winSpeedUp, winNotEnoughCoin, windowCoin, windowCoinPopUp;
    rt::MovieClip* tampungSpeedUp = nullptr;  // the item whose speed-up is open
    int tampungHargaGem = 0, tampungHargaUang = 0;

    // --- Purchases (routed buttons) -------------------------------------------
    void beliFloor();
    void beliWall();
    void beliKursi();
    void beliStationCoin();
    void beliStationIM();
    void beliClerkCoin();
    void beliClerkIM();

    // --- Buy panel -------------------------------------------------------------
    void openChairBox(int n);
    void openStationBox(int n);
    void openEmployeeBox(int n);
    void closeBuy();       // "btnSilang"
    void closeKet();       // "btnCloseKet"
    void buyFloorWall();   // "oBuyFloorWall": by the frame box 1 shows
    bool buyOpen() const;  // the panel shows
    void onClickPriceTag(rt::MouseEvent& e);  // oCoin / oGem of boxes 3 and 6

    // --- Decor picker ------------------------------------------------------------
    void onClickTab(int tab);  // 1 walls, 2 floors
    void onClickTile(rt::MouseEvent& e);
    int pickerTab() const { return pickerTab_; }

    // --- Deliveries -------------------------------------------------------------
    void cekSpeedUpWaktu(rt::MovieClip& button);  // "btnDoneSkip"
    void speedUpYes();
    void speedUpNo();
    void tampilWaktu(rt::MovieClip& place, int hours, int minutes, int seconds);
    void showLeft(rt::MovieClip& place, double millisecondsLeft);  // as hours : minutes : seconds
    void _updateDisplay(CountDownEvent& e);

    // --- Gold exchange -----------------------------------------------------------
    void openExchange();
    void chooseOffer(int offer);
    void confirmOffer();
    void cancelOffer();
    void closeExchange();
    void closeNotEnough();

    // --- Daily gem: shown on the live shop (Global::addWindowReward) ------------
    void showDailyReward();
    void closeDailyReward();

    // --- Shop tutorial ------------------------------------------------------------
    void lanjutTutorial();
    void visibleTutorial();
    void showTutorialPage(int page);  // "oLeftTutShop" 1, "oRightTutShop" 2
    void continueTutorial();          // "oContTutShop"
    void replayTutorial();            // bTutShop

    // --- Leaving -------------------------------------------------------------------
    void onClickFinish();
    void onClickMap();

    // Balances on tGem and tMoney.
    void showBalances();
    // The salon shown: DataGame::stageNow, 1-3.
    int salon() const { return salon_; }

    // Frames after a press that closed the buy panel or a pop-up (or bought)
    // in which the shop takes no press: a quick second tap at the same point
    // must not land on whatever lay beneath.
    static constexpr int kSettleFrames = 6;
    bool settling() const { return settleGuard_ != nullptr; }

    void Update() override;
    void dispose() override;
    void describe(rt::FieldSink& sink) const override;

private:
    // Setup
    std::shared_ptr<rt::MovieClip> clip(const std::string& name) const;
    void findParts();
    void hookButtons();
    void leave(const std::string& to);
    // Places shown from the record: frame, count-down display, clicks.
    void showChair(int n);
    void showStation(int n);
    void showEmployee(int n);
    void showPlace(int slot);
    void showBackground();
    bool employeesShown() const;
    int stationCount() const { return data::DataGame::stationsOffered(salon_); }

    // Boxes
    // The panel on its frame for the item, beside the place clicked (null:
    // where the layout puts it), so that the place stays in view while it is
    // open: a place under the panel's buttons then opens its own box on the
    // other side, and a tap falling through a closing panel buys nothing there.
    rt::MovieClip* showBox(Box which, int item, const rt::DisplayObject* place = nullptr);
    void keepInView(const rt::DisplayObject* place);
    rt::MovieClip* box() const;  // the box the panel shows now
    void setPrice(rt::MovieClip* box, const char* field, int price);
    void showKet(const std::string& page);
    // Whether the action went through; short, the box shows what is missing.
    bool paid(const data::ActionResult& result, bool gems);
    void bought();

    // Decor
    void loadPage();
    void showDesign(bool wall, int design);
    void buyDesign(bool wall);

    // Deliveries
    void startCountDown(int slot);
    void stopCountDown(int slot);
    std::shared_ptr<CountDown>& countDownOf(int slot);
    rt::MovieClip* placeOf(int slot) const;
    void delivered(int slot);
    int speedUpSlot() const;

    // Pop-ups: on top of the shop, taking every press above what lies beneath.
    rt::DisplayObjectPtr openPopUp(const std::string& symbol, const std::string& field);
    void closePopUp(rt::DisplayObjectPtr& popUp);
    rt::DisplayObjectPtr inputCover(const rt::DisplayObject& above);
    // The cover over the whole shop for the next kSettleFrames frames (from
    // the last tap on it).
    void settle();

    void startReward();
    void onRewardTick(CountDownEvent& e);
    void playTutorial();

    int salon_ = 1;
    OpenBox openBox_;
    int pickerTab_ = 1;         // the page the picker shows: 1 walls, 2 floors
    int offer_ = 0;            // the exchange offer being confirmed
    bool leaving_ = false;     // a window change has been asked for
    rt::DisplayObjectPtr tutorialGuard_;
    rt::DisplayObjectPtr settleGuard_;
    int settleFrames_ = 0;
    double buyHomeX_ = 0;      // the panel's x in the layout: at the right
    std::vector<std::shared_ptr<CountDown>> retired_;
};

}  // namespace shop
