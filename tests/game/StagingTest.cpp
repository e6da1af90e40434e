// How the salon day stages its people, drawing only: customers sit on the
// waiting chairs and at the stations and stand while carried or in the pay
// line, whose hearts sit on a card clear of the heads; the rest sign shows
// who rests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ServingFixture.h"
#include "actors/tandaistirahat.h"
#include "data/DataGame.h"

namespace {

using data::DataGame;

class Staging : public customertest::Serving {
protected:
    // The drawn glides count on the steady clock, which these ticks outrun:
    // figures are drawn where they are, as after a glide.
    void SetUp() override {
        Serving::SetUp();
        rt::DisplayObject::setGlidesEnabled(false);
    }
    void TearDown() override {
        rt::DisplayObject::setGlidesEnabled(true);
        Serving::TearDown();
    }
    // The clothes' pose: 1 standing, 2 seated, 3 seated at the nail table,
    // 4 leaning back at the wash basin, 5 lying on the spa bed.
    static int pose(actors::Customer& c) {
        auto* clothes = dynamic_cast<rt::DisplayObjectContainer*>(c.getChildByName("oBaju").get());
        auto* clip = clothes ? dynamic_cast<rt::MovieClip*>(clothes->getChildByName("oPose").get()) : nullptr;
        return clip ? clip->currentFrame() : 0;
    }
    static rt::DisplayObject& row(actors::Customer& c) { return *c.getChildByName("oHati"); }
    static bool card(actors::Customer& c) {
        auto* hearts = dynamic_cast<rt::DisplayObjectContainer*>(&row(c));
        auto ticket = hearts ? hearts->getChildByName("oTiket") : nullptr;
        return ticket && ticket->visible();
    }
};

TEST_F(Staging, ACustomerSitsOnHerChairStandsWhileCarriedAndSitsAtTheStation) {
    open(1, 1);
    equip(1);
    auto& c = seated("Bath");
    ticks(1);
    EXPECT_EQ(pose(c), 2) << "on her waiting chair";
    EXPECT_EQ(row(c).y(), -124);
    EXPECT_FALSE(card(c));
    const rt::Point to = onStation(1);
    press(c, to);
    ticks(1);
    EXPECT_EQ(pose(c), 1) << "carried";
    release(to);
    ticks(1);
    EXPECT_EQ(day::GameStep3::stationOf(c.tempatCust), 1);
    EXPECT_EQ(pose(c), 4) << "leaning back at the wash";
}

TEST_F(Staging, EachStationHasItsPoseAndItsPieceInFrontAndTheHeadLeansBackDrawnForIt) {
    open(3, 11);
    // (basin: the wash basin's rim over her back hair, under her body.
    // lean: the frame of every head part's pose clip, 2 drawn leaning back
    // at the wash, 3 lying at the spa; nothing is turned.)
    struct Case { const char* request; int station; int pose; int front; int basin; int lean; };
    // (The nail table's front needs a girl, whom a fixture customer may not
    // be; its piece is the same kind of frame.)
    const int hood = 2 + int(DataGame::num("upgrade3", 5));
    const Case cases[] = {{"Bath", 1, 4, 1, 2, 2}, {"Blow", 5, 2, hood, 1, 1}, {"Cream", 7, 5, 1, 1, 3}};
    auto front = [](actors::Customer& c) {
        return dynamic_cast<rt::MovieClip&>(*c.getChildByName("oDepan")).currentFrame();
    };
    auto basin = [](actors::Customer& c) {
        return dynamic_cast<rt::MovieClip&>(*c.getChildByName("oBak")).currentFrame();
    };
    auto drawn = [](rt::DisplayObject* holder) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(holder);
        auto* clip = box ? dynamic_cast<rt::MovieClip*>(box->getChildByName("oPose").get()) : nullptr;
        return clip ? clip->currentFrame() : 0;
    };
    auto face = [](actors::Customer& c) {
        auto& head = dynamic_cast<rt::DisplayObjectContainer&>(*c.getChildByName("oHead"));
        return head.getChildByName("oHead" + num(c.frameNow)).get();
    };
    for (const Case& k : cases) {
        equip(k.station);
        auto& c = placed(k.request, k.station);
        ticks(1);
        EXPECT_EQ(pose(c), k.pose) << k.request;
        EXPECT_EQ(front(c), k.front) << k.request;
        EXPECT_EQ(basin(c), k.basin) << k.request;
        for (const char* part : {"oHairB", "oHead", "oKuping", "oHairA"}) {
            auto* p = c.getChildByName(part).get();
            EXPECT_EQ(drawn(p), k.lean) << k.request << " " << part;
            EXPECT_EQ(p->rotation(), 0) << k.request << " " << part;
        }
        EXPECT_EQ(drawn(face(c)), k.lean) << k.request << " face";
        // A new hair frame (a new style) is drawn for her pose at once.
        auto& hair = dynamic_cast<rt::MovieClip&>(*c.getChildByName("oHairA"));
        hair.gotoAndStop(hair.currentFrame() == 1 ? 2 : 1);
        ticks(1);
        EXPECT_EQ(drawn(c.getChildByName("oHairA").get()), k.lean) << k.request << " new style";
        const double rowY = k.pose == 5 ? actors::Customer::kSpaRowY : actors::Customer::kStationRow.y;
        EXPECT_EQ(row(c).y(), rowY) << "the hearts over her own station";
        if (k.lean == 1) continue;
        // Off to the pay line she stands upright again, the timeline's bob
        // back on the head.
        const std::string at = c.tempatCust;
        c.tempatCust = "kasir";
        ticks(1);
        EXPECT_EQ(pose(c), 1) << k.request;
        EXPECT_EQ(front(c), 1) << k.request;
        EXPECT_EQ(basin(c), 1) << k.request;
        for (const char* part : {"oHairB", "oHead", "oKuping", "oHairA"}) {
            EXPECT_EQ(drawn(c.getChildByName(part).get()), 1) << k.request << " " << part;
            EXPECT_EQ(c.getChildByName(part)->codeSet(), 0u) << k.request << " " << part;
        }
        EXPECT_EQ(drawn(face(c)), 1) << k.request << " face";
        c.tempatCust = at;
    }
}

// The towel at the wash and the short cape at the spa are drawn for her
// leaning back there (frame 2 of the wear), and upright once she is carried
// off after the wash with the towel still on.
TEST_F(Staging, TheTowelAndTheSpaCapeAreDrawnForTheLeaningPose) {
    open(2, 11);
    auto wear = [](actors::Customer& c) {
        auto* clip = dynamic_cast<rt::MovieClip*>(c.getChildByName("oWear").get());
        return clip ? clip->currentFrame() : 0;
    };
    struct Case { const char* request; int station; const char* label; };
    for (const Case k : {Case{"Bath", 1, "idle bath"}, Case{"Cream", 7, "idle creambath"}}) {
        SCOPED_TRACE(k.request);
        equip(k.station);
        auto& c = placed(k.request, k.station);
        c.gotoAndStop(k.label);
        ticks(1);
        EXPECT_EQ(wear(c), 2);
        c.tempatCust = "kasir";
        ticks(1);
        EXPECT_EQ(wear(c), 1);
    }
}

// With every station of a salon shown, a customer at any of them holds her
// balloon and heart row over her own station's drawing (a few pixels' rim
// aside) and over no other station's.
TEST_F(Staging, AtHerStationHerBalloonAndHeartsLieOverHerOwnStationAndNoOther) {
    struct Box { double x, y, w, h; };
    auto overlaps = [](Box a, Box b) {
        constexpr double slack = 2;
        return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
    };
    auto within = [](Box a, Box b) {
        constexpr double rim = 6;
        return a.x >= b.x - rim && a.y >= b.y - rim && a.x + a.w <= b.x + b.w + rim && a.y + a.h <= b.y + b.h + rim;
    };
    const char* requests[] = {"Bath", "Cut", "Blow", "Cream", "Mani"};
    for (int salon = 1; salon <= 3; ++salon) {
        open(salon, 11);
        const int count = salon == 1 ? 6 : salon == 2 ? 8 : 10;
        for (int p = 1; p <= count; ++p) equip(p);
        auto stationBox = [&](int p) { return Box{station(p).x(), station(p).y(), 110, 90}; };
        // (A fixture customer may be a boy, whom the nail table does not
        // take; the nail stations stand shown for the others to keep off.)
        const int placedAt = std::min(count, 8);
        for (int p = 1; p <= placedAt; ++p) {
            SCOPED_TRACE("salon " + num(salon) + " station " + num(p));
            auto& c = placed(requests[(p - 1) / 2], p);
            ticks(1);
            auto& b = balloon(c);
            ASSERT_TRUE(b.visible());
            const Box shown{c.x() + b.x() - 22, c.y() + b.y() - 40, 44, 40};
            const Box hearts{c.x() + row(c).x() - 33, c.y() + row(c).y() - 7, 66, 14};
            for (const Box& part : {shown, hearts}) {
                EXPECT_TRUE(within(part, stationBox(p))) << part.x << "," << part.y;
                for (int q = 1; q <= count; ++q) {
                    if (q == p) continue;
                    EXPECT_FALSE(overlaps(part, stationBox(q))) << "over station " << q;
                }
            }
            // Her station free again for the next one, and her chair long free.
            c.setVisible(false);
        }
    }
}

// The balloon of a customer drawn in front of one leaning back at the wash
// steps aside off her face, and comes back when she sits up.
TEST_F(Staging, ABalloonStepsAsideOffTheFaceOfACustomerLeaningBackBehindIt) {
    open(1, 1);
    equip(1);
    equip(3);
    auto& cut = placed("Cut", 3);
    ticks(1);
    auto& balloon = *cut.getChildByName("oBalon");
    const double home = balloon.x();
    auto& wash = placed("Bath", 1);
    ticks(1);
    ASSERT_EQ(pose(wash), 4);
    ASSERT_LT(day_->getChildIndex(&wash), day_->getChildIndex(&cut)) << "the cut drawn in front";
    // Her turned face's box (44 x 38) and the balloon's (44 x 40, its tail's
    // tip at the balloon's place), from the feet: apart one way or the other.
    const double face = wash.x() + 8, drawn = cut.x() + balloon.x();
    const double faceY = wash.y() - 74, drawnY = cut.y() + balloon.y() - 20;
    EXPECT_TRUE(std::abs(face - drawn) >= 44.0 || std::abs(faceY - drawnY) >= 39.0) << "the balloon clear of her face";
    EXPECT_LE(std::abs(balloon.x() - home), 48.0) << "a step, not a move";
    wash.tempatCust = "kasir";
    ticks(2);  // she sits up on her own frame, the balloon follows on its next
    EXPECT_EQ(balloon.x(), home) << "back home once she sits up";
}

TEST_F(Staging, ThePayLineStandsAndHoldsItsHeartsOnACardClearOfEveryoneAroundIt) {
    open(3, 11);
    for (int k = 0; k <= 3; ++k) DataGame::setFlag("equipKursi", k, true);
    equip(5);
    equip(6);
    auto& a = placed("Blow", 5);
    auto& b = placed("Blow", 6);
    auto& waiting = seated("Bath");
    day_->tambahAntrian(a);
    day_->tambahAntrian(b);
    ticks(1);
    for (auto* c : {&a, &b}) {
        EXPECT_EQ(c->tempatCust, "kasir");
        EXPECT_EQ(pose(*c), 1) << "in line, standing";
        EXPECT_TRUE(card(*c));
        EXPECT_LT(row(*c).scaleX(), 1);
    }
    EXPECT_EQ(pose(waiting), 2);
    // Neighbours' cards (58 x 16) never meet, and both lie above the head of
    // the owner or the cashier at the till (feet 77 below the desk's top,
    // heads 114 tall), and below the feet of anyone seated on a chair above
    // them.
    const double ax = a.x() + row(a).x(), bx = b.x() + row(b).x();
    EXPECT_GE(std::abs(ax - bx), 58) << "side by side";
    auto desk = day_->getChildByName("oKasir");
    ASSERT_TRUE(desk);
    for (auto* c : {&a, &b}) EXPECT_LE(c->y() + row(*c).y() + 8, desk->y() + 77 - 114);
    for (int k = 0; k <= 3; ++k) {
        auto chair = day_->getChildByName("oKursi" + num(k));
        if (!chair || !chair->visible()) continue;
        for (auto* c : {&a, &b}) {
            if (std::abs(chair->x() + 32 - (c->x() + row(*c).x())) < 62) {
                EXPECT_GT(c->y() + row(*c).y() - 8, chair->y() + 80) << "chair " << k;
            }
        }
    }
}

// Carried up to the HUD, her balloon is drawn below it; set down at a top
// station, it is drawn beside her face from the first frame, never at the
// shift it had for the place she left.
TEST_F(Staging, ABalloonSetDownAtATopStationLeavesTheHudShiftBehind) {
    open(2, 5);
    equip(3);
    auto& c = seated("Cut");
    auto& b = balloon(c);
    const rt::Point top = onStation(3);
    press(c, {top.x, top.y - 40});
    ticks(2);
    ASSERT_GT(b.displayOffset().y, 0) << "carried under the HUD, drawn below it";
    release(onStation(3));
    ASSERT_EQ(c.tempatCust, "Cut3");
    ticks(1);
    EXPECT_EQ(b.y(), actors::Customer::kStationBalloon.y);
    EXPECT_EQ(b.displayOffset().y, 0) << "beside her face, clear of the HUD";
    EXPECT_EQ(row(c).displayOffset().y, 0);
}

TEST_F(Staging, TheRestSignShowsWhoRests) {
    DataGame::setFlag("clerk", 2, true);
    DataGame::setText("upClerk", 2, "place");
    open(1, 1);
    equip(1);
    auto& clerk = part("oClerk2");
    // Tired as the day makes her: the record, then the balloon drawn from it.
    day_->employees().tire(2);
    clerk.getChildByName("oBalon")->setVisible(true);
    day_->onClickClerk(2);
    ticks(8);
    auto* who = dynamic_cast<rt::MovieClip*>(day_->oRest()->getChildByName("oWho").get());
    ASSERT_TRUE(who) << "the busy plate shows a sleeper";
    EXPECT_EQ(who->currentFrame(), 2);
}

}  // namespace
