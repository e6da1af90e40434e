// The stations board on its own: taken marks kept in range, chairs free only
// where the salon owns them, recorded places read back to their station.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "day/parts/StationsBoard.h"
#include "runtime/Sprite.h"

namespace {

using day::StationsBoard;

// Checks the board against a small salon built from sprites. The board refers to the root, so the
// root is declared first and exists when the board is built. Chairs are looked up by child name,
// and a hidden chair counts as one the salon does not own. Taken marks are kept by the board
// itself, apart from the sprites.
struct Salon {
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    StationsBoard board{*root};
    std::shared_ptr<rt::Sprite> add(const std::string& name, double x, double y, bool shown = true) {
        auto s = std::make_shared<rt::Sprite>();
        s->name = name;
        s->setPosition(x, y);
        s->setVisible(shown);
        root->addChild(s);
        return s;
    }
};

TEST(StationsBoard, TakenMarksStayInsideTheirRanges) {
    Salon salon;
    // Places run from 1 to 10, so 0 and 11 are the nearest misses; a mark outside the range is
    // ignored.
    for (int p : {-1, 0, 11, 99}) {
        salon.board.take(p);
        EXPECT_FALSE(salon.board.taken(p)) << "place " << p;
    }
    // Chairs count from 0 to 3, unlike places, which start at 1.
    for (int c : {-1, 4}) {
        salon.board.takeChair(c);
        EXPECT_FALSE(salon.board.chairTaken(c)) << "chair " << c;
    }
    salon.board.take(10);
    salon.board.take(1);
    salon.board.release(1);
    EXPECT_FALSE(salon.board.taken(1));
    EXPECT_TRUE(salon.board.taken(10));
    EXPECT_FALSE(salon.board.taken(9)) << "a neighbour is never marked with it";
}

TEST(StationsBoard, FreeChairIsTheFirstOwnedOneNobodySitsOn) {
    Salon salon;
    EXPECT_EQ(salon.board.freeChair(), -1) << "a salon without chairs";
    salon.add("oKursi0", 100, 200, false);
    salon.add("oKursi1", 150, 200);
    salon.add("oKursi2", 200, 200);
    EXPECT_EQ(salon.board.freeChair(), 1) << "chair 0 is not owned";
    salon.board.takeChair(1);
    EXPECT_EQ(salon.board.freeChair(), 2);
    salon.board.takeChair(2);
    EXPECT_EQ(salon.board.freeChair(), -1);
    salon.board.releaseChair(1);
    EXPECT_EQ(salon.board.freeChair(), 1);
    const rt::Point seat = salon.board.seatPoint(2);
    // Chair 2 stands at 200, 200, so the seat lies 32 to the right and 10 down, plus the foot
    // offset.
    EXPECT_EQ(seat.x, 232);
    EXPECT_EQ(seat.y, 210 + StationsBoard::kFootBelowSpot);
    EXPECT_LT(salon.board.seatPoint(3).x, -1e8) << "a missing chair seats nobody on the screen";
}

TEST(StationsBoard, RecordedPlacesNameTheirStation) {
    struct Case {
        const char* place;
        int station;
    };
    // Name and number must agree: Cut3 is station 3, but Cut1 is 0 because station 1 is a Bath.
    // The number is read whole, so Bath11 is not taken for Bath1 with a digit left over.
    for (const Case& c : {Case{"Bath1", 1}, Case{"Bath2", 2}, Case{"Cut3", 3}, Case{"Blow6", 6}, Case{"Cream7", 7},
                          Case{"Mani10", 10}, Case{"Cut1", 0}, Case{"Bath11", 0}, Case{"tunggu2", 0},
                          Case{"kasir", 0}, Case{"", 0}})
        EXPECT_EQ(StationsBoard::stationOf(c.place), c.station) << c.place;
    EXPECT_EQ(StationsBoard::requestLabel(0), "");
    EXPECT_EQ(StationsBoard::requestLabel(8), "Cream");
}

}  // namespace
