/*
 * Builds small display trees and checks their geometry, child order, pointer routing, frame events
 * and drawing. Most tests start from box(), which draws at a sprite's own origin and then
 * positions the sprite, so the expected numbers follow from offsets and scales alone. The
 * PointerRouting tests share one nested scene and either ask the stage for the target under a
 * point or queue pointer actions and run a tick to have them dispatched. The drawing tests render
 * a tree into a BitmapData and read pixels back. Those that depend on time put a stepped clock
 * into the process-wide scheduler and must take it out again at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/SteppedTimeSource.h"
#include "runtime/TimerScheduler.h"

namespace {

// Draws the rectangle from (0, 0) in the sprite's own coordinates and leaves the placing to
// setPosition, so w and h are local sizes that a later scale or rotation acts on about the top
// left corner.
std::shared_ptr<rt::Sprite> box(double x, double y, double w, double h, const std::string& name) {
    auto s = std::make_shared<rt::Sprite>();
    s->name = name;
    s->graphics.beginFill(0xF27A93);
    s->graphics.drawRect(0, 0, w, h);
    s->setPosition(x, y);
    return s;
}

}  // namespace

TEST(DisplayObject, AlphaRoundsToSteps) {
    rt::Shape s;
    s.setAlpha(0);
    // Plain doubles would end at 0.9999999999999999 here. With alpha kept in steps of 1/256, each
    // 0.1 is 25.6 steps and rounds to 26, so nine additions reach 234 and the tenth, 259.6, is
    // held at 256, which is exactly 1.
    for (int i = 0; i < 10; ++i) s.setAlpha(s.alpha() + 0.1);
    EXPECT_EQ(s.alpha(), 1.0);
    s.setAlpha(1.7);
    EXPECT_EQ(s.alpha(), 1.0);
    s.setAlpha(-0.2);
    EXPECT_EQ(s.alpha(), 0.0);
    s.setAlpha(0.3);
    // 0.3 is 76.8 steps of 1/256, so a whole number here shows that the setter stored a
    // neighbouring step and not 0.3 itself.
    EXPECT_EQ(s.alpha() * 256, std::round(s.alpha() * 256));
}

TEST(DisplayObject, BoundsCountInvisibleChildrenAndFollowTransforms) {
    auto parent = std::make_shared<rt::Sprite>();
    auto a = box(10, 20, 30, 40, "a");
    auto hidden = box(100, 0, 10, 10, "hidden");
    hidden->setVisible(false);
    parent->addChild(a);
    parent->addChild(hidden);
    parent->setPosition(5, 5);
    parent->setScaleX(2);

    // In the parent's own space its position and scale do not count. Box a spans x 10 to 40 and y
    // 20 to 60, the hidden one x 100 to 110 and y 0 to 10, so the union is x 10 to 110 and y 0 to
    // 60.
    EXPECT_EQ(parent->getBounds(parent.get()), (rt::Rectangle{10, 0, 100, 60}));
    EXPECT_EQ(parent->getBounds(nullptr), (rt::Rectangle{10, 0, 100, 60}));
    auto stage = std::make_shared<rt::Stage>();
    stage->addChild(parent);
    // Seen from the stage the parent's transform applies: x is 5 + 10 * 2 = 25, the width 100 * 2
    // = 200, and y only moves by 5.
    EXPECT_EQ(parent->getBounds(stage.get()), (rt::Rectangle{25, 5, 200, 60}));
    EXPECT_DOUBLE_EQ(parent->width(), 200);
    // Width is measured in the object's parent, so the parent's scale of 2 enters its own width
    // above but not that of the child.
    EXPECT_DOUBLE_EQ(a->width(), 30);

    // Rotation by 90 degrees swaps the extents.
    a->setRotation(90);
    // The comparison needs a tolerance because the cosine of 90 degrees, computed from a rounded
    // pi, is not exactly zero.
    rt::Rectangle r = a->getBounds(parent.get());
    EXPECT_NEAR(r.width, 40, 1e-9);
    EXPECT_NEAR(r.height, 30, 1e-9);
}

TEST(DisplayObject, LocalGlobalRoundTripAndHitTestObject) {
    auto stage = std::make_shared<rt::Stage>();
    auto outer = box(100, 50, 10, 10, "outer");
    auto inner = box(20, 30, 10, 10, "inner");
    outer->setScaleX(2);
    outer->setScaleY(0.5);
    outer->addChild(inner);
    stage->addChild(outer);
    // The inner offset is added first, then the outer scale and position are applied: x is 100 +
    // 21 * 2 = 142 and y is 50 + 32 * 0.5 = 66. The other order would leave the inner offset
    // unscaled.
    rt::Point g = inner->localToGlobal({1, 2});
    EXPECT_DOUBLE_EQ(g.x, 100 + (20 + 1) * 2);
    EXPECT_DOUBLE_EQ(g.y, 50 + (30 + 2) * 0.5);
    rt::Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 2, 1e-9);

    // On the stage the inner box covers x 140 to 160 and y 65 to 70. The near box covers 139 to
    // 144 and 64 to 69, so they overlap in a corner, which holds only if both are compared in a
    // common space.
    auto near = box(139, 64, 5, 5, "near");
    auto far = box(200, 200, 5, 5, "far");
    stage->addChild(near);
    stage->addChild(far);
    EXPECT_TRUE(inner->hitTestObject(*near));
    EXPECT_FALSE(inner->hitTestObject(*far));
}

TEST(DisplayObject, AddedAndRemovedEventsReachTheSubtree) {
    auto stage = std::make_shared<rt::Stage>();
    auto parent = std::make_shared<rt::Sprite>();
    auto child = std::make_shared<rt::Sprite>();
    // The child joins before the listeners exist and while the parent is off the stage, so
    // whatever the child logs later comes from the parent being moved.
    parent->addChild(child);
    std::vector<std::string> log;
    child->addEventListener(rt::Event::ADDED_TO_STAGE, [&](rt::Event&) { log.push_back("child+"); });
    child->addEventListener(rt::Event::REMOVED_FROM_STAGE, [&](rt::Event&) { log.push_back("child-"); });
    // The test on the target keeps out an ADDED event that reached the parent from a descendant.
    parent->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
        if (e.target() == parent.get()) log.push_back("parent added");
    });
    stage->addChild(parent);
    stage->removeChild(parent);
    // No tick runs in this test, so the events must be sent within addChild and removeChild, the
    // parent's ADDED before the child's ADDED_TO_STAGE.
    EXPECT_EQ(log, (std::vector<std::string>{"parent added", "child+", "child-"}));
    EXPECT_EQ(parent->stage(), nullptr);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST(DisplayObjectContainer, ChildOrderOperations) {
    auto c = std::make_shared<rt::Sprite>();
    auto a = box(0, 0, 1, 1, "a"), b = box(0, 0, 1, 1, "b"), d = box(0, 0, 1, 1, "d");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 0);
    // Spells the children from index 0, the bottom, to the top.
    auto names = [&] {
        std::string s;
        for (auto& ch : c->children()) s += ch->name;
        return s;
    };
    EXPECT_EQ(names(), "dab");
    c->addChild(d);  // re-adding moves to the top
    EXPECT_EQ(names(), "abd");
    // Only the two named children trade places: b keeps the middle.
    c->swapChildren(a.get(), d.get());
    EXPECT_EQ(names(), "dba");
    c->setChildIndex(a.get(), 0);
    EXPECT_EQ(names(), "adb");
    // Taking a out of "adb" shifts b from index 2 to 1, so a has to go in at 1. Using the anchor's
    // old index would give "dba".
    c->setChildBeneath(a.get(), b.get());  // from below the anchor
    EXPECT_EQ(names(), "dab");
    // Here the child comes from above its anchor, so removing it shifts nothing and the anchor's
    // index 0 can be used as it is.
    c->setChildBeneath(b.get(), d.get());  // from above it
    EXPECT_EQ(names(), "bda");
    c->setChildBeneath(d.get(), c.get());  // an anchor that is no child: nothing moves
    EXPECT_EQ(names(), "bda");
    c->setChildIndex(a.get(), 0);
    // The index is the child's place after the move, so 2 is the top of three: "abd" becomes
    // "adb".
    c->setChildIndex(b.get(), 2);
    EXPECT_EQ(names(), "adb");
    EXPECT_EQ(c->getChildByName("b"), b);
    // A name or an index that is not there gives null and does not throw.
    EXPECT_EQ(c->getChildByName("zz"), nullptr);
    EXPECT_EQ(c->getChildAt(7), nullptr);
    auto other = std::make_shared<rt::Sprite>();
    other->addChild(b);  // moving to another parent
    EXPECT_EQ(names(), "ad");
    EXPECT_TRUE(other->contains(b.get()));
    // The other sprite already holds b, so putting it inside b would close a cycle in the tree.
    // The call must refuse this.
    EXPECT_THROW(b->addChild(other), std::invalid_argument);
}

// Pointer routing: which object takes a press, with mouseEnabled and
// mouseChildren in play.
class PointerRouting : public ::testing::Test {
protected:
    // On the stage the panel covers 0 to 200 both ways, the button 50 to 90, and the icon is a
    // circle of radius 10 centred on (70, 70). The points used in the tests are picked from these
    // numbers.
    void SetUp() override {
        stage = std::make_shared<rt::Stage>();
        panel = box(0, 0, 200, 200, "panel");
        button = box(50, 50, 40, 40, "button");
        icon = std::make_shared<rt::Shape>();
        icon->name = "icon";
        icon->graphics.beginFill(0xFFFFFF);
        icon->graphics.drawCircle(20, 20, 10);
        button->addChild(icon);
        panel->addChild(button);
        stage->addChild(panel);
        // The listeners capture raw pointers, since an object holding a shared pointer to itself
        // in its own listener could keep itself alive. The icon has no listener here.
        for (auto* o : {static_cast<rt::DisplayObject*>(stage.get()), static_cast<rt::DisplayObject*>(panel.get()),
                        static_cast<rt::DisplayObject*>(button.get())})
            o->addEventListener(rt::MouseEvent::CLICK, [this, o](rt::Event& e) {
                // Each entry reads listener, "<", target, so one click shows both the path of the
                // event and where it began. The stage is given no name here, yet the expected
                // entries rely on it being called "stage".
                if (e.currentTarget() == o) clicks.push_back(o->name + "<" + static_cast<rt::DisplayObject*>(e.target())->name);
            });
    }
    // Asks for the target alone and dispatches nothing, so it can be called between flag changes
    // without filling the click log.
    std::string pressAt(double x, double y) {
        rt::DisplayObject* t = stage->mouseTargetAt(x, y);
        return t ? t->name : "none";
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> panel, button;
    std::shared_ptr<rt::Shape> icon;
    std::vector<std::string> clicks;
};

TEST_F(PointerRouting, TargetRules) {
    EXPECT_EQ(pressAt(70, 70), "button");   // the icon's hit belongs to its container
    EXPECT_EQ(pressAt(10, 10), "panel");
    EXPECT_EQ(pressAt(300, 300), "none");

    button->setMouseEnabled(false);         // passes its own drawing's hits through
    EXPECT_EQ(pressAt(70, 70), "panel");
    // Flags are put back before the next rule is tried, so that each expectation depends on one
    // rule at a time.
    button->setMouseEnabled(true);

    panel->setMouseChildren(false);         // the panel takes its children's hits
    EXPECT_EQ(pressAt(70, 70), "panel");
    panel->setMouseEnabled(false);          // ...and with that off, nobody does
    EXPECT_EQ(pressAt(70, 70), "none");
    panel->setMouseEnabled(true);
    panel->setMouseChildren(true);

    button->setVisible(false);
    EXPECT_EQ(pressAt(70, 70), "panel");
}

TEST_F(PointerRouting, ADrawingScaledToNothingTakesNoHit) {
    // Half-way through a turn a sign's width is 0: it must not take the
    // touches of the whole stage, which its singular transform maps onto its
    // first pixel.
    auto sign = box(300, 300, 40, 40, "sign");
    auto face = std::make_shared<rt::Shape>();
    face->graphics.beginFill(0xFFFFFF);
    face->graphics.drawRect(0, 0, 40, 40);
    sign->addChild(face);
    stage->addChild(sign);
    EXPECT_EQ(pressAt(310, 310), "sign");
    // The sign was added last and lies on top, so it would win wherever it took a hit. The points
    // below try the panel, the button and the sign's own place.
    sign->setScaleX(0);
    EXPECT_EQ(pressAt(10, 10), "panel");
    EXPECT_EQ(pressAt(70, 70), "button");
    EXPECT_EQ(pressAt(310, 310), "none");
    // The scale of 0 must leave nothing behind: with the width restored the same point is hit
    // again.
    sign->setScaleX(1);
    EXPECT_EQ(pressAt(310, 310), "sign");
}

TEST_F(PointerRouting, ClickBubblesFromTargetToStage) {
    stage->queuePointer(rt::Stage::PointerAction::Down, 70, 70);
    // The pointer may move between press and release, here by one pixel, as long as both land on
    // the same target.
    stage->queuePointer(rt::Stage::PointerAction::Up, 71, 70);
    stage->tick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"button<button", "panel<button", "stage<button"}));

    // Down on the button, up elsewhere: no click.
    clicks.clear();
    stage->queuePointer(rt::Stage::PointerAction::Down, 70, 70);
    // (150, 150) is still on the panel, which contains the button, yet the panel gets no click for
    // the pair either.
    stage->queuePointer(rt::Stage::PointerAction::Up, 150, 150);
    stage->tick();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRouting, ShapeFlagFollowsTheDrawnPixels) {
    // The circle's corner region is inside its box but not drawn.
    EXPECT_TRUE(icon->hitTestPoint(61, 61, false));
    // (61, 61) is about 12.7 from the centre (70, 70), beyond the radius of 10, but inside the
    // circle's box, which runs from 60 to 80.
    EXPECT_FALSE(icon->hitTestPoint(61, 61, true));
    EXPECT_TRUE(icon->hitTestPoint(70, 70, true));
}

TEST_F(PointerRouting, ExactFitMapsWindowPointsToTheStage) {
    stage->setWindowSize(1600, 600);  // 2x wide, 1.25x tall: aspect not kept
    // The two axes scale apart: 1600 / 800 = 2 and 600 / 480 = 1.25, so 140 / 2 and 87.5 / 1.25
    // both come to 70.
    rt::Point p = stage->windowToStage(140, 87.5);
    EXPECT_DOUBLE_EQ(p.x, 70);
    EXPECT_DOUBLE_EQ(p.y, 70);
    EXPECT_EQ(pressAt(p.x, p.y), "button");
    rt::Point corner = stage->stageToWindow().apply({800, 480});
    EXPECT_DOUBLE_EQ(corner.x, 1600);
    EXPECT_DOUBLE_EQ(corner.y, 600);
}

TEST_F(PointerRouting, RollOverAndOutFollowThePointer) {
    std::vector<std::string> log;
    for (auto* o : {static_cast<rt::DisplayObject*>(panel.get()), static_cast<rt::DisplayObject*>(button.get())}) {
        o->addEventListener(rt::MouseEvent::ROLL_OVER, [&log, o](rt::Event&) { log.push_back(o->name + " over"); });
        o->addEventListener(rt::MouseEvent::ROLL_OUT, [&log, o](rt::Event&) { log.push_back(o->name + " out"); });
    }
    stage->queuePointer(rt::Stage::PointerAction::Move, 10, 10);
    stage->queuePointer(rt::Stage::PointerAction::Move, 70, 70);
    // Moving onto the button is still inside the panel, so no panel out is sent at the second
    // move. Leaving both at once reports the inner object first.
    stage->queuePointer(rt::Stage::PointerAction::Move, 400, 400);
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"panel over", "button over", "button out", "panel out"}));
}

TEST(Stage, DragFollowsThePointerBeforeTheTick) {
    auto stage = std::make_shared<rt::Stage>();
    auto s = box(100, 100, 20, 20, "s");
    stage->addChild(s);
    // The press is queued before startDrag because the drag keeps the distance between pointer and
    // object, here (5, 10). The move to (205, 150) then puts the object at (200, 140).
    stage->queuePointer(rt::Stage::PointerAction::Down, 105, 110);
    s->startDrag();
    stage->queuePointer(rt::Stage::PointerAction::Move, 205, 150);
    EXPECT_DOUBLE_EQ(s->x(), 200);  // no tick needed
    EXPECT_DOUBLE_EQ(s->y(), 140);
    s->stopDrag();
    stage->queuePointer(rt::Stage::PointerAction::Move, 0, 0);
    EXPECT_DOUBLE_EQ(s->x(), 200);
}

TEST(Stage, EnterFrameListenersRemovedDuringTheBroadcastAreSkipped) {
    auto stage = std::make_shared<rt::Stage>();
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    std::vector<std::string> log;
    // Declared ahead of a's listener, which captures it by reference. It gets its value when b
    // registers, before the tick that reads it.
    rt::ListenerHandle hb = 0;
    a->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        log.push_back("a");
        b->removeEventListener(rt::Event::ENTER_FRAME, hb);
    });
    hb = b->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { log.push_back("b"); });
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // This is the last owner of a, since the listener captures b, hb and the log but not a itself.
    // Neither sprite was ever on the stage, so the broadcast reaches objects by their registration
    // and not through the tree.
    a.reset();  // destroyed objects leave the broadcast
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST(BitmapData, DrawRendersATreeIntoPixels) {
    auto tree = std::make_shared<rt::Sprite>();
    auto red = box(2, 2, 6, 4, "red");
    // Drops the fill and rectangle that box() drew, so that only pure red is left to compare.
    red->graphics.clear();
    red->graphics.beginFill(0xFF0000);
    red->graphics.drawRect(0, 0, 6, 4);
    auto faint = std::make_shared<rt::Shape>();
    faint->graphics.beginFill(0x0000FF, 1.0);
    faint->graphics.drawRect(10, 0, 4, 4);
    faint->setAlpha(0.5);
    tree->addChild(red);
    tree->addChild(faint);
    tree->setPosition(300, 300);  // the source's own transform is ignored

    rt::BitmapData bd(16, 8, true, 0);
    bd.draw(*tree);
    // The red box covers x 2 to 8 and y 2 to 6, so (4, 3) is inside it, while (0, 0) and (9, 7)
    // stay transparent.
    EXPECT_EQ(bd.getPixel32(4, 3), 0xFFFF0000u);
    EXPECT_EQ(bd.getPixel32(0, 0) >> 24, 0u);
    EXPECT_EQ(bd.getPixel32(9, 7) >> 24, 0u);
    std::uint32_t blue = bd.getPixel32(11, 1);
    // Half of 255 lies between two whole values, so the check allows for rounding in the blend.
    EXPECT_NEAR(double(blue >> 24), 128, 2);
    // Reads outside the picture give 0. Column 16 is the first one past a width of 16.
    EXPECT_EQ(bd.getPixel32(-1, 0), 0u);
    EXPECT_EQ(bd.getPixel32(16, 0), 0u);

    // A bitmap of these pixels hit-tests by their alpha.
    auto bm = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(16, 8, true, 0));
    // The same tree leaves pixel (1, 7) transparent: the pixel test misses there, while the box
    // test still hits.
    bm->bitmapData->draw(*tree);
    EXPECT_TRUE(bm->hitContent(4, 3, true));
    EXPECT_FALSE(bm->hitContent(1, 7, true));
    EXPECT_TRUE(bm->hitContent(1, 7, false));
}

// The first column drawn on row 3 of a 40 x 8 picture of the tree, or -1.
static int leftmostDrawn(rt::DisplayObject& tree) {
    rt::BitmapData bd(40, 8, true, 0);
    bd.draw(tree);
    // A pixel with the slightest alpha counts, so an edge that falls inside a pixel reports that
    // pixel's column.
    for (int x = 0; x < 40; ++x)
        if (bd.getPixel32(x, 3) >> 24) return x;
    return -1;
}

// A glide moves only the drawing: the position that hit tests and layering
// read is final at once, while the pixels travel there and settle.
TEST(DisplayObject, GlideShiftsTheDrawingAndSettles) {
    // Glides are timed by the scheduler's clock, so with this source they advance only through
    // advanceMs and the results do not depend on the machine's speed.
    auto time = std::make_shared<rt::SteppedTimeSource>();
    rt::TimerScheduler::instance().setTimeSource(time);
    auto tree = std::make_shared<rt::Sprite>();
    auto square = std::make_shared<rt::Shape>();
    square->graphics.beginFill(0xFF0000);
    square->graphics.drawRect(0, 0, 4, 4);
    square->setPosition(20, 2);
    tree->addChild(square);
    auto drawnLeft = [&] { return leftmostDrawn(*tree); };
    square->glideFrom(-16, 0, 200);
    EXPECT_EQ(drawnLeft(), 4);
    EXPECT_EQ(square->x(), 20);
    EXPECT_EQ(square->getBounds(tree.get()).x, 20);
    time->advanceMs(100);  // eased: three quarters of the way
    // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way, leaving an offset of -16 * 0.25 = -4,
    // so the square is drawn from 20 - 4 = 16.
    EXPECT_EQ(drawnLeft(), 16);
    time->advanceMs(100);
    EXPECT_EQ(drawnLeft(), 20);
    EXPECT_EQ(square->glideOffset().x, 0);
    square->glideFrom(5, 5, std::nan(""));  // a bad length means no glide
    // Had the glide started, the square would be drawn 5 lower, from row 7, and row 3 would be
    // empty, giving -1.
    EXPECT_EQ(drawnLeft(), 20);
    // The scheduler outlives the test, so the clock must come off here or a later test in the same
    // process would go on using it.
    rt::TimerScheduler::instance().setTimeSource(nullptr);
}

// A display scale draws the object smaller about its origin, eases back from
// a scale glide, and leaves position, bounds and hits as they are.
TEST(DisplayObject, DisplayScaleShrinksOnlyTheDrawingAndEasesBack) {
    auto time = std::make_shared<rt::SteppedTimeSource>();
    rt::TimerScheduler::instance().setTimeSource(time);
    auto tree = std::make_shared<rt::Sprite>();
    auto bar = std::make_shared<rt::Shape>();
    bar->graphics.beginFill(0xFF0000);
    bar->graphics.drawRect(-20, 0, 20, 4);  // ends at the origin, as a figure's feet do
    bar->setPosition(30, 2);
    tree->addChild(bar);
    auto drawnLeft = [&] { return leftmostDrawn(*tree); };
    EXPECT_EQ(drawnLeft(), 10);
    bar->setDisplayScale(0.5);
    // The bar reaches 20 * 0.5 = 10 left of its origin at 30, so drawing begins at 20.
    EXPECT_EQ(drawnLeft(), 20);
    EXPECT_EQ(bar->getBounds(tree.get()).x, 10) << "bounds ignore it";
    // Column 12 is no longer drawn at half size, but the hit test still goes by the full bar.
    EXPECT_TRUE(bar->hitTestPoint(12, 3));
    // Back to full size first, so that the glide alone accounts for the shrinking that follows.
    bar->setDisplayScale(1);
    bar->scaleGlideFrom(0.5, 200);
    EXPECT_EQ(drawnLeft(), 20);
    time->advanceMs(100);  // eased: three quarters of the way
    // The scale is 0.5 + 0.5 * 0.75 = 0.875, so the bar is 17.5 long and begins at 12.5. Pixel 12
    // is half covered and counts as drawn.
    EXPECT_EQ(drawnLeft(), 12);
    time->advanceMs(100);
    EXPECT_EQ(drawnLeft(), 10);
    bar->setDisplayScale(std::nan(""));  // a bad scale draws at full size
    EXPECT_EQ(bar->displayScale(), 1);
    rt::TimerScheduler::instance().setTimeSource(nullptr);
}
