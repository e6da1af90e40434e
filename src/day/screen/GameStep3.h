#pragma once
// The salon day: the screen on which a day of salon stageNow, day levelNow is
// played. One instance per day played, made by the fade and destroyed by the
// fade back to the day map. The layout symbols "GameStep31".."GameStep33"
// (one drawing per salon) are all served by this class.
//
// The day's state lives in parts that keep their own rules and invariants
// (docs/architecture.md), each reached through its accessor below:
//   StationsBoard  stations()   who sits where: station places, waiting chairs
//   PayQueue       payQueue()   the pay line, the payment playing, the visit
//   Takings        takings()    the day's takings and its payers
//   Employees      employees()  one record per employee
//   WorkList       workList()   the owner's orders and their numbers
//   ChoiceBox      choiceBox()  the open style box, its styles, faces, pick
//   ServiceTimers  services()   the services running, one timer per worker
//   OwnerMoves     owner()      the owner's walk and fades between orders
//   Arrivals       arrivals()   the clock, customers coming in and seated
//   Touch          touch()      the customer touched, carried, taps waiting
// What stays here is the drawing and its wiring (the drawing's named parts
// and the windows: DayLayout), in one file per concern:
// GameStep3Setup.cpp (the constructor's lay-out), GameStep3Layering.cpp
// (drawing order), GameStep3Overlays.cpp (start-of-day animation and
// new-customer notice), GameStep3Clock.cpp (the per-frame step, the clock and
// the protocol's fields), GameStep3Arrivals.cpp (customers coming in and
// seated), GameStep3Queue.cpp, GameStep3Pause.cpp,
// GameStep3Serving/Owner/Requests.cpp (stations and the owner's work),
// GameStep3Cashier.cpp, GameStep3Employees.cpp, GameStep3Leaving.cpp (a
// customer walking out). Two screen concerns are classes of their own: the
// style choice boxes (StyleBoxes, boxes()) and the end of the day with its
// result windows (DayEnd, end()), which keeps the day's result.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "day/parts/Arrivals.h"
#include "day/parts/ChoiceBox.h"
#include "day/parts/DayView.h"
#include "day/parts/OwnerMoves.h"
#include "day/parts/PayQueue.h"
#include "day/parts/ServiceTimers.h"
#include "day/parts/Employees.h"
#include "day/parts/StationsBoard.h"
#include "day/parts/Takings.h"
#include "day/parts/Touch.h"
#include "day/parts/WorkList.h"
#include "day/screen/DayEnd.h"
#include "day/screen/DayLayout.h"
#include "day/screen/StyleBoxes.h"
#include "runtime/Geometry.h"
#include "shell/BaseClip.h"
#include "shell/DayScreen.h"

namespace rt {
class TextField;
}
namespace actors {
class Customer;
}

namespace day {

class GameStep3 : public shell::BaseClip, public shell::DayScreen, public DayView {
    // The parts come first: the read-only names below are bound to them.
    StationsBoard stations_{*this};
    PayQueue payQueue_;
    Takings takings_;
    Employees employees_;
    WorkList workList_;
    ChoiceBox choiceBox_;
    ServiceTimers services_;
    OwnerMoves owner_;
    Arrivals arrivals_;
    Touch touch_;
    // The end of the day on screen; it reaches into the day's drawing.
    DayEnd end_{*this};
    friend class DayEnd;
    // The style choice boxes on screen.
    StyleBoxes boxes_{*this};
    friend class StyleBoxes;

public:
    GameStep3();
    ~GameStep3() override;

    // --- The parts of the day, each owning its state --------------------
    // Who sits where: station places and waiting chairs.
    StationsBoard& stations() { return stations_; }
    const StationsBoard& stations() const { return stations_; }
    // The customers done with their services, in paying order, and the payment playing.
    PayQueue& payQueue() { return payQueue_; }
    const PayQueue& payQueue() const { return payQueue_; }
    // The day's takings and its payers.
    Takings& takings() { return takings_; }
    const Takings& takings() const { return takings_; }
    // The employees, one record each (queue, busy, served, tired).
    Employees& employees() { return employees_; }
    const Employees& employees() const { return employees_; }
    // The owner's orders in the order she works them, and their numbers.
    WorkList& workList() { return workList_; }
    const WorkList& workList() const { return workList_; }
    // The open style choice box, its customer, styles, faces and pick.
    ChoiceBox& choiceBox() { return choiceBox_; }
    const ChoiceBox& choiceBox() const { return choiceBox_; }
    // Whether the day is won and its once-only end steps.
    const DayResult& result() const { return end_.result(); }
    // The end of the day: its closing, result windows and ways to the map.
    DayEnd& end() { return end_; }
    const DayEnd& end() const { return end_; }
    // The style choice boxes: opening, arrows, pick and close.
    StyleBoxes& boxes() { return boxes_; }
    const StyleBoxes& boxes() const { return boxes_; }
    // The services running at the stations, one timer per worker.
    const ServiceTimers& services() const { return services_; }
    // The owner's walk to her first order and her fades between orders.
    OwnerMoves& owner() { return owner_; }
    const OwnerMoves& owner() const { return owner_; }
    // The clock, the next customer's wait, her walk to a chair, who is inside.
    Arrivals& arrivals() { return arrivals_; }
    const Arrivals& arrivals() const { return arrivals_; }
    // The customer touched last, the one carried, the taps waiting a frame.
    Touch& touch() { return touch_; }
    const Touch& touch() const { return touch_; }

    // --- What the drawing-only effects read (DayView) --------------------
    int shownSalon() const override { return stage_; }
    int shownDay() const override { return level_; }
    int shownTakings() const override { return jumUang; }
    const StationsBoard& shownStations() const override { return stations_; }
    rt::DisplayObjectPtr carriedCustomer() const override { return touch_.carried(); }
    const std::vector<rt::DisplayObjectPtr>& shownCustomers() const override { return arrCustomer_; }

    // --- The tutorial day is a salon day of its own class (Tutorial) with a
    // few rules changed; these are the places where it differs -----------
    // Fixed by the constructor: the tutorial's own set-up is the only way to
    // make one.
    bool isTutorial() const override { return tutorial_; }
    // A seated newcomer's first request: 1 (wash) or 2 (cut or colour).
    virtual int firstRequest();
    virtual void onSeated(actors::Customer&) {}
    virtual void onPlaced(actors::Customer&) {}
    // Whether a customer placed at a cut-and-colour station may ask for a colour.
    virtual bool colourAtCutStation() const { return true; }
    virtual void onOrdered(actors::Customer&) {}
    virtual int servicePrice(int plusMoney) const;
    virtual void onServiceEnded(actors::Customer&) {}
    virtual void onBoxOpened() {}
    // After every layering: what the tutorial keeps above the salon.
    virtual void afterLayering() {}
    // Balloons (a customer's request, a tired employee's zZ) and the hearts
    // with them are drawn below the HUD's band, never over it: a drawing-only
    // shift, so positions and hits stay where they are.
    void keepBalloonsOffHud();
    // The frame of the cut row a cut box opens on.
    virtual int cutRowFrame() const { return choiceBox_.colours() + 2; }
    // After an arrow of a hair box: the salon day shows the pick button.
    virtual void afterHairArrow();
    virtual void onStylePicked() {}
    virtual int payment(int hearts, int bill, int tip) const { return PayQueue::billFor(stage_, hearts, bill, tip); }
    // Payments count toward the day's takings and the served customers.
    virtual bool countsTakings() const { return true; }
    virtual void onPaymentSegmentEnded() {}
    virtual int nextAfterCut(const actors::Customer& customer) const;
    virtual int nextAfterBlow(const actors::Customer& customer) const;
    std::string className() const override { return "GameStep3"; }

    // The running salon day, or nullptr.
    static GameStep3* GetInstance();

    // --- Set-up values --------------------------------------------------

    // --- The day's own state, read-only (the protocol's names) ----------
    // The look bags that girls and boys are drawn from (Part's names).
    const std::vector<int>& arrAcakUrutanCust() const { return arrAcakUrutanCust_; }
    const std::vector<int>& arrAcakUrutanCustCowok() const { return arrAcakUrutanCustCowok_; }
    // Where each employee 1-4 stands at home.
    const std::vector<rt::Point>& arrPosClerk() const { return arrPosClerk_; }
    // The figures kept in drawing order by their feet.
    const std::vector<rt::DisplayObjectPtr>& arrSetChildIdx() const { return arrSetChildIdx_; }
    // The day opened with the new-customer notice.
    bool openedWithNotice() const { return openedWithNotice_; }
    // The customers on the waiting chairs, in the order they sat down.
    const std::vector<rt::DisplayObjectPtr>& arrCustomerKursiTunggu() const { return arrCustomerKursiTunggu_; }
    // Every customer of the day, in the order they came in.
    const std::vector<rt::DisplayObjectPtr>& arrCustomer() const { return arrCustomer_; }
    // The closing found the salon empty and handed the day to its end.
    bool dayEnded() const { return end_.dayEnded(); }
    // The price of the service ending now, and whether a cut or a colour ("Cut", "Cat") is ordered.
    int tambahUang() const { return tambahUang_; }
    const std::string& cekCutCat() const { return cekCutCat_; }
    // The employee resting now.
    const rt::DisplayObjectPtr& tampClerk() const { return tampClerk_; }
    // Slots 1-4: the station loops (StationLoops.h) that the pause stopped.
    const std::vector<bool>& bolSoundLoop() const { return bolSoundLoop_; }
    // A day's look bags dealt again (a fixture's way to a chosen draw).
    void dealLookBags(std::vector<int> girls, std::vector<int> boys) {
        arrAcakUrutanCust_ = std::move(girls);
        arrAcakUrutanCustCowok_ = std::move(boys);
    }
    // A customer inside who came in by no door: placed as she is (the
    // tutorial's scenes and fixtures).
    void takeInPlaced(const rt::DisplayObjectPtr& customer) {
        arrCustomer_.push_back(customer);
        arrivals_.countInside();
    }

    // --- What the customers touch ----------------------------------------
    // The open choice box, or none (read-only: choiceBox() keeps it).
    const rt::DisplayObjectPtr& oBox = choiceBox_.box();
    // Lays the cashier queue out again: renumbers idxbayar.
    void tataAntrian();

    // --- Cashier and takings (GameStep3Cashier.cpp) ----------------------
    // The day's takings, read-only (takings() keeps them).
    const int& jumUang = takings_.total();
    // A customer done with its services joins the pay queue.
    void tambahAntrian(actors::Customer& customer);
    void onClickKasir();
    // Takes the first queued customer's payment; `tips` is the cashier
    // employee's bonus when it takes it (0 for the owner). False when no
    // payment could start (queue empty, cash animation busy).
    bool cekKasir(int tips = 0, bool byEmployee = false);
    // Called by the cash animation as a segment ends.
    void hilangCustomer(rt::MovieClip* coin);
    void gantiTulisanUang(int amount);
    void simpanOrangSelesai(const actors::Customer& customer);
    // Employee 4 is shown and not tired.
    bool cashierAtWork() const { return employeeAtWork(4); }
    // The cash animation rests (frame 1, or just past a segment).
    bool coinAtRest() const;
    // The desk takes taps.
    bool cashierTakesTaps() const;
    // Per-frame steps: the goal caption, the owner's arrival at the desk.
    void stepGoal();
    void stepCashierArrival();
    // The owner's cashier order is over: she fades out to her next order.
    void leaveCashier();
    // Hooks the desk's taps and the cash animation's segment ends.
    void setUpCashier();

    // --- Serving at the stations (GameStep3Serving.cpp, GameStep3Owner.cpp,
    // GameStep3Requests.cpp) ---------------------------------------------
    // Where the owner rests with no order left: the place the salon's
    // drawing gives her at the start of the day.
    rt::Point ownerRestSpot() const { return ownerRest_; }

    // Touch handlers of a customer (hooked on as it comes in).
    void hookCustomer(const rt::DisplayObjectPtr& customer);
    void onDragCustomer(const rt::DisplayObjectPtr& customer, double stageX, double stageY);
    void onMouseMove();
    void onMouseUp();
    // How long a dropped customer's drawing takes to reach its spot.
    static constexpr double kDropGlideMs = 200;
    static constexpr double kPickGlideMs = 90;
    // A customer drawn in the doorway walks to her chair in this time,
    // growing to full size on the way.
    static constexpr double kDoorGlideMs = 400;
    void onClickCustomer(const rt::DisplayObjectPtr& customer);
    // Tries the stations in turn; true when the customer was placed.
    bool placeCustomer(const rt::DisplayObjectPtr& customer);
    void cekTempat(actors::Customer& customer);
    void tingkatSabar(int place, actors::Customer& customer);
    void urutanCustFade();
    void cekUrutanCust(const rt::DisplayObjectPtr& customer);
    void cekKerja(const rt::DisplayObjectPtr& customer);
    void cekAnimasiBathBlow(const rt::DisplayObjectPtr& customer, int place, const std::string& stem, int worker);
    // The service's end, called by the customer's figure on its end frame.
    void randomBalonBath(rt::MovieClip& customer) override;
    void randomBalonPotong(rt::MovieClip& customer) override;
    void randomBalonCat(rt::MovieClip& customer) override;
    void randomBalonBlow(rt::MovieClip& customer) override;
    void randomBalonCream(rt::MovieClip& customer) override;
    void randomBalonMani(rt::MovieClip& customer) override;
    // The customer is done: it joins the pay queue (tambahAntrian).
    void joinPayQueue(actors::Customer& customer);

    // --- Employees (GameStep3Employees.cpp) ------------------------------
    // Slots 1-4: employee 1 hair wash (stations 1, 2), 2 blow-dry (5, 6),
    // 3 hair spa (7, 8), 4 the cashier.
    // Where the tip's arrow points: this far beside and above an employee's feet.
    static constexpr double kArrowBeside = 26;
    static constexpr double kEmployeeChest = 55;
    std::shared_ptr<rt::MovieClip> clerk(int k) const;
    // Shown and not tired / shown and tired (the staff record says which).
    bool employeeAtWork(int k) const;
    bool employeeTired(int k) const;
    // Due a rest: its queue given up, its balloon shown, it takes taps.
    void employeeGetsTired(int k);
    // Back at work after a rest: no balloon, no taps.
    void employeeRested(int k);
    // A customer placed at an employee's station joins its queue while the
    // employee is at work and not yet due a rest; false when the owner serves.
    bool joinEmployeeQueue(const rt::DisplayObjectPtr& customer, int place);
    // A tappable, unordered customer at an employee's station goes to the
    // employee at work (once: it is no longer tappable).
    bool handOver(actors::Customer& customer);
    void cekClerkBath();
    void cekClerkBlow();
    void cekClerkCream();
    void cekClerkCashier();
    void cekKerjaClerkBath(const rt::DisplayObjectPtr& customer);
    void cekKerjaClerkBlow(const rt::DisplayObjectPtr& customer);
    void cekKerjaClerkCream(const rt::DisplayObjectPtr& customer);
    void addEventtoCustBath();
    void addEventtoCustBlow();
    void addEventtoCustCream();
    void onClickClerk(int k);
    // The rest sign's end of a rest.
    void finishRest();
    void munculTutorClerk(const rt::DisplayObjectPtr& figure);

    // --- Hearts (GameStep3Hearts.cpp) -------------------------------------
    void tambahHati(actors::Customer& customer);
    void kurangHati(actors::Customer& customer);
    // Takes a heart from every other customer still in the salon at once.
    void spreadHeartsNow(const actors::Customer& from);

    // --- The drawing's named parts and the windows over the day ----------
    const DayLayout& layout() const { return layout_; }

    // The day's overall number 1-45.
    int overallDay() const;
    // Whether the opening shows the new-customer notice instead of the
    // start-of-day animation: the first play (never won) of the open day
    // 3, 6, 9 or 12.
    static bool newCustomerNoticeDue(int salon, int day);
    // Pages of the notice of that day: 2 where the day brings two new looks.
    static int newCustomerPages(int salon, int day);

    // --- Arrivals and seating ------------------------------------------
    // The start-of-day animation has finished: the first customer comes in.
    void startDay();
    void tambahCustomer();
    void spliceArrGabungan(int look);
    // Draws a customer at the door inside the door's frame (drawing only).
    void drawInDoorway(rt::DisplayObject& customer);
    // From the doorway to where she stands now, at full size.
    void walkFromDoorway(rt::DisplayObject& customer);
    // The day's look bag that salon-1 customers (and girls) draw from.
    std::vector<int>* lookBag() override { return &arrAcakUrutanCust_; }
    std::vector<int>* boysBag() override { return &arrAcakUrutanCustCowok_; }
    rt::Point seatPoint(int chair) const { return stations_.seatPoint(chair); }
    // Draws the next customer's gap 1-5, while the day runs.
    void scheduleArrival();
    // --- What a customer asks of its day (the day screen interface) ------
    const std::vector<rt::DisplayObjectPtr>* customers() const override { return &arrCustomer_; }
    bool choiceBoxOpen() const override { return oBox != nullptr; }
    void handOverToEmployee(rt::MovieClip& customer) override;
    // Walking out with no heart left (GameStep3Leaving.cpp).
    void customerLeaves(rt::MovieClip& customer) override;

    // --- Layering -------------------------------------------------------
    void sortChildIndex();
    void sortChildKursiTunggu();

    // --- New-customer notice -------------------------------------------
    void continueBoxCustomer();
    void removeBoxNewCustomer();

    // --- Per frame --------------------------------------------------------
    void Update() override;
    // The start-of-day animation has finished: the day is running.
    bool dayRunning() const;

    // The pause button: the day stands still under the pause window.
    void onPause();
    // The tutorial's pause window: no map button.
    void offerNoWayToTheMap();
    // The pause window closed: play goes on.
    void onContinue() override;
    rt::MovieClip* pauseScreen() const override;

    // --- Input and the pause's sounds -----------------------------------
    // Customers take drags and taps only while the day runs unpaused.
    bool customersTakeInput() const;
    // Back to play after the pause window or the employee tip: the state,
    // the effects and the station loops the pause stopped.
    void resumePausedPlay();
    // Forgets the pause's remembered loops and saved effect positions: what
    // an abandoned day left behind must not replay in the next.
    void forgetPausedSounds();

    void dispose() override;
    void describe(rt::FieldSink& sink) const override;

protected:
    // The tutorial's salon: the tag picks its own set-up.
    struct TutorialDay {};
    explicit GameStep3(TutorialDay);
    std::shared_ptr<rt::MovieClip> clip(const std::string& name) const;
    void putOnTop(const rt::DisplayObjectPtr& object);

protected:
    int stage_ = 1;  // salon s being played
    int level_ = 1;  // day d within the salon
    DayLayout layout_;  // read-only above

private:
    const bool tutorial_ = false;
    // The day's own state (the Part's names; read through the accessors above).
    int totalLevelSkr_ = 15;
    std::vector<int> arrAcakUrutanCust_, arrAcakUrutanCustCowok_;
    std::vector<rt::Point> arrPosClerk_;
    std::vector<rt::DisplayObjectPtr> arrSetChildIdx_;
    bool openedWithNotice_ = false;
    std::vector<rt::DisplayObjectPtr> arrCustomerKursiTunggu_;
    std::vector<rt::DisplayObjectPtr> arrCustomer_;
    bool bolAnimHilangCustomer_ = false;  // the owner has just reached the desk
    int tambahUang_ = 30;
    std::string cekCutCat_;
    rt::DisplayObjectPtr tampClerk_;
    rt::DisplayObjectPtr tampungtutor_;  // the employee the tip points at
    std::vector<bool> bolSoundLoop_ = std::vector<bool>(5, false);
    // The inspect fields of each concern, in its own file.
    void describeEmployees(rt::FieldSink& sink) const;
    // A customer walking out from a station or the pay queue, and the count
    // of one gone (GameStep3Leaving.cpp).
    void leaveStation(actors::Customer& customer);
    void leaveQueue(actors::Customer& customer);
    void goneLost(actors::Customer& customer);
    // The set-up shared by the salon day and the tutorial's.
    void setUpScreen();
    void setUpEmployees();
    void layTutorialSalon();
    // The work list's check marks, 1-11: hidden and taking no input.
    void hideCheckMarks();
    // The running salon day from now on (GetInstance, the day screen).
    void becomeInstance();
    void stepEmployee(int k);
    void startEmployeeService(int k, const rt::DisplayObjectPtr& customer);
    void sendEmployeeHome(int k);
    // An employee's service ended: its count, tiredness and way home.
    void employeeServed(int k, actors::Customer& customer);
    void hookEmployeeCustomers(int k);
    void cashierGetsTired();
    // The cash segment of a payment the cashier employee took has played.
    void cashierPaid();
    void closeEmployeeTip();
    std::shared_ptr<rt::TextField> textField(const std::string& name) const;
    void findParts();
    rt::Point ownerRest_;
    void prepareBags();
    void setFonts();
    void layStations();
    void layEmployees();
    void layChairsAndDecor();
    void setTexts();
    void connectPause();
    // The owner's and the employees' idle loops stand still while the day
    // is paused, whatever paused it, so a paused day is one still picture.
    void standFiguresWhilePaused();
    // Where the start-of-day animation and the notice come from.
    void createStartOverlay();
    void createNewCustomerNotice();
    void openDay();
    void runStart();
    void showSalonSign();
    // oClose: the frame on which the closed side of the sign appears.
    static constexpr int kSignClosedFrame = 37;
    void showClock();
    void stepSeating();
    void stepArrivalTimer();
    // Per frame: the delayed click, the owner's fades and move, the service timers.
    void stepAddClick();
    void stepOwner();
    // The check marks of the work list's orders show their numbers.
    void showOrderNumbers();
    void stepServiceTimers();
    // Shared end of every service: bill, balloon, who moves on.
    void endService(actors::Customer& customer, int nextFrame, bool loopSound, bool chosen);
    // After a cut, colour or manicure: a customer left with no heart walks out.
    void leaveWithoutHearts(actors::Customer& customer);
    int nextAfterCream(const actors::Customer& customer) const;
    void startOwnerMove(int place);
    void setOwnerAt(int place);
    bool touchHooked_ = false;
};

}  // namespace day
