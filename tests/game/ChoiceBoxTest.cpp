// The style choice boxes: faces dealt, the arrows' steps, the pick's hearts,
// the close and the service it starts, and the heart-spreading looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ServingFixture.h"
#include "actors/StyleBox.h"
#include "ui/ClickRouting.h"

namespace {

using customertest::Serving;
using data::DataGame;

// Stages one choice box from opening to close. atStation puts a customer with a chosen request at
// a station, cekKerja then opens the box, showFace steps the arrows to a wanted mood, tapChoose
// confirms it through the click routing, and untilClosed runs the reaction out. The tests read the
// drawn clips as well as the rules' fields, so a box that decides one thing and draws another
// fails. Wherever hair is set, it is set before cekKerja, because the box takes the present style
// from the customer.
class ChoiceBox : public Serving {
protected:
    // A customer of the figure standing at station p with the served balloon.
    actors::Customer& atStation(const std::string& figure, int p, const std::string& label) {
        if (day_->arrCustomer().empty()) openUntilStarted();
        // The last newcomer is seated first, and no other comes in.
        for (int t = 0; t < 40 && day_->arrivals().seatingPending(); ++t) ticks(1);
        // Dropping the pending arrival keeps the number of customers fixed, so index and head
        // counts taken by a test stay valid while it ticks.
        day_->arrivals().dropArrival();
        equip(p);
        auto c = rt::Library::create<actors::Customer>(figure);
        // The index is the list size before takeInPlaced, which makes it this customer's own
        // position once added.
        c->indexCust = int(day_->arrCustomer().size());
        c->name = "cust" + num(c->indexCust);
        day_->takeInPlaced(c);
        day_->addChild(c);
        c->tunggu = false;
        // The place is recorded as a word plus the station number, in the form "Cut3". A customer
        // whose last heart goes is let out by this record, so it must name the same station that
        // is taken below.
        c->tempatCust = GameStepWord(p) + num(p);
        day_->stations().take(p);
        day_->cekTempat(*c);
        customertest::setRequest(*c, actors::requestNamed(label));
        c->showRequest(true);
        return *c;
    }
    static std::string GameStepWord(int p) { return day::StationsBoard::requestLabel(p); }
    // Dresses her in the style a hair label names ("style35": cut 3, colour 5).
    void hair(actors::Customer& c, const std::string& label) {
        // The cut is a single digit at position 5 and the rest is the colour, so "style84" gives
        // cut 8 and colour 4. A cut of two digits would be split wrongly.
        c.wearStyle({label[5] - '0', std::stoi(label.substr(6))});
        ASSERT_EQ(dynamic_cast<rt::MovieClip&>(*c.getChildByName("oHairA")).currentLabel(), label);
    }
    actors::StyleBox& box() { return dynamic_cast<actors::StyleBox&>(*day_->oBox); }
    std::string boxHair() { return day_->boxes().boxPart("oHairA")->currentLabel(); }
    // The box's head holds one nested head per look, named by frameNow, and the frame of that
    // nested head is the mood. In these tests 3 is the happy face, 1 the plain one and 4 the
    // unhappy one.
    int face() {
        auto& c = dynamic_cast<actors::Customer&>(*day_->choiceBox().customer());
        return dynamic_cast<rt::MovieClip&>(*day_->boxes().boxPart("oHead")->getChildByName("oHead" + num(c.frameNow)))
            .currentFrame();
    }
    // Taps the right arrow until the face shows the mood.
    void showFace(int mood, bool manicure = false) {
        // The face alone is not enough to stop on: the pick panel is hidden until the first arrow
        // step, and the present style also has face 1. Ten steps cover a full round, since the
        // largest box has eight styles and so seven to step through.
        for (int i = 0; i < 10 && !(day_->boxes().boxPart("oPilihBox")->visible() && face() == mood); ++i)
            manicure ? day_->boxes().onClickRightBox() : day_->boxes().onClickRight();
        // A failed assertion here leaves only this helper, so the calling test still runs on.
        ASSERT_EQ(face(), mood);
    }
    // The routed choose button of the open box.
    void tapChoose(const std::string& button) {
        auto& b = dynamic_cast<rt::MovieClip&>(*day_->boxes().boxPart("oPilihBox")->getChildByName(button));
        // Going through the router rather than calling the pick directly also checks that the
        // button's name leads to a handler.
        ASSERT_TRUE(ui::ClickRouting::route(button, b));
        EXPECT_FALSE(b.mouseEnabled()) << "the button takes no second tap";
    }
    void untilClosed() {
        // The bound of 80 ticks turns a reaction that never closes its box into a failure instead
        // of an endless loop.
        for (int t = 0; t < 80 && day_->oBox; ++t) ticks(1);
        ASSERT_FALSE(day_->oBox);
    }
};

struct ColourCase {
    const char* hair;  // the customer's own
    int present;
};

class SalonOneColours : public ChoiceBox, public ::testing::WithParamInterface<ColourCase> {};

// A "Cut2" request opens the colour box in salon 1. Four colours less the one worn leave three, so
// three steps to the right must show each other colour once, with one face of each mood.
TEST_P(SalonOneColours, OfferTheOtherThreeOneHappyOnePlainOneUnhappy) {
    open(1, 1);
    auto& c = atStation("LEVEL1CUSTOMER", 3, "Cut2");
    hair(c, GetParam().hair);
    day_->cekKerja(ptr(c));
    ASSERT_TRUE(day_->oBox);
    EXPECT_EQ(day_->cekCutCat(), "Cat");
    EXPECT_EQ(day_->choiceBox().colours(), 4);
    EXPECT_EQ(day_->choiceBox().presentColour(), GetParam().present);
    EXPECT_FALSE(c.idle);
    EXPECT_FALSE(day_->boxes().boxPart("oPilihBox")->visible());
    EXPECT_EQ(day_->boxes().boxPart("oPick")->currentFrame(), 1);
    EXPECT_EQ(day_->boxes().boxPart("oIcon")->currentLabel(), "colour") << "the header shows a colour";
    // A whole round of the right arrow.
    std::multiset<int> faces;
    std::set<int> shown;
    for (int i = 0; i < 3; ++i) {
        day_->boxes().onClickRight();
        // The colour is read from the last character, which holds because this box has only four
        // colours.
        const int colour = boxHair().back() - '0';
        // Six characters cover "style" and the cut digit: for "style53" the label must keep
        // "style5" while the last digit changes.
        EXPECT_EQ(boxHair().substr(0, 6), std::string(GetParam().hair).substr(0, 6)) << "the cut stays";
        EXPECT_EQ(day_->boxes().boxPart("oPick")->currentLabel(), "style" + num(colour));
        shown.insert(colour);
        faces.insert(face());
    }
    EXPECT_TRUE(day_->boxes().boxPart("oPilihBox")->visible());
    EXPECT_EQ(day_->boxes().boxPart("oPilihBox")->currentFrame(), 1);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown.count(GetParam().present));
    // The moods are compared without order, since which colour gets which face is up to the deal.
    EXPECT_EQ(faces, (std::multiset<int>{1, 3, 4}));
    EXPECT_EQ(day_->choiceBox().colourFaces()[size_t(GetParam().present)], 1);
}

INSTANTIATE_TEST_SUITE_P(Hair, SalonOneColours,
                         ::testing::Values(ColourCase{"style21", 1}, ColourCase{"style53", 3},
                                           ColourCase{"style84", 4}));

// One row per figure: the box class it opens, how many cuts and colours that box offers, the frame
// of the pick row for cuts, and the faces dealt to the cuts other than the present one. cutFaces
// therefore has cuts - 1 entries.
struct Kind {
    int salon, day;
    const char* figure;
    const char* box;
    int cuts, colours, cutRow;
    std::multiset<int> cutFaces;
};

class BoxKinds : public ChoiceBox, public ::testing::WithParamInterface<Kind> {};

TEST_P(BoxKinds, FollowTheCustomersFigure) {
    const Kind& k = GetParam();
    open(k.salon, k.day);
    auto& c = atStation(k.figure, 3, "Cut1");
    hair(c, "style21");
    day_->cekKerja(ptr(c));
    ASSERT_TRUE(day_->oBox);
    EXPECT_EQ(box().className(), k.box);
    EXPECT_EQ(day_->choiceBox().cuts(), k.cuts);
    EXPECT_EQ(day_->choiceBox().colours(), k.colours);
    EXPECT_EQ(day_->boxes().boxPart("oPick")->currentFrame(), k.cutRow);
    EXPECT_EQ(day_->boxes().boxPart("oIcon")->currentLabel(), "cut");
    EXPECT_EQ(day_->boxes().boxPart("oHead")->currentFrame(), c.frameNow);
    EXPECT_EQ(day_->boxes().boxPart("oKuping")->currentFrame(), c.frameNow);
    // Faces are indexed by cut number from 1, so the list has one slot more than there are cuts
    // and slot 0 belongs to no cut.
    ASSERT_EQ(day_->choiceBox().cutFaces().size(), size_t(k.cuts + 1));
    EXPECT_EQ(day_->choiceBox().cutFaces()[2], 1) << "the present cut";
    std::multiset<int> dealt(day_->choiceBox().cutFaces().begin() + 1, day_->choiceBox().cutFaces().end());
    // Erasing through find removes a single 1, the present cut's. Erasing by value would drop
    // every plain face too. With eight cuts, eight faces come in and seven remain to compare.
    dealt.erase(dealt.find(1));
    EXPECT_EQ(dealt, k.cutFaces);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, BoxKinds,
    ::testing::Values(Kind{1, 1, "LEVEL1CUSTOMER", "BOXRAMBUT", 8, 4, 6, {3, 1, 1, 1, 4, 4, 4}},
                      Kind{2, 6, "LEVEL2CUSTOMER", "BOXRAMBUT2CEW", 7, 5, 7, {3, 1, 1, 4, 4, 4}},
                      Kind{2, 6, "LEVEL2CUSTOMERCOWOK", "BOXRAMBUT2COW", 5, 5, 7, {3, 1, 1, 4}},
                      Kind{3, 1, "LEVEL3CUSTOMER", "BOXRAMBUT3CEW", 6, 6, 8, {3, 1, 1, 4, 4}},
                      Kind{3, 1, "LEVEL3CUSTOMERCOWOK", "BOXRAMBUT3COW", 6, 6, 8, {3, 1, 1, 4, 4}}));

// A position of the arrows: the style shown, the present style, the number of styles, and where
// each arrow must lead. When shown equals present, the box has just opened.
struct Step {
    int shown, present, count, right, left;
};

class ArrowSteps : public ::testing::TestWithParam<Step> {};

// Traced for shown 1, present 2 of 4: right would reach 2, which is worn, so it goes on to 3; left
// falls below 1 and wraps to 4.
TEST_P(ArrowSteps, SkipThePresentStyleAndWrap) {
    const Step& s = GetParam();
    EXPECT_EQ(day::ChoiceBox::styleRight(s.shown, s.present, s.count), s.right);
    EXPECT_EQ(day::ChoiceBox::styleLeft(s.shown, s.present, s.count), s.left);
}

INSTANTIATE_TEST_SUITE_P(Table, ArrowSteps,
                         ::testing::Values(Step{8, 8, 8, 1, 7},  // from the start with c = N
                                           Step{1, 1, 4, 2, 4},  // from the start with c = 1
                                           Step{4, 1, 4, 2, 3},  // wrap past the present first style
                                           Step{2, 3, 4, 4, 1},  // right skips the present style
                                           Step{3, 4, 4, 1, 2},  // ... and wraps over it
                                           Step{4, 3, 4, 1, 2},  // left skips it
                                           Step{2, 1, 4, 3, 4},  // ... and wraps over it
                                           Step{1, 4, 4, 2, 3},  // left wrap onto N - 1
                                           Step{1, 2, 4, 3, 4},  // right skip from 1, left wrap onto N
                                           Step{5, 2, 6, 6, 4}));

TEST(ArrowRound, VisitsEveryStyleButThePresentOne) {
    // Counts 4 to 8 span every number of cuts and colours in the box table above, each with every
    // possible present style.
    for (int count = 4; count <= 8; ++count) {
        for (int present = 1; present <= count; ++present) {
            std::set<int> right, left;
            // The assignment inside insert both moves on and records the stop. Starting at the
            // present style, count - 1 steps that give count - 1 different values prove that
            // nothing repeats within a round.
            for (int n = present, i = 0; i < count - 1; ++i) right.insert(n = day::ChoiceBox::styleRight(n, present, count));
            for (int n = present, i = 0; i < count - 1; ++i) left.insert(n = day::ChoiceBox::styleLeft(n, present, count));
            EXPECT_EQ(right.size(), size_t(count - 1)) << count << " " << present;
            EXPECT_EQ(left, right);
            EXPECT_FALSE(right.count(present));
        }
    }
}

// With cut 8 of 8 worn, both wraps meet the present style: right from 8 goes to 1, and left from 1
// would land on 8, so it passes on to 7. The colour digit 2 is carried along unchanged.
TEST_F(ChoiceBox, TheLastCutPresentGoesRightToOneAndLeftToTheOneBefore) {
    open(1, 1);
    auto& c = atStation("LEVEL1CUSTOMER", 3, "Cut1");
    hair(c, "style82");
    day_->cekKerja(ptr(c));
    ASSERT_TRUE(day_->oBox);
    EXPECT_EQ(day_->boxes().boxPart("oPick")->currentFrame(), 6) << "the unmarked cut row";
    EXPECT_EQ(day_->choiceBox().presentCut(), 8);
    EXPECT_EQ(day_->choiceBox().cutSuffix(), "2");
    day_->boxes().onClickRight();
    EXPECT_EQ(boxHair(), "style12");
    // Cuts are labelled "styles" plus the number in the pick row, while colours use "style" plus
    // the number.
    EXPECT_EQ(day_->boxes().boxPart("oPick")->currentLabel(), "styles1");
    // The pick panel has one frame per kind of box: 1 for colours, 2 for cuts and 3 for the
    // manicure.
    EXPECT_EQ(day_->boxes().boxPart("oPilihBox")->currentFrame(), 2);
    day_->boxes().onClickLeft();
    EXPECT_EQ(boxHair(), "style72") << "back past the start, which is the present cut";
}

TEST_F(ChoiceBox, AHappyPickAtFiveHeartsStaysAtFiveAndClosesOnceOnFrame22) {
    open(1, 1);
    auto& c = atStation("LEVEL1CUSTOMER", 3, "Cut1");
    c.hatiNow = 5;
    // A part-run clock is set so that the reset to 0 after the pick can be seen; at five hearts
    // the heart count itself cannot show that the pick was rewarded.
    c.counterIdle = 30;
    day_->cekKerja(ptr(c));
    ticks(8);
    EXPECT_EQ(box().currentFrame(), actors::StyleBox::kOpenFrame) << "waits for the player";
    // Once open, the box has stopped listening for updates, so time alone cannot move it on to a
    // reaction.
    EXPECT_FALSE(box().subscribed());
    showFace(3);
    const std::string picked = boxHair();
    int closes = 0;
    // The original callback is kept and still called by the wrapper, so the closes are counted
    // without losing the real closing work.
    auto close = box().close;
    box().close = [&] {
        ++closes;
        EXPECT_EQ(box().currentFrame(), actors::StyleBox::kSuksesEnd);
        close();
    };
    // This reference keeps the box alive after the day lets go of it, so that a late frame can be
    // played on it further down.
    auto kept = day_->oBox;
    tapChoose("oChooseCut");
    EXPECT_EQ(box().currentLabel(), "sukses");
    EXPECT_EQ(c.hatiNow, 5);
    EXPECT_EQ(c.counterIdle, 0);
    EXPECT_FALSE(day_->boxes().boxPart("oLeft")->mouseEnabled());
    day_->boxes().pilihModelRambut();  // a second pick changes nothing
    EXPECT_EQ(c.hatiNow, 5);
    untilClosed();
    EXPECT_EQ(closes, 1);
    // The customer wears the picked cut and is being cut at its station.
    EXPECT_EQ(dynamic_cast<rt::MovieClip&>(*c.getChildByName("oHairA")).currentLabel(), picked);
    EXPECT_EQ(c.currentLabel(), "potong on");
    EXPECT_FALSE(c.idle);
    EXPECT_TRUE(day_->services().slot(0).running);
    EXPECT_EQ(day_->services().slot(0).frames, 70);
    EXPECT_EQ(day_->services().slot(0).endLabel, "potong done");
    // The pool is expected with five faces, although eight cuts need seven besides the present
    // one, so the extra faces of a deal must not pile up from box to box.
    EXPECT_EQ(day_->choiceBox().cutPool(), (std::vector<int>{3, 1, 1, 4, 4}));
    EXPECT_EQ(day_->choiceBox().cutFaces(), std::vector<int>{1});
    // Another reaction's end, or another close call, does nothing more.
    const int running = day_->services().slot(0).counter;
    // The end frame of a different reaction is forced on the closed box, and the close is called
    // again. An unchanged service counter shows that neither started the cut anew.
    dynamic_cast<actors::StyleBox&>(*kept).gotoAndStop(actors::StyleBox::kBiasaEnd);
    day_->boxes().removeBoxPilih();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(day_->services().slot(0).counter, running);
}

TEST_F(ChoiceBox, AFailedManicureAtOneHeartLeavesUnpaidAfterTheManicure) {
    open(3, 1);
    auto& c = atStation("LEVEL3CUSTOMER", 9, "Mani1");
    c.hatiNow = 1;
    // The field was written directly, so the heart row is redrawn by hand to match it.
    c.drawHearts();
    const size_t inside = size_t(day_->arrivals().inside());
    day_->cekKerja(ptr(c));
    ASSERT_EQ(box().className(), "BOXMANICURE");
    // Six nail designs plus the unused slot 0. The bare hand is no design of its own, so the first
    // step left goes to the last one, 6.
    EXPECT_EQ(day_->choiceBox().nailFaces().size(), 7u);
    day_->boxes().onClickLeftBox();
    EXPECT_EQ(day_->boxes().boxPart("oTangan1")->currentLabel(), "style6") << "left from the bare hand";
    EXPECT_EQ(day_->boxes().boxPart("oPilihBox")->currentFrame(), 3);
    showFace(4, true);
    tapChoose("oPaint");
    EXPECT_EQ(box().currentLabel(), "gagal");
    EXPECT_EQ(c.hatiNow, 0);
    untilClosed();
    // No hearts are left, yet the service still starts: the customer goes only when the manicure
    // has ended, without joining the pay queue.
    EXPECT_EQ(c.currentLabel(), "manicure on");
    EXPECT_EQ(day_->services().slot(0).endLabel, "manicure done");
    auto self = ptr(c);
    for (int t = 0; t < 200 && c.parent(); ++t) ticks(1);
    EXPECT_EQ(c.parent(), nullptr) << "walks out after the manicure";
    EXPECT_TRUE(c.hasLeft());
    EXPECT_EQ(DataGame::lost, 1);
    EXPECT_TRUE(day_->payQueue().line().empty());
    EXPECT_EQ(c.jumKasir, day_->tambahUang()) << "billed, never paid";
    EXPECT_EQ(size_t(day_->arrivals().inside()), inside - 1);
    EXPECT_FALSE(day_->stations().taken(9));
    // Someone else takes the station: nothing frees it again.
    day_->stations().take(9);
    ticks(60);
    EXPECT_TRUE(day_->stations().taken(9));
    EXPECT_EQ(DataGame::lost, 1);
}

// The manicure's hands are the customer's own: their skin shows her look,
// whatever nail design the arrows step to.
TEST_F(ChoiceBox, TheManicuresHandsWearTheCustomersSkin) {
    open(3, 1);
    for (int look = 1; look <= 6; ++look) {
        SCOPED_TRACE("look " + std::to_string(look));
        auto& c = atStation("LEVEL3CUSTOMER", 9, "Mani1");
        // The look is set before the box opens, so that the hands are built from it.
        c.frameNow = look;
        day_->cekKerja(ptr(c));
        ASSERT_EQ(box().className(), "BOXMANICURE");
        for (int step = 0; step <= 2; ++step) {
            if (step) day_->boxes().onClickRightBox();
            for (const char* side : {"oTangan1", "oTangan2"}) {
                auto* skin = dynamic_cast<rt::MovieClip*>(day_->boxes().boxPart(side)->getChildByName("oKulit").get());
                ASSERT_TRUE(skin) << side;
                EXPECT_EQ(skin->currentFrame(), look) << side << " after " << step << " steps";
            }
        }
        // Closed by a direct call with no pick made, because the next look needs a box of its own
        // and only one can be open at a time.
        day_->boxes().removeBoxPilihManicure();
        day_->removeChild(&c);
    }
}

TEST_F(ChoiceBox, ASpreadingLooksFailedChoiceTakesAHeartFromEveryoneElse) {
    open(2, 9);
    auto& a = seated("Bath");
    auto& b = seated("Bath");
    a.hatiNow = 3;
    b.hatiNow = 1;
    auto& girl = atStation("LEVEL2CUSTOMER", 3, "Cut2");
    girl.frameNow = 6;
    // With two hearts the failed choice brings her down to one, which is the point where a
    // spreading look costs the others a heart, and she herself stays.
    girl.hatiNow = 2;
    ASSERT_TRUE(girl.heartSpreader());
    day_->cekKerja(ptr(girl));
    showFace(4);
    tapChoose("oChoose");
    EXPECT_EQ(girl.hatiNow, 1);
    EXPECT_TRUE(girl.bolHati);
    EXPECT_EQ(a.hatiNow, 2);
    EXPECT_EQ(b.hatiNow, 0);
    // Losing the last heart to a spreader does not remove b at once. Its clock is put two frames
    // short of the full length, and the ordinary leave then takes it out.
    EXPECT_EQ(b.counterIdle, b.durasiHati - 2);
    EXPECT_TRUE(a.getChildByName("oHatiPecah")->visible());
    auto& row = dynamic_cast<rt::DisplayObjectContainer&>(*a.getChildByName("oHati"));
    EXPECT_EQ(dynamic_cast<rt::MovieClip&>(*row.getChildByName("oHati2")).currentFrame(), 3) << "the new top heart";
    EXPECT_EQ(dynamic_cast<rt::MovieClip&>(*row.getChildByName("oHati3")).currentFrame(), 2);
    const int lost = DataGame::lost;
    untilClosed();
    // b's clock runs again with the box gone and takes it out two frames on.
    for (int t = 0; t < 5 && b.parent(); ++t) ticks(1);
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_EQ(DataGame::lost, lost + 1);
    EXPECT_EQ(a.parent(), day_.get());
}

// Four customers separate the reasons for a stopped clock: one merely waits, one is held by the
// pointer, one is being washed and one owns the box. Only the first may run again on closing.
TEST_F(ChoiceBox, ClosingRestartsOnlyTheClocksItStopped) {
    open(1, 1);
    auto& waiting = seated("Bath");
    auto& dragged = seated("Bath");
    auto& washed = atStation("LEVEL1CUSTOMER", 1, "Bath1");
    auto& c = atStation("LEVEL1CUSTOMER", 3, "Cut1");
    // Pressed and held as the owner opens a box: drawn beneath the box.
    auto hit = dragged.getChildByName("oHit")->getBounds(stage_.get());
    stage_->queuePointer(Action::Down, hit.x + hit.width / 2, hit.y + hit.height / 2);
    stage_->deliverInput();
    ASSERT_TRUE(day_->touch().carrying());
    day_->cekKerja(ptr(c));
    stage_->queuePointer(Action::Move, 300, 300);
    stage_->deliverInput();
    EXPECT_LT(day_->getChildIndex(&dragged), day_->getChildIndex(day_->oBox.get()));
    ticks(1);
    EXPECT_FALSE(waiting.idle);
    EXPECT_TRUE(waiting.bolBox);
    // An employee's wash starts under the box.
    day_->cekAnimasiBathBlow(ptr(washed), 1, "keramas ", 1);
    showFace(1);
    tapChoose("oChooseCut");
    untilClosed();
    // One more tick lets the customers' own update notice that the box is gone.
    ticks(1);
    EXPECT_TRUE(waiting.idle);
    EXPECT_FALSE(dragged.idle) << "still held by the drag";
    EXPECT_FALSE(washed.idle) << "still being washed";
    stage_->queuePointer(Action::Up, 10, 10);
    stage_->deliverInput();
    EXPECT_TRUE(dragged.idle);
}

// The reaction must still play out and close the box after its customer has been taken off the
// day, but the close may not start a service for someone no longer there.
TEST_F(ChoiceBox, ACustomerGoneWhileItsBoxIsOpenIsNeverServed) {
    open(1, 1);
    auto& c = atStation("LEVEL1CUSTOMER", 3, "Cut1");
    auto self = ptr(c);
    day_->cekKerja(self);
    showFace(1);
    day_->removeChild(&c);
    tapChoose("oChooseCut");
    untilClosed();
    EXPECT_FALSE(day_->services().slot(0).running);
    EXPECT_NE(c.currentLabel(), "potong on");
    EXPECT_FALSE(day_->choiceBox().customer());
}

TEST_F(ChoiceBox, OnlyOneBoxOpensAtATime) {
    open(1, 1);
    auto& a = atStation("LEVEL1CUSTOMER", 3, "Cut1");
    auto& b = atStation("LEVEL1CUSTOMER", 4, "Cut2");
    day_->cekKerja(ptr(a));
    auto first = day_->oBox;
    // Opening is asked for directly, so it is the box code itself that has to turn down the second
    // customer and keep the first one's box.
    day_->boxes().addBoxPilih(ptr(b));
    EXPECT_EQ(day_->oBox, first);
    EXPECT_EQ(day_->choiceBox().customer().get(), &a);
}

}  // namespace
