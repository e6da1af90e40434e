/*
 * Checks small interface helpers: splitting a name into digits and stem, writing seconds as a
 * clock, switching touches off for a clip, and comparing bounding boxes. The first two run as
 * tables of value cases. The other two build sprite trees with box() and no stage, so places
 * follow from the parents' offsets alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>

#include "ui/Global.h"
#include "runtime/Sprite.h"

namespace {

using ui::Global;

struct NameCase {
    std::string text;
    int number;
    std::string stem;
};
// GoogleTest finds this by the argument's type and prints a failing case with it. The quotes make
// an empty text visible.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class GlobalNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(GlobalNames, DecodeDigitsAndStem) {
    const auto& c = GetParam();
    EXPECT_EQ(Global::getNumber(c.text), c.number) << c.text;
    EXPECT_EQ(Global::getString(c.text), c.stem) << c.text;
}

// Digits count wherever they stand, so "o1a2b3" gives 123 and "oab". Leading zeros vanish, and a
// name without digits gives 0, the same number as "oKursi0". Twenty nines stop at INT_MAX instead
// of overflowing.
INSTANTIATE_TEST_SUITE_P(Cases, GlobalNames,
                         ::testing::Values(NameCase{"oStation10", 10, "oStation"}, NameCase{"stage 2", 2, "stage "},
                                           NameCase{"oKursi0", 0, "oKursi"}, NameCase{"arrRandCust312", 312, "arrRandCust"},
                                           NameCase{"1level6", 16, "level"}, NameCase{"oLvl215", 215, "oLvl"},
                                           NameCase{"o1a2b3", 123, "oab"}, NameCase{"idle007", 7, "idle"},
                                           NameCase{"", 0, ""}, NameCase{"placeIM", 0, "placeIM"},
                                           NameCase{"99999999999999999999", INT_MAX, ""}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct ClockCase {
    int seconds;
    std::string text;
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.seconds; }

class GlobalClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(GlobalClock, MinutesAndSecondsWithTwoDigits) {
    EXPECT_EQ(Global::convertToMinuteSeconds(GetParam().seconds), GetParam().text);
}

// Minutes do not roll over into hours: 5999 is 99 * 60 + 59, and 6000 needs a third digit. A
// negative time shows as 00:00.
INSTANTIATE_TEST_SUITE_P(Cases, GlobalClock,
                         ::testing::Values(ClockCase{45, "00:45"}, ClockCase{95, "01:35"}, ClockCase{0, "00:00"},
                                           ClockCase{40, "00:40"}, ClockCase{60, "01:00"}, ClockCase{599, "09:59"},
                                           ClockCase{5999, "99:59"}, ClockCase{6000, "100:00"},
                                           ClockCase{-5, "00:00"}),
                         [](const auto& info) {
                             // Test names take only letters, digits and underscores, so -5 becomes
                             // minus5s.
                             int s = info.param.seconds;
                             return (s < 0 ? "minus" : "") + std::to_string(s < 0 ? -s : s) + "s";
                         });

std::shared_ptr<rt::Sprite> box(double x, double y, double w, double h, const std::string& name) {
    auto s = std::make_shared<rt::Sprite>();
    s->name = name;
    s->graphics.beginFill(0x336699);
    s->graphics.drawRect(0, 0, w, h);
    s->setPosition(x, y);
    return s;
}

// The inner box starts at 50 + 10 = 60 and ends at 80 both ways, so (65, 65) is over it, while
// (120, 120) meets only the clip and what lies below.
TEST(Global, SetMouseEnabledTurnsAClipAndItsChildrenOffAndOnTogether) {
    auto root = std::make_shared<rt::Sprite>();
    auto below = box(0, 0, 200, 200, "below");
    auto clip = box(50, 50, 100, 100, "clip");
    auto inner = box(10, 10, 20, 20, "inner");
    clip->addChild(inner);
    root->addChild(below);
    root->addChild(clip);

    ASSERT_EQ(root->mouseTargetAt(65, 65), inner.get());
    Global::setMouseEnabled(clip.get(), false);
    // Neither the clip nor its children take the touch; it reaches what lies beneath.
    EXPECT_EQ(root->mouseTargetAt(65, 65), below.get());
    EXPECT_EQ(root->mouseTargetAt(120, 120), below.get());
    Global::setMouseEnabled(clip.get(), true);
    EXPECT_EQ(root->mouseTargetAt(65, 65), inner.get());
    EXPECT_EQ(root->mouseTargetAt(120, 120), clip.get());
    Global::setMouseEnabled(nullptr, false);
}

TEST(Global, HitBoxComparesBoundingRectanglesOnTheScreen) {
    auto root = std::make_shared<rt::Sprite>();
    auto left = std::make_shared<rt::Sprite>();
    left->setPosition(100, 0);
    auto a = box(0, 0, 50, 50, "a");
    left->addChild(a);
    auto b = box(140, 40, 50, 50, "b");  // overlaps a only once a's parent offset counts
    auto c = box(150, 0, 50, 50, "c");   // touches a's right edge: no overlap
    root->addChild(left);
    root->addChild(b);
    root->addChild(c);

    // On the screen a covers x 100 to 150 and y 0 to 50, and b starts at (140, 40): they share a
    // corner of 10 by 10.
    EXPECT_TRUE(Global::hitBox(a.get(), b.get()));
    EXPECT_TRUE(Global::hitBox(b.get(), a.get()));
    EXPECT_FALSE(Global::hitBox(a.get(), c.get()));
    // With the parent at 0, a ends at x 50 and b still starts at 140, though neither box was moved
    // itself.
    left->setPosition(0, 0);
    EXPECT_FALSE(Global::hitBox(a.get(), b.get()));
    EXPECT_FALSE(Global::hitBox(a.get(), nullptr));
}

}  // namespace
