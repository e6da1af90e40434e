// Customers dragged onto stations, tapped for the owner's orders, served,
// billed and sent on to their next request.
#include <gtest/gtest.h>

#include <cmath>

#include <set>
#include <string>

#include "ServingFixture.h"
#include "actors/Station.h"
#include "ui/Global.h"
#include "ui/SoundGame.h"
#include "runtime/TextField.h"

namespace {

using customertest::Serving;
using data::DataGame;




// A case of DropRules: the balloon request, the station the customer is dropped on and whether
// that station is occupied beforehand.
struct Drop {
    const char* request;
    int station;
    bool taken;
    const char* place;  // the recorded place afterwards; "" stays on the chair
};

class DropRules : public Serving, public ::testing::WithParamInterface<Drop> {};

// An accepted drop names the place from request and station number, so "Bath" dropped on 2 gives
// "Bath2". A refused one must leave the customer, the chair and the station as they were.
TEST_P(DropRules, AMatchingFreeStationTakesTheCustomerElseItGoesBack) {
    const Drop& d = GetParam();
    open(1, 1);
    // Stations 1 to 4 are equipped in each case, so the cases differ just in request, target and
    // occupancy.
    for (int p : {1, 2, 3, 4}) equip(p);
    // Occupancy is set both ways explicitly, so a case does not depend on what opening and
    // equipping left behind.
    if (d.taken) day_->stations().take(d.station);
    else day_->stations().release(d.station);
    auto& c = seated(d.request);
    // Chair name and position are copied before the drag, because c changes in place: a successful
    // drop overwrites tempatCust, and the old chair number is still needed to check that the chair
    // was freed.
    const std::string chair = c.tempatCust;
    const rt::Point seat = {c.x(), c.y()};
    drag(c, onStation(d.station));
    EXPECT_FALSE(day_->touch().carrying());
    EXPECT_TRUE(c.idle);
    // An empty place starts with the terminating zero character, which selects the refusal branch.
    if (*d.place) {
        EXPECT_EQ(c.tempatCust, d.place);
        EXPECT_TRUE(day_->stations().taken(d.station));
        EXPECT_FALSE(day_->stations().chairTaken(ui::Global::getNumber(chair)));
        EXPECT_FALSE(c.tunggu);
        EXPECT_FALSE(c.draggable);
        EXPECT_NE(balloon(c).currentLabel(), d.request) << "the balloon shows the served label";
    } else {
        EXPECT_EQ(c.tempatCust, chair);
        EXPECT_EQ(c.x(), seat.x);
        EXPECT_EQ(c.y(), seat.y);
        EXPECT_TRUE(c.draggable);
        // Back on its spot at once; only the drawing still travels there.
        const rt::Point shift = c.glideOffset();
        // x and y already equal the seat, so an offset above one unit in total shows that the
        // drawing is still on its way.
        EXPECT_GT(std::abs(shift.x) + std::abs(shift.y), 1.0);
        // A refusal must not alter occupancy: the free stations stay free and the one taken
        // beforehand stays taken.
        EXPECT_EQ(day_->stations().taken(d.station), d.taken);
    }
}

// The refusals cover two reasons: request and station do not match (Cut on 1, Bath on 3), or they
// match but the station is occupied (Bath on 1).
INSTANTIATE_TEST_SUITE_P(Stations, DropRules,
                         ::testing::Values(Drop{"Bath", 1, false, "Bath1"}, Drop{"Bath", 2, false, "Bath2"},
                                           Drop{"Cut", 3, false, "Cut3"}, Drop{"Cut", 1, false, ""},
                                           Drop{"Bath", 3, false, ""}, Drop{"Bath", 1, true, ""}));

TEST_F(Serving, ASecondPressWhileDraggingIsIgnored) {
    open(1, 1);
    auto& a = seated("Bath");
    auto& b = seated("Bath");
    day_->onDragCustomer(ptr(a), 100, 100);
    day_->onDragCustomer(ptr(b), 200, 200);
    // The drag belongs to the first customer until the mouse goes up; the second call must neither
    // replace it nor start another.
    EXPECT_EQ(day_->touch().touched().get(), &a);
    day_->onMouseUp();
}

TEST_F(Serving, ATapGivesOneOrderAndASixthIsIgnored) {
    open(1, 1);
    for (int p = 1; p <= 6; ++p) equip(p);
    auto& c = placed("Bath", 1);
    stage_->queuePointer(Action::Down, 0, 0);  // any pointer state
    day_->onClickCustomer(ptr(c));
    EXPECT_EQ(day_->workList().stations(), std::vector<int>{1});
    EXPECT_TRUE(part("oCheck1").visible());
    EXPECT_TRUE(c.bolClicked);
    EXPECT_FALSE(c.tappable);
    // Four more fill the list; the sixth stays tappable with no mark.
    for (int p = 2; p <= 5; ++p) day_->workList().add(p, ptr(c));
    // The list already holds stations 1 to 5, the last four entered directly for customer c, so
    // this tap finds it full and must leave the customer tappable for a later try.
    auto& sixth = placed("Blow", 6);
    day_->onClickCustomer(ptr(sixth));
    EXPECT_EQ(day_->workList().size(), 5);
    EXPECT_FALSE(part("oCheck6").visible());
    EXPECT_TRUE(sixth.tappable);
}

TEST_F(Serving, AnOwnersWashAtALevelOneStation) {
    ui::SoundGame::setAssetDir(std::string(SALON_ASSET_DIR) + "/sounds");
    open(1, 1);
    equip(1, 1);
    auto& c = placed("Bath", 1);
    // The bill is read before the tap, since the end of the wash adds to it and the check below
    // compares the difference.
    const int bill = c.jumKasir;
    day_->onClickCustomer(ptr(c));
    // The owner's move takes ten frames, then the wash starts.
    int on = 0, done = 0, guard = 0;
    while (c.currentLabel() != "keramas on" && guard++ < 20) ticks(1);
    // The loop above gives up after 20 ticks; stopping here keeps the counting loops below from
    // running on a wash that never began.
    ASSERT_EQ(c.currentLabel(), "keramas on");
    EXPECT_TRUE(ui::SoundGame::SFX.soundIsPlaying("SOUNDBATH1"));
    while (c.currentLabel() == "keramas on") {
        EXPECT_FALSE(c.idle);
        ++on;
        ticks(1);
    }
    while (c.currentLabel() == "keramas done") {
        EXPECT_FALSE(c.idle);
        EXPECT_LE(c.currentFrame(), 77);
        ++done;
        ticks(1);
    }
    EXPECT_EQ(on, 70);
    // Frames 69 to 76 are seen after a tick; 77 ends it within its tick.
    EXPECT_EQ(done, 8);
    EXPECT_EQ(c.currentLabel(), "idle");
    EXPECT_TRUE(c.idle);
    EXPECT_TRUE(c.subscribed());
    EXPECT_TRUE(balloon(c).visible());
    EXPECT_EQ(balloon(c).currentLabel(), "Cut");
    EXPECT_TRUE(c.draggable);
    // The wash adds a fixed 20 plus the station's plusMoney, cut to whole money by the int
    // conversion.
    EXPECT_EQ(c.jumKasir, bill + 20 + int(station(1).plusMoney));
    EXPECT_FALSE(ui::SoundGame::SFX.soundIsPlaying("SOUNDBATH1"));
    // The owner fades out and in and the work list empties.
    ticks(12);
    EXPECT_TRUE(day_->workList().empty());
    EXPECT_FALSE(part("oCheck1").visible());
    EXPECT_FALSE(c.bolClicked);
    EXPECT_DOUBLE_EQ(day_->oChar()->alpha(), 1);
}

TEST_F(Serving, TheOwnerNeverStartsAnOrderTwice) {
    open(1, 1);
    equip(1, 1);
    auto& c = placed("Bath", 1);
    day_->onClickCustomer(ptr(c));
    ticks(20);
    // The order must really be running first, or the unchanged counter below would prove nothing.
    ASSERT_TRUE(day_->services().slot(0).running);
    const int count = day_->services().slot(0).counter;
    // Calls the owner's next-order step again while the order is still being served. No tick
    // passes between the two readings, so a changed counter could come from this call alone.
    day_->urutanCustFade();
    EXPECT_EQ(day_->services().slot(0).counter, count);
}

struct Patience {
    int level, look, frames;
};

class PatienceAtStation : public Serving, public ::testing::WithParamInterface<Patience> {};

TEST_P(PatienceAtStation, IsTheLooksFramesWithTheStationsBonusInWholeFrames) {
    const Patience& p = GetParam();
    open(1, 1);
    equip(1, p.level);
    auto& c = seated("Bath");
    c.frameNow = p.look;
    // Any value other than 0 would do; it makes the reset by tingkatSabar visible.
    c.counterIdle = 55;
    day_->tingkatSabar(1, c);
    EXPECT_EQ(c.counterIdle, 0);
    EXPECT_EQ(c.durasiHati, p.frames);
}

// For look 1 the level 2 station adds a tenth, 800 becoming 880 frames. Look 4 at the same level
// gets 440, half as long.
INSTANTIATE_TEST_SUITE_P(Levels, PatienceAtStation,
                         ::testing::Values(Patience{1, 1, 800}, Patience{2, 1, 880}, Patience{2, 4, 440}));

// The stations in shown are equipped and the others hidden; next must equal the set of frames
// drawn, so a frame too many fails as well as one that never came.
struct Request {
    int salon;
    bool boy;
    const char* service;  // which end is called
    std::vector<int> shown;
    std::set<int> next;  // balloon frames seen
};

class NextRequest : public Serving, public ::testing::WithParamInterface<Request> {};

// Repeats a random draw on fresh customers and collects the results. Of the 60 customers, those
// whose isCowok differs from the case are skipped, so fewer draws than 60 may count.
TEST_P(NextRequest, IsDrawnAmongTheStationsTheSalonShows) {
    const Request& r = GetParam();
    open(r.salon, 1);
    for (int p = 1; p <= 10; ++p) {
        // The lookup comes first because a salon need not have all ten stations on its drawing.
        if (day_->getChildByName("oStation" + num(p))) station(p).setVisible(false);
    }
    for (int p : r.shown) equip(p);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        day_->tambahCustomer();
        auto& c = customer(day_->arrCustomer().size() - 1);
        if (c.isCowok() != r.boy) continue;
        // The place is written by hand, so the service end can be called without a drag or a
        // service before it.
        c.tempatCust = "Cut3";
        const std::string s = r.service;
        // s is a std::string, so these comparisons are by text; comparing the const char pointers
        // would compare addresses.
        if (s == "cut") day_->randomBalonPotong(c);
        else if (s == "colour") day_->randomBalonCat(c);
        else if (s == "blow") day_->randomBalonBlow(c);
        else if (s == "spa") day_->randomBalonCream(c);
        else if (s == "wash") day_->randomBalonBath(c);
        else day_->randomBalonMani(c);
        seen.insert(balloon(c).currentFrame());
        // Frame 6 is the request to pay. With idxbayar 2 the balloon must be hidden, with 3 it
        // must show.
        if (balloon(c).currentFrame() == 6) {
            // In line at the desk without it; beyond the line with it.
            EXPECT_EQ(balloon(c).visible(), c.idxbayar >= 3);
            EXPECT_TRUE(c.bayar);
        }
    }
    EXPECT_EQ(seen, r.next);
}

// In salon 3, hiding station 9 after a cut takes frame 4 from {3, 4, 5} when boy is false, but
// frame 5 from {3, 5} when boy is true. The same station thus opens different requests to the two
// kinds of customer.
INSTANTIATE_TEST_SUITE_P(
    Services, NextRequest,
    ::testing::Values(Request{1, false, "wash", {1, 3}, {2}}, Request{1, false, "cut", {1, 3, 5}, {3, 6}},
                      Request{1, false, "blow", {1, 3, 5}, {6}}, Request{1, false, "colour", {1, 3, 5}, {8}},
                      Request{3, false, "cut", {1, 3, 5, 7, 9}, {3, 4, 5}},
                      Request{3, true, "cut", {1, 3, 5, 7, 9}, {3, 5}}, Request{3, false, "cut", {1, 3, 5, 7}, {3, 5}},
                      Request{3, true, "cut", {1, 3, 5, 7}, {3}}, Request{3, false, "blow", {1, 3, 5, 7, 9}, {4, 5, 6}},
                      Request{3, true, "blow", {1, 3, 5, 7, 9}, {5, 6}}, Request{3, false, "spa", {1, 3, 5, 7, 9}, {4, 6}},
                      Request{3, true, "spa", {1, 3, 5, 7, 9}, {6}}, Request{3, false, "manicure", {1, 3, 5, 7, 9}, {6}}));

TEST_F(Serving, JoiningThePayQueueFreesTheStationOnce) {
    open(1, 1);
    equip(1);
    auto& c = placed("Bath", 1);
    customertest::setRequest(c, actors::Request::Pay);
    day_->randomBalonMani(c);
    EXPECT_FALSE(day_->stations().taken(1));
    // The size is asserted before line()[0] is read; a size of exactly one also shows that the
    // customer did not join twice.
    ASSERT_EQ(day_->payQueue().line().size(), 1u);
    EXPECT_EQ(day_->payQueue().line()[0].get(), &c);
}

TEST_F(Serving, TheEndOfAWashStopsOnlyItsOwnStationsLoop) {
    ui::SoundGame::setAssetDir(std::string(SALON_ASSET_DIR) + "/sounds");
    open(1, 1);
    equip(1);
    equip(2);
    auto& c = placed("Bath", 2);
    // Both loops are started by hand with no service running, so a loop that has stopped
    // afterwards was stopped by randomBalonBath.
    ui::SoundGame::playSFXLoop("SOUNDBATH1", DataGame::KERAMAS, 1);
    ui::SoundGame::playSFXLoop("SOUNDBATH2", DataGame::KERAMAS, 1);
    // Wherever its figure stands, the customer belongs to station 2.
    c.setPosition(onStation(1).x, onStation(1).y);
    day_->randomBalonBath(c);
    EXPECT_TRUE(ui::SoundGame::SFX.soundIsPlaying("SOUNDBATH1"));
    EXPECT_FALSE(ui::SoundGame::SFX.soundIsPlaying("SOUNDBATH2"));
}

TEST_F(Serving, MovingOnToTheNextStationFreesTheLastOne) {
    open(1, 1);
    equip(1);
    equip(3);
    auto& c = placed("Bath", 1);
    day_->randomBalonBath(c);
    // The next drag relies on this: a customer who cannot be dragged would stay at station 1.
    ASSERT_TRUE(c.draggable);
    drag(c, onStation(3));
    EXPECT_EQ(c.tempatCust, "Cut3");
    EXPECT_FALSE(day_->stations().taken(1));
    EXPECT_TRUE(day_->stations().taken(3));
}

TEST_F(Serving, ACutCustomerWithNoHeartLeftWalksOutUnpaid) {
    open(1, 1);
    equip(3);
    auto& c = placed("Cut", 3);
    c.hatiNow = 0;
    // The count is taken before the call. It is unsigned, so the inside - 1 below needs at least
    // one customer inside.
    const size_t inside = size_t(day_->arrivals().inside());
    day_->randomBalonPotong(c);
    EXPECT_EQ(c.parent(), nullptr);
    EXPECT_FALSE(day_->stations().taken(3));
    EXPECT_EQ(DataGame::lost, 1);
    EXPECT_EQ(size_t(day_->arrivals().inside()), inside - 1);
    EXPECT_TRUE(day_->payQueue().line().empty());
}

TEST_F(Serving, BetweenTwoOrdersTheOwnerIsGoneForOneFrameOfTen) {
    open(1, 1);
    equip(1);
    equip(2);
    auto& a = placed("Bath", 1);
    auto& b = placed("Bath", 2);
    // The orders are entered directly instead of by taps, so the fade can be started at a known
    // frame, as if the order of a had just ended.
    day_->workList().add(1, ptr(a));
    day_->workList().add(2, ptr(b));
    day_->owner().startFadeOut(ptr(a));
    // Opacity moves by 0.2 a tick: five steps down to 0, then five up to 1, so just the fifth of
    // the ten frames shows no owner.
    const std::vector<double> expected = {0.8, 0.6, 0.4, 0.2, 0, 0.2, 0.4, 0.6, 0.8, 1};
    for (size_t f = 0; f < expected.size(); ++f) {
        ticks(1);
        EXPECT_NEAR(day_->oChar()->alpha(), expected[f], 0.01) << "frame " << f + 1;
    }
    // The order of b stays listed while it is served; the order of a has left the list.
    EXPECT_EQ(day_->workList().stations(), std::vector<int>{2});
    EXPECT_TRUE(day_->services().slot(0).running) << "the next order starts as she is back";
    EXPECT_EQ(day_->services().slot(0).customer.get(), &b);
}

TEST_F(Serving, AColourIsFollowedByACutAtTheSameStation) {
    open(1, 1);
    equip(3);
    auto& c = placed("Cut", 3);
    // "Cut2" leads to the colour service and "Cut1" to the cut, which cekCutCat reports as "Cat"
    // and "Cut".
    customertest::setRequest(c, actors::requestNamed("Cut2"));
    day_->onClickCustomer(ptr(c));
    chooseFirstStyle();
    int guard = 0;
    ASSERT_EQ(c.currentLabel(), "cat on");
    EXPECT_EQ(day_->cekCutCat(), "Cat");
    while (balloon(c).currentFrame() != 8 && guard++ < 200) ticks(1);
    // Frame 8 carries the label "Cut1". The assertion also catches the loop above giving up after
    // 200 ticks.
    ASSERT_EQ(balloon(c).currentLabel(), "Cut1");
    EXPECT_EQ(c.tempatCust, "Cut3");
    // The follow-up is served at the same station, so the customer must not be dragged away.
    EXPECT_FALSE(c.draggable);
    // The owner's fade out and in lasts ten ticks, and the next tap has to wait for it.
    ticks(10);
    ASSERT_TRUE(c.tappable) << "tappable once the owner is back";
    day_->onClickCustomer(ptr(c));
    chooseFirstStyle();
    EXPECT_EQ(c.currentLabel(), "potong on");
    EXPECT_EQ(day_->cekCutCat(), "Cut");
}

struct Segment {
    int salon, day;
    const char* figure;
    const char* label;  // the service's first label
    int start, end;
};

class ServiceFrames : public Serving, public ::testing::WithParamInterface<Segment> {};

TEST_P(ServiceFrames, StopThePatienceClockAndReportTheEnd) {
    const Segment& g = GetParam();
    open(g.salon, g.day);
    // The figure is created from the library and put on the day directly, without chair or
    // station, so what is tested is the actions on its frames.
    auto c = rt::Library::create<actors::Customer>(g.figure);
    day_->addChild(c);
    EXPECT_EQ(c->timeline().frameOfLabel(g.label), g.start);
    c->gotoAndStop(g.start);
    EXPECT_FALSE(c->idle);
    customertest::setRequest(*c, actors::Request::Pay);
    const int bill = c->jumKasir;
    // Jumps straight to the end frame, so the stretch between is not played; the end action alone
    // must bill, set idle and return the figure to "idle".
    c->gotoAndStop(g.end);
    EXPECT_TRUE(c->idle);
    EXPECT_EQ(c->jumKasir, bill + day_->tambahUang()) << "the day's service end ran";
    EXPECT_EQ(c->currentLabel(), "idle");
    EXPECT_TRUE(c->subscribed());
}

// A label has no fixed place across figures: "creambath on" starts at 486 on LEVEL2CUSTOMERCOWOK
// but at 360 on LEVEL3CUSTOMERCOWOK, where 486 is "creambath on2".
INSTANTIATE_TEST_SUITE_P(
    Figures, ServiceFrames,
    ::testing::Values(Segment{1, 1, "LEVEL1CUSTOMER", "keramas on", 24, 77},
                      Segment{1, 1, "LEVEL1CUSTOMER", "potong on", 126, 179},
                      Segment{1, 1, "LEVEL1CUSTOMER", "cat on", 192, 245},
                      Segment{1, 1, "LEVEL1CUSTOMER", "dryer on", 258, 311},
                      Segment{2, 6, "LEVEL2CUSTOMER", "creambath on2", 360, 428},
                      Segment{2, 6, "LEVEL2CUSTOMERCOWOK", "creambath on", 486, 554},
                      Segment{3, 1, "LEVEL3CUSTOMERCOWOK", "creambath on2", 486, 554},
                      Segment{3, 1, "LEVEL3CUSTOMERCOWOK", "creambath on", 360, 428},
                      Segment{3, 1, "LEVEL3CUSTOMER", "creambath on2", 544, 612},
                      Segment{3, 1, "LEVEL3CUSTOMER", "manicure on", 486, 531}));

}  // namespace
