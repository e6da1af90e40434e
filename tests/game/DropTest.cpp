// Where a dropped customer lands: the station under the finger when it is
// free and of the kind asked for; otherwise the station its hit area covers
// most, under the same conditions; and the tap a
// drop makes possible one frame later, which stays the dropped customer's
// whatever is touched in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ServingFixture.h"

namespace {

using customertest::Serving;

double overlap(const rt::Rectangle& a, const rt::Rectangle& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return w > 0 && h > 0 ? w * h : 0;
}

rt::Rectangle moved(rt::Rectangle r, double dx, double dy) {
    r.x += dx;
    r.y += dy;
    return r;
}

class Drops : public Serving {
protected:
    static constexpr int kStations[4] = {0, 6, 8, 10};

    // A new day of the salon with all its stations, and one seated customer.
    actors::Customer& freshCustomer(int salon, const std::string& request) {
        if (day_ && day_->parent()) day_->parent()->removeChild(day_.get());
        day_.reset();
        open(salon, 1);
        for (int p = 1; p <= kStations[salon]; ++p) equip(p);
        return seated(request);
    }
    rt::Rectangle boundsOf(const rt::DisplayObject& o) { return o.getBounds(stage_.get()); }
    rt::Rectangle hitOf(actors::Customer& c) { return boundsOf(*c.getChildByName("oHit")); }
    rt::Point centre(const rt::Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    void press(actors::Customer& c) {
        const rt::Point at = centre(hitOf(c));
        stage_->queuePointer(Action::Down, at.x, at.y);
        stage_->deliverInput();
    }
    void moveTo(rt::Point p) {
        stage_->queuePointer(Action::Move, p.x, p.y);
        stage_->deliverInput();
    }
    void release(rt::Point p) {
        stage_->queuePointer(Action::Up, p.x, p.y);
        stage_->deliverInput();
    }
    // The stations' places on this salon's screen, 1-based.
    std::vector<rt::Rectangle> stationBounds(int salon) {
        std::vector<rt::Rectangle> out(size_t(kStations[salon]) + 1);
        for (int p = 1; p <= kStations[salon]; ++p) out[size_t(p)] = boundsOf(station(p));
        return out;
    }
    // The rule, from the geometry alone (every station free): the station
    // under the finger if it takes the request, else the one the hit area
    // covers most if that one takes it, else none.
    static int expectedPlace(const std::vector<rt::Rectangle>& stations, rt::Point finger,
                             const rt::Rectangle& hit, const std::string& request) {
        const int n = int(stations.size()) - 1;
        for (int p = 1; p <= n; ++p)
            if (stations[size_t(p)].contains(finger.x, finger.y) && day::StationsBoard::requestLabel(p) == request)
                return p;
        int most = 0;
        double area = 0;
        for (int p = 1; p <= n; ++p) {
            const double o = overlap(hit, stations[size_t(p)]);
            if (o > area) {
                most = p;
                area = o;
            }
        }
        return most && day::StationsBoard::requestLabel(most) == request ? most : 0;
    }
    // A fresh customer asking for `request`, carried by the finger to `finger`
    // and let go there; the place she ends on ("" for her chair).
    std::string dropAt(int salon, const std::string& request, rt::Point finger, int& expected) {
        auto& c = freshCustomer(salon, request);
        const std::string chair = c.tempatCust;
        press(c);
        moveTo(finger);
        expected = expectedPlace(stationBounds(salon), finger, hitOf(c), request);
        release(finger);
        return c.tempatCust == chair ? "" : c.tempatCust;
    }
};

// One drop point: the hit area's centre on the line from station p's centre
// to station q's, at fraction t, for a customer asking for `request`.
struct Point {
    int salon, p, q;
    double t;
    std::string request;
};

// The drop points of every pair of neighbouring stations (a hit area can
// touch both at once): where it first touches the second, about halfway, and
// where it last touches the first; each asked for by both kinds.
std::vector<Point> dropPoints(int salon, const rt::Rectangle& hit, const std::vector<rt::Rectangle>& stations) {
    std::vector<Point> out;
    const int n = int(stations.size()) - 1;
    for (int p = 1; p <= n; ++p)
        for (int q = p + 1; q <= n; ++q) {
            const rt::Rectangle& a = stations[size_t(p)];
            const rt::Rectangle& b = stations[size_t(q)];
            const double ax = a.x + a.width / 2, ay = a.y + a.height / 2;
            const double bx = b.x + b.width / 2, by = b.y + b.height / 2;
            std::vector<double> both;
            for (int i = 1; i < 100; ++i) {
                const double t = i / 100.0;
                const rt::Rectangle r = moved(hit, ax + t * (bx - ax) - (hit.x + hit.width / 2),
                                              ay + t * (by - ay) - (hit.y + hit.height / 2));
                if (overlap(r, a) > 0 && overlap(r, b) > 0) both.push_back(t);
            }
            if (both.empty()) continue;
            for (double t : {both.front(), both[both.size() / 2], both.back()})
                for (int kind : {p, q}) out.push_back({salon, p, q, t, day::StationsBoard::requestLabel(kind)});
        }
    return out;
}

TEST_F(Drops, ADropAcrossTheEdgeOfTwoStationsFollowsTheFingerThenTheCover) {
    for (int salon = 1; salon <= 3; ++salon) {
        // The stations' and the hit area's places on this salon's screen.
        auto& first = freshCustomer(salon, "Bath");
        std::vector<rt::Rectangle> stations(size_t(kStations[salon]) + 1);
        for (int p = 1; p <= kStations[salon]; ++p) stations[size_t(p)] = boundsOf(station(p));
        const std::vector<Point> points = dropPoints(salon, hitOf(first), stations);
        ASSERT_GE(points.size(), 6u) << "salon " << salon << " has neighbouring stations";
        for (const Point& d : points) {
            SCOPED_TRACE("salon " + num(salon) + " stations " + num(d.p) + "/" + num(d.q) + " at " +
                         std::to_string(d.t) + " asking " + d.request);
            auto& c = freshCustomer(salon, d.request);
            const std::string chair = c.tempatCust;
            press(c);
            const rt::Rectangle& a = stations[size_t(d.p)];
            const rt::Rectangle& b = stations[size_t(d.q)];
            const rt::Point target = {a.x + a.width / 2 + d.t * (b.x + b.width / 2 - a.x - a.width / 2),
                                      a.y + a.height / 2 + d.t * (b.y + b.height / 2 - a.y - a.height / 2)};
            // The finger holds the customer by its origin: move it so that
            // the hit area's centre comes to the target.
            const rt::Point now = centre(hitOf(c));
            const rt::Point origin = day_->localToGlobal({c.x(), c.y()});
            const rt::Point finger = {origin.x + target.x - now.x, origin.y + target.y - now.y};
            moveTo(finger);
            // What the finger and the hit area cover as the finger lets go.
            const int lands = expectedPlace(stations, finger, hitOf(c), d.request);
            release(finger);
            EXPECT_EQ(c.tempatCust, lands ? d.request + num(lands) : chair);
        }
    }
}

TEST_F(Drops, AFingerOnAStationsCentreTakesHerThereWhenSheAsksForIt) {
    for (int salon = 1; salon <= 3; ++salon) {
        freshCustomer(salon, "Bath");
        const std::vector<rt::Rectangle> stations = stationBounds(salon);
        for (int p = 1; p <= kStations[salon]; ++p)
            for (int kind = 1; kind <= kStations[salon]; kind += 2) {
                const std::string request = day::StationsBoard::requestLabel(kind);
                SCOPED_TRACE("salon " + num(salon) + " finger on station " + num(p) + " asking " + request);
                int expected = 0;
                const std::string place = dropAt(salon, request, centre(stations[size_t(p)]), expected);
                if (request == day::StationsBoard::requestLabel(p)) {
                    EXPECT_EQ(place, request + num(p)) << "the station under the finger takes her";
                } else {
                    EXPECT_EQ(place, expected ? request + num(expected) : "");
                }
            }
    }
}

TEST_F(Drops, AFingerCrossingAStationsEdgeChangesWhereSheLandsAtTheEdge) {
    for (int salon = 1; salon <= 3; ++salon) {
        auto& first = freshCustomer(salon, "Bath");
        const rt::Rectangle hit = hitOf(first);
        const std::vector<rt::Rectangle> stations = stationBounds(salon);
        const int n = kStations[salon];
        int crossings = 0;
        for (int p = 1; p <= n; ++p)
            for (int q = p + 1; q <= n; ++q) {
                // Only neighbours: a hit area can touch both at once.
                const rt::Point a = centre(stations[size_t(p)]), b = centre(stations[size_t(q)]);
                bool neighbours = false;
                for (int i = 1; i < 100 && !neighbours; ++i) {
                    const double t = i / 100.0;
                    const rt::Rectangle r = moved(hit, a.x + t * (b.x - a.x) - centre(hit).x,
                                                  a.y + t * (b.y - a.y) - centre(hit).y);
                    neighbours = overlap(r, stations[size_t(p)]) > 0 && overlap(r, stations[size_t(q)]) > 0;
                }
                if (!neighbours) continue;
                // The finger on the line between the two centres, a pixel
                // either side of every edge it crosses.
                const auto at = [&](double t) { return rt::Point{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; };
                const auto inside = [&](rt::Point f) {
                    int in = 0;
                    for (int s = 1; s <= n; ++s)
                        if (stations[size_t(s)].contains(f.x, f.y)) in |= 1 << s;
                    return in;
                };
                const double len = std::hypot(b.x - a.x, b.y - a.y);
                for (double t = 0; t + 1 / len <= 1; t += 1 / len) {
                    if (inside(at(t)) == inside(at(t + 1 / len))) continue;
                    ++crossings;
                    for (const rt::Point f : {at(t), at(t + 1 / len)})
                        for (int kind : {p, q}) {
                            const std::string request = day::StationsBoard::requestLabel(kind);
                            SCOPED_TRACE("salon " + num(salon) + " stations " + num(p) + "/" + num(q) + " finger at " +
                                         std::to_string(f.x) + "," + std::to_string(f.y) + " asking " + request);
                            int expected = 0;
                            const std::string place = dropAt(salon, request, f, expected);
                            EXPECT_EQ(place, expected ? request + num(expected) : "");
                        }
                }
            }
        EXPECT_GE(crossings, 2) << "salon " << salon << ": the finger crossed station edges";
    }
}

TEST_F(Drops, ATakenStationRefusesADropThatCoversItMost) {
    auto& c = freshCustomer(1, "Bath");
    day_->stations().take(1);
    const std::string chair = c.tempatCust;
    drag(c, onStation(1));
    EXPECT_EQ(c.tempatCust, chair) << "not on to station 2, which it barely touches, if at all";
    EXPECT_FALSE(day_->stations().taken(2));
}

// The second touch, in the same tick as the drop of the first customer.
enum class Touch { PressAndRelease, DropOnAStation, TapTheOrdered };

class SameTick : public Drops, public ::testing::WithParamInterface<Touch> {};

TEST_P(SameTick, TheDelayedTapStaysWithTheDroppedCustomer) {
    open(1, 1);
    for (int p = 1; p <= 6; ++p) equip(p);
    // One customer already ordered at the wash, two seated.
    auto& ordered = placed("Bath", 1);
    day_->onClickCustomer(ptr(ordered));
    ASSERT_TRUE(ordered.bolClicked);
    auto& dropped = seated("Cut");
    auto& other = seated("Blow");
    const std::string otherChair = other.tempatCust;
    drag(dropped, onStation(3));
    ASSERT_EQ(dropped.tempatCust, "Cut3");
    switch (GetParam()) {
    case Touch::PressAndRelease: {
        press(other);
        release(centre(hitOf(other)));
        break;
    }
    case Touch::DropOnAStation: drag(other, onStation(5)); break;
    case Touch::TapTheOrdered: {
        const rt::Point at = centre(hitOf(ordered));
        stage_->queuePointer(Action::Down, at.x, at.y);
        stage_->deliverInput();
        stage_->queuePointer(Action::Up, at.x, at.y);
        stage_->deliverInput();
        break;
    }
    }
    ticks(1);
    EXPECT_TRUE(dropped.tappable) << "the dropped customer takes the tap";
    EXPECT_FALSE(ordered.tappable) << "an ordered customer never becomes tappable by it";
    if (GetParam() == Touch::DropOnAStation) {
        EXPECT_EQ(other.tempatCust, "Blow5");
        EXPECT_TRUE(other.tappable) << "placed too: its own delayed tap";
    } else {
        EXPECT_EQ(other.tempatCust, otherChair);
        EXPECT_FALSE(other.tappable);
        EXPECT_TRUE(other.draggable);
    }
    // The tap works: the dropped customer gets its order.
    day_->onClickCustomer(ptr(dropped));
    EXPECT_TRUE(dropped.bolClicked);
}

INSTANTIATE_TEST_SUITE_P(Touches, SameTick,
                         ::testing::Values(Touch::PressAndRelease, Touch::DropOnAStation, Touch::TapTheOrdered));

}  // namespace
