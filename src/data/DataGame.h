#pragma once
// The game's shared data: the saved record SOWenaSalon with its defaults, the
// tables that tune every day and salon and the sound constants (the game's
// rules, read from assets/rules at start-up) and the values of the current
// run. A static class, like Global.
//
// The record is read and written through typed accessors by key name
// ("upgrade" + salon). A value that is missing, of the wrong kind, outside
// the values the game uses, or beyond the end of its array reads as the
// default of its slot (noted once on stderr), so a damaged record never stops
// the game; the stored value stays as it was until a writer sets that key.
// Writes outside an array, or of a value the key cannot hold, are refused and
// noted.
//
// Tables are looked up by the names the game builds: "goal" + salon,
// "arrRandCust" + salon + day. Arrays by day, look, station, employee or salon
// start at 1; slot 0 holds a filler. Look bags are plain lists.
//
//     DataGame::LOAD();
//     int n = DataGame::dayNow();
//     if (DataGame::num("moneyLvl", n) <= 0) ...
//     int goal = DataGame::tableAt("goal" + std::to_string(DataGame::stageNow), DataGame::levelNow);
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {
class SharedObject;
}

namespace data {

class DataGame {
public:
    DataGame() = delete;

    using Table = std::vector<int>;
    using PointTable = std::vector<rt::Point>;

    // --- Saved record -----------------------------------------------------
    static constexpr const char* STORE_KEY = "WenaSalonSO";
    static constexpr int DAYS_PER_SALON = 15;
    static constexpr int SALONS = 3;

    // The record, opened under STORE_KEY the first time it is needed.
    static rt::SharedObject& SOWenaSalon();
    // Fills in defaults for missing keys group by group, then stores.
    static void LOAD();
    static bool loaded() { return loaded_; }
    // Writes the whole record now. A failed write is noted on stderr and told
    // to the player through SaveStatus; play goes on with the values in
    // memory and the next store tries again.
    static void store();
    // Writes the record when changes wait for a store (on exit and when the
    // device sends the game to the background).
    static void storePending();

    static std::int64_t num(const std::string& key);
    static std::int64_t num(const std::string& key, int index);
    static bool flag(const std::string& key);
    static bool flag(const std::string& key, int index);
    static std::string text(const std::string& key, int index);
    static void setNum(const std::string& key, std::int64_t value);
    static void setNum(const std::string& key, int index, std::int64_t value);
    static void setFlag(const std::string& key, bool value);
    static void setFlag(const std::string& key, int index, bool value);
    static void setText(const std::string& key, int index, const std::string& value);

    // The record's keys as the typed accessors read them (0 slots: a single
    // value), for tools that walk the whole record.
    struct KeyShape {
        enum class Kind { Number, Flag, Text };
        std::string name;
        Kind kind;
        int slots;
    };
    static std::vector<KeyShape> recordKeys();

    // Overall day number 1-45 of day 1-15 of salon 1-3.
    static int overallDay(int salon, int day) { return DAYS_PER_SALON * (salon - 1) + day; }
    // Overall day number of the day being played (stageNow, levelNow).
    static int dayNow() { return overallDay(stageNow, levelNow); }
    // Stores a won day when its takings beat the day's best: adds the
    // improvement to totalUang, writes moneyLvl and the grade (15 or 31, never
    // lowered) and stores. Returns the gold added (0: nothing changed).
    static std::int64_t recordWin(int salon, int day, std::int64_t takings, int grade);

    // --- Run values (not saved) -------------------------------------------
    static int stageNow;
    static int levelNow;
    static int served;
    static int lost;
    // Which kind of day was made last ("tutorial" or "game"), as the protocol
    // reports it; written only as a day is made. Rules ask the day itself
    // (shell::DayScreen::isTutorial).
    static bool WINTUTOR;
    static std::string WINDOWNOW;
    static bool DARIBUTTONTUTOR;
    static bool CEKBGM;
    static bool bolTambahLvl;
    static bool isTodayReward;

    // --- Rules ----------------------------------------------------------------
    // The tables, station levels, payments and sounds below are the game's
    // rules, read once at start-up from assetDir/rules/*.json and checked
    // against their contracts in assetDir/rules/contracts/. Bad rules throw
    // std::runtime_error with one line a problem, each naming file, table and
    // row ("rules/days.json: days: row 3 (salon 1, day 3): goal: ..."), and
    // leave the rules as they were.
    static void loadRules(const std::string& assetDir);
    // The same check of rulesDir against contractDir, without loading: the
    // problems, empty when the rules agree with their contracts.
    static std::vector<std::string> checkRules(const std::string& rulesDir, const std::string& contractDir);
    static bool rulesLoaded();

    // --- Tables -------------------------------------------------------------
    // The table of that name; an empty table (noted) for an unknown name.
    static const Table& table(const std::string& name);
    // One entry, bounds-checked: 0 (noted) outside the table.
    static int tableAt(const std::string& name, int index);
    static const PointTable& points(const std::string& name);
    static rt::Point pointAt(const std::string& name, int index);
    // Typed reads of the same tables, by salon 1-3 and day 1-15 or look:
    // outside, zeros (noted) as tableAt gives.
    struct Look {
        int hearts = 0;       // hearts she comes with
        int heartFrames = 0;  // frames each heart lasts while she waits
        int tip = 0;          // what she adds to her bill
    };
    static Look look(int salon, int n);
    // The day's bag of looks, of girls or of boys.
    static const Table& lookBag(int salon, int day, bool boys = false);
    struct Day {
        int goal = 0;
        int expertGoal = 0;
        int seconds = 0;  // the day's length
    };
    static Day day(int salon, int day);
    // The salon's frames between arrivals, its employees' places (1-4), the
    // door customers come in at, the closed sign's place and the shift of its
    // waiting chairs.
    static const Table& arrivalFrames(int salon);
    static const PointTable& employeePlaces(int salon);
    static rt::Point entrance(int salon);
    static rt::Point closedSign(int salon);
    static rt::Point chairOffset(int salon);
    // Where station place 1-6 stands in salon 1.
    static rt::Point stationSpot(int place);
    // How many customers employee 1-4 serves before she rests.
    static int employeeServes(int employee);

    // How a customer's look and hair are chosen (rules/looks.json), by salon
    // 1-3, girl or boy, look and day 1-15. A look drawn from the bag may turn
    // into another with its own hair; else a look may bring its fixed hair;
    // else the hair is drawn from the day's styles.
    struct Turn {
        int look = 0;  // 0: the drawn look stays
        int hair = 0;
    };
    static Turn turn(int salon, bool boy, int drawn, int day);
    // The look's own hair that day, 0 for none.
    static int fixedHair(int salon, bool boy, int look, int day);
    // Hair styles 1..styles, those after skipAfter moved on by skip (styles
    // 0: no draw).
    struct HairStyles {
        int styles = 0, skipAfter = 0, skip = 0;
    };
    static HairStyles hairStyles(int salon, bool boy, int day);
    // The day's newcomers: the customer made after `before` others that day,
    // girl or boy, comes with this look and hair. A day with newcomers opens,
    // the first time, with a notice of them.
    struct Newcomer {
        bool boy = false;
        int before = 0, look = 0, hair = 0;
    };
    static const std::vector<Newcomer>& newcomers(int salon, int day);
    // The boys of a salon: their first look, and from which day it is drawn
    // from the boys' bag (before, every boy has the first look).
    struct Boys {
        int firstLook = 0, drawnFromDay = 0;
    };
    static Boys boys(int salon);
    // A look whose fall to one heart costs every other customer a heart.
    static bool heartSpreader(int salon, bool boy, int look);
    // goal x 135 / 100, then onto the grid of 35; halves go up in both steps.
    static int expertGoal(int goal);
    // Refreshes "goalex" + salon from "goal" + salon.
    static void computeExpertGoals(int salon);

    // Station values by upgrade level 1-3, the same for every salon and kind;
    // nullptr for another level.
    struct StationLevel {
        double waktuAnim;     // seconds per service
        double plusPatience;  // share added to a waiting customer's time per heart
        int plusMoney;        // money added to each service
    };
    static const StationLevel* stationLevel(int level);

    // What a paying customer's hearts (0-5; fewer reads as 0, more as 5) do
    // to its bill: the share of the bill paid in salon 1 and in the later
    // salons, in percent, and what is added to the look's tip.
    struct PaymentRow {
        int salon1BillPercent;
        int laterBillPercent;
        int tipChange;
    };
    static const PaymentRow& paymentRow(int hearts);
    // The amount a customer pays: its bill by its hearts, plus its tip.
    static int payment(int salon, int hearts, int bill, int tip);
    // What a wash, blow-dry or spa service earns and what an improved
    // employee does better (rules/staff.json: service).
    struct Service {
        int baseMoney;            // added to the bill before the station's plusMoney
        double improvedSaving;    // share of a service's length an improved employee saves
        int improvedCashierTips;  // money an improved cashier adds to each payment it takes
    };
    static const Service& service();

    // Fonts carried with the game, as paths under the asset folder.
    static const std::string myFont;
    static const std::string fontCalibri;

    // The shop's prices (rules/prices.json): gold, or gems for the IM ones
    // and for finishing a delivery at once (hargaSpeedUp).
    struct Prices {
        int hargaStationBaru, hargaStationUpgrade, hargaStationIM, hargaKursi, hargaFloorWall, hargaClerk, hargaClerkIM,
            hargaSpeedUp;
    };
    // One object for the whole run: loading the rules changes its values.
    static const Prices& prices();
    // Hours until what gold buys arrives (rules/prices.json: deliveries).
    struct DeliveryHours {
        int newStation, stationUpgrade, employee;
    };
    static const DeliveryHours& deliveryHours();
    // How many stations a salon has (rules/stations.json: places, by the
    // salon each is first in): always stations 1 to that number, 0 outside
    // salons 1-3.
    static int stationsOffered(int salon);

    // --- Station places (rules/stations.json) ------------------------------
    // What each of the salon's station places 1-10 is, in one table: the
    // board, the serving, the employees, the loops, the effects and the
    // shop's notices all read it here.
    static constexpr int STATION_PLACES = 10;
    struct StationPlace {
        std::string kind;           // "wash", "cut", "blow", "spa" or "nails"
        std::string request;        // the word of the place's name and its balloons: "Bath"
        std::string idleLabel;      // the station figure's label at rest: "idle bath"
        std::string balloon;        // the balloon of a customer waiting for it: "Bath1"
        std::string animationStem;  // the customer's stem in service ("keramas "); "" where a choice box comes first
        int employee = 0;           // the employee (1-3) who works it, 0 none
        std::string loopSound;      // the channel of its loop while in service ("SOUNDBATH1"); "" none
        const std::string* loopFile = nullptr;  // the loop's sound asset and volume (rules/sounds.json)
        const double* loopVolume = nullptr;
        std::string shopName;       // as the notices name it: "hair wash"
        int firstSalon = 0;         // the first salon that has it
    };
    // Place 1-10; outside, a place of empty values (employee 0, no loop).
    static const StationPlace& stationPlace(int place);
    // Employee 1-4 as the notices name her ("hair wash employee"); "" outside.
    static const std::string& employeeName(int employee);
    // The first station place employee 1-3 works (0: none).
    static int firstPlaceOf(int employee);
    // Whether employee 1-4 has work in the salon: her stations are there (the
    // cashier works in every salon).
    static bool employeeWorksIn(int employee, int salon);

    // --- Sounds: asset names and volumes ----------------------------------
    // Read with the rules (rules/sounds.json); empty names and silence
    // before them.
    static const std::string &CLICKSOUND, &CASH, &MENU, &BGM, &BELLOPEN, &CLEARCONG, &TRUE, &KERAMAS, &BLOW, &KANANDYE,
        &KANANCUT, &KANANNAIL;
    static const double &CLICKVOL, &CASHVOL, &MENUVOL, &BGMVOL, &BELLOPENVOL, &CLEARCONGVOL, &TRUEVOL, &KERAMASVOL,
        &BLOWVOL, &KANDYEVOL, &KANCUTVOL, &KANNAILVOL;

    // Back to the state of a new launch: record closed (reopened from the
    // current data folder on next use), run values and expert goals restored.
    static void reset();

private:
    static void checkOpenedRecord(rt::SharedObject& record);
    static void resetRunValues();

    static std::shared_ptr<rt::SharedObject> record_;
    static bool loaded_;
};

}  // namespace data
