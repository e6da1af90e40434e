/*
 * Checks the search for the pixel where a tap reaches an object against a slow reference that asks
 * the stage about the pixels of the object's bounds. Each case builds a small scene under a fresh
 * root and returns the object to tap. The one test runs both searches on that scene and wants the
 * same point, or no point from either and the case's error text. The reference judges a hit with
 * TapPoint::reachedBy, so the comparison tests the choice of pixel and not that rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/TapPoint.h"
#include "runtime/BitmapData.h"
#include "runtime/PanelFixture.h"
#include "runtime/LibraryBitmap.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"

namespace {

// The point by its plain definition: every pixel of the bounds, nearest the
// centre first (ties in reading order), the first a tap reaches. The
// protocol's answers were made this way, so the search must give the same.
std::optional<rt::Point> everyPixel(rt::Stage& stage, rt::DisplayObject& object) {
    rt::Rectangle b = object.getBounds(&stage);
    double l = std::max(0.0, b.left()), t = std::max(0.0, b.top());
    double r = std::min(double(rt::Stage::kWidth), b.right()), bt = std::min(double(rt::Stage::kHeight), b.bottom());
    // The centre comes from the whole bounds, not from the part cut to the stage, so an object
    // that hangs over the edge keeps its own centre.
    const double cx = (b.left() + b.right()) / 2, cy = (b.top() + b.bottom()) / 2;
    // The far edge is exclusive: bounds from 100 to 180 give pixels 100 to 179. std::clamp below
    // needs x0 <= x1 and y0 <= y1, so a case's object must have at least one pixel on the stage.
    int x0 = int(std::ceil(l)), y0 = int(std::ceil(t)), x1 = int(std::ceil(r)) - 1, y1 = int(std::ceil(bt)) - 1;
    int rcx = std::clamp(int(std::lround(cx)), x0, x1), rcy = std::clamp(int(std::lround(cy)), y0, y1);
    // The rounded centre goes before the sorted list, which matters when the centre lies between
    // pixels: lround takes (120.5, 110.5) to (121, 111), while the list would begin with (120,
    // 110).
    if (app::TapPoint::reachedBy(stage.mouseTargetAt(rcx, rcy), object, rcx, rcy)) return rt::Point{double(rcx), double(rcy)};
    std::vector<std::pair<double, rt::Point>> points;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) points.push_back({(x - cx) * (x - cx) + (y - cy) * (y - cy), {double(x), double(y)}});
    // The points were collected row by row, and a stable sort keeps that order among equal
    // distances; std::sort would not promise it.
    std::stable_sort(points.begin(), points.end(), [](auto& a, auto& c) { return a.first < c.first; });
    for (auto& [d, p] : points)
        if (app::TapPoint::reachedBy(stage.mouseTargetAt(p.x, p.y), object, p.x, p.y)) return p;
    return std::nullopt;
}

struct TapCase {
    std::string name;
    // Builds the stage under root and returns the object tapped.
    std::function<rt::DisplayObject*(rt::Sprite& root)> build;
    std::string error;  // what the reply says when nothing reaches it; empty: a point is found
};
// GoogleTest finds this overload by the argument's type and prints the case's name in its
// messages.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// Children added later lie over earlier ones, so a cover is added after the object it hides.
const TapCase kCases[] = {
    {"CentreFree", [](rt::Sprite& root) { return root.addChild(panel(100, 100, 80, 40, "desk")).get(); }, ""},
    {"CentreCoveredNearestFreePixel",
     [](rt::Sprite& root) {
         auto desk = root.addChild(panel(100, 100, 120, 60, "desk"));
         // The desk's centre is (160, 130). The balloon reaches 25 pixels above and below it, 30
         // to the left and 40 to the right, so the point lies straight above or below the centre.
         root.addChild(panel(130, 105, 70, 50, "balloon"));
         return desk.get();
     },
     ""},
    {"CentreBetweenPixelsTiesInReadingOrder",
     [](rt::Sprite& root) {
         // The centre (120.5, 110.5) is covered with the four pixels round it;
         // of the eight next nearest the top row's left one comes first.
         auto desk = root.addChild(panel(100, 100, 41, 21, "desk"));
         auto coin = std::make_shared<rt::Sprite>();
         coin->graphics.beginFill(0xFFD700);
         // The square covers pixels 120 to 122 across and 110 to 112 down. The nearest free ones
         // have a squared distance of 0.25 + 2.25 = 2.5, and (120, 109) is the first of them in
         // reading order.
         coin->graphics.drawRect(119.5, 109.5, 3, 3);
         root.addChild(coin);
         return desk.get();
     },
     ""},
    {"OnlyAFarCornerFree",
     [](rt::Sprite& root) {
         auto desk = root.addChild(panel(300, 200, 100, 100, "desk"));
         root.addChild(panel(290, 190, 100, 120, "box"));
         // Box and tag together leave only the desk's bottom right corner, about 10 by 15 pixels.
         root.addChild(panel(380, 190, 30, 95, "tag"));
         return desk.get();
     },
     ""},
    {"TurnedAndHalfOffTheStage",
     [](rt::Sprite& root) {
         auto sign = root.addChild(panel(760, 420, 90, 50, "sign"));
         sign->setRotation(27);
         root.addChild(panel(740, 400, 45, 80, "post"));
         return sign.get();
     },
     ""},
    {"ARingAroundACoveredMiddle",
     [](rt::Sprite& root) {
         auto data = std::make_shared<rt::BitmapData>(120, 80, true, 0xFF884422, 2.0);
         // Colour 0 has no alpha, so the middle becomes transparent and only a border stays
         // painted within the same bounds.
         data->fillRect(10, 10, 100, 60, 0);
         auto holder = std::make_shared<rt::Sprite>();
         holder->name = "frame";
         holder->setPosition(200, 50);
         holder->addChild(std::make_shared<rt::LibraryBitmap>(data, 3, 3));
         root.addChild(holder);
         root.addChild(panel(190, 40, 66, 60, "cover"));
         return holder.get();
     },
     ""},
    {"APlainDrawingItsContainerTakes",
     [](rt::Sprite& root) {
         auto button = root.addChild(panel(50, 300, 100, 60, "button"));
         auto icon = std::make_shared<rt::Shape>();
         icon->graphics.beginFill(0xFFFFFF);
         // In the button's coordinates the circle's centre is (50, 30), which is (100, 330) on the
         // stage; the strip ends at x = 100 and hides the left half.
         icon->graphics.drawCircle(50, 30, 20);
         auto* i = static_cast<rt::Sprite&>(*button).addChild(icon).get();
         root.addChild(panel(60, 300, 40, 60, "strip"));
         return i;
     },
     ""},
    {"WhollyCovered",
     [](rt::Sprite& root) {
         auto desk = root.addChild(panel(500, 100, 80, 60, "desk"));
         root.addChild(panel(480, 80, 130, 110, "box"));
         return desk.get();
     },
     "'desk' is covered by 'box' at (540, 130)"},
    {"CoveredByAContainerThatTakesItsChildrensHits",
     [](rt::Sprite& root) {
         auto desk = root.addChild(panel(500, 300, 60, 60, "desk"));
         auto box = root.addChild(panel(0, 0, 10, 10, "box"));
         static_cast<rt::Sprite&>(*box).addChild(panel(480, 280, 100, 100, "card"));
         // With its children's hits switched off, box becomes the target where card is pressed, so
         // the error names box although its own panel is nowhere near the desk.
         static_cast<rt::Sprite&>(*box).setMouseChildren(false);
         return desk.get();
     },
     "'desk' is covered by 'box' at (530, 330)"},
    {"TakesNoPointerInput",
     [](rt::Sprite& root) {
         root.setMouseEnabled(false);
         auto desk = root.addChild(panel(300, 300, 60, 40, "desk"));
         // The root is switched off as well, so that neither the desk nor its container can take
         // the tap and there is no cover to name.
         desk->setMouseEnabled(false);
         return desk.get();
     },
     "'desk' takes no pointer input at (330, 320)"},
};

class TapPointGeometry : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapPointGeometry, FindsThePointEveryPixelWouldOrNamesTheCover) {
    auto stage = std::make_shared<rt::Stage>();
    auto root = std::make_shared<rt::Sprite>();
    stage->addChild(root);
    rt::DisplayObject* object = GetParam().build(*root);
    std::string error;
    auto found = app::TapPoint::find(*stage, *root, *object, object->name.empty() ? "icon" : object->name, error);
    auto expected = everyPixel(*stage, *object);
    // An assertion, because found is dereferenced below.
    ASSERT_EQ(found.has_value(), expected.has_value()) << error;
    if (expected) {
        EXPECT_EQ(found->x, expected->x);
        EXPECT_EQ(found->y, expected->y);
        // A case that expects an error must not pass by finding a point.
        EXPECT_TRUE(GetParam().error.empty());
    } else {
        EXPECT_EQ(error, GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TapPointGeometry, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
