/*
 * Compares a HitMap, built once for an area of the stage, with the stage's own search for the
 * pointer's target. Each scene is a function that fills a fresh stage, and the parameterised test
 * walks the area point by point, expecting the same object from both. A separate test checks the
 * boxes the map reports for one object: they must cover each sampled point that object takes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "runtime/BitmapData.h"
#include "runtime/PanelFixture.h"
#include "runtime/HitMap.h"
#include "runtime/LibraryBitmap.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace {

std::shared_ptr<rt::Shape> disc(double cx, double cy, double r, const std::string& name) {
    auto s = std::make_shared<rt::Shape>();
    s->name = name;
    s->graphics.beginFill(0xFFFFFF);
    s->graphics.drawCircle(cx, cy, r);
    return s;
}

// A ring of opaque pixels around a transparent middle, placed off its origin
// as the library's art is.
std::shared_ptr<rt::LibraryBitmap> ring(double offset, const std::string& name) {
    // The hole is centred, with 16 + 28 + 16 = 60 across and 12 + 16 + 12 = 40 down, so there is
    // an opaque border on each side.
    auto data = std::make_shared<rt::BitmapData>(60, 40, true, 0xFF336699, 2.0);
    data->fillRect(16, 12, 28, 16, 0);
    auto b = std::make_shared<rt::LibraryBitmap>(data, offset, offset);
    b->name = name;
    return b;
}

// Holds a builder and not a finished tree, so each test that uses the scene gets objects of its
// own.
struct Scene {
    std::string name;
    std::function<void(rt::Stage&)> build;
};
// GoogleTest finds this by argument-dependent lookup and shows the scene's name in messages, where
// it would otherwise print the struct's raw bytes.
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

// Scenes with every rule of pointer routing in play: drawings that pass their
// hits to their container, containers with mouseEnabled or mouseChildren off,
// hidden parts, turned, scaled and flattened parts, art with holes.
const Scene kScenes[] = {
    {"ButtonsOnAPanel",
     [](rt::Stage& s) {
         auto p = panel(10, 10, 300, 200, "panel");
         auto b = panel(40, 40, 80, 50, "button");
         b->addChild(disc(20, 20, 12, "icon"));
         p->addChild(b);
         auto off = panel(150, 60, 90, 90, "off");
         // The icon is a plain drawing, so its hits belong to this container, and with that
         // switched off they pass on to the panel.
         off->setMouseEnabled(false);
         off->addChild(disc(40, 40, 30, "offIcon"));
         p->addChild(off);
         s.addChild(p);
     }},
    {"ContainersTakingTheirChildrensHits",
     [](rt::Stage& s) {
         auto whole = panel(20, 20, 120, 120, "whole");
         whole->addChild(panel(60, 60, 100, 40, "sticksOut"));
         whole->setMouseChildren(false);
         s.addChild(whole);
         auto deaf = panel(100, 100, 120, 120, "deaf");
         deaf->setMouseChildren(false);
         // With both flags off neither the container nor its contents take a hit, so the search
         // has to go on to what lies beneath.
         deaf->setMouseEnabled(false);
         s.addChild(deaf);
         // Added last and so on top: it would win its points if invisible objects were not
         // skipped.
         auto hidden = panel(0, 0, 400, 300, "hidden");
         hidden->setVisible(false);
         s.addChild(hidden);
     }},
    {"TurnedScaledAndFlattened",
     [](rt::Stage& s) {
         auto turned = panel(150, 40, 120, 60, "turned");
         turned->setRotation(33);
         turned->setScaleX(1.37);
         turned->addChild(disc(30, 30, 25, "turnedIcon"));
         s.addChild(turned);
         auto flat = panel(30, 120, 80, 80, "flat");
         // A scale of 0 leaves the transform without an inverse, so stage points cannot be mapped
         // back into this object.
         flat->setScaleY(0);
         s.addChild(flat);
         // Fractional positions and scales put the edges between the whole points sampled, where a
         // rounding difference would show.
         auto small = panel(200.3, 150.7, 77.7, 33.3, "small");
         small->setScaleX(0.61);
         small->setScaleY(1.9);
         s.addChild(small);
     }},
    {"ArtWithHolesAndText",
     [](rt::Stage& s) {
         auto holder = std::make_shared<rt::Sprite>();
         holder->name = "holder";
         holder->setPosition(50.5, 30.25);
         holder->addChild(ring(7.5, "ring"));
         // Added before the holder and so beneath it, where it can be reached through the hole in
         // the ring.
         auto under = panel(40, 30, 60, 50, "under");
         s.addChild(under);
         s.addChild(holder);
         auto text = std::make_shared<rt::TextField>();
         text->name = "label";
         text->setPosition(180, 120);
         text->setBox(90, 30);
         s.addChild(text);
         auto plain = ring(0, "plainArt");  // a drawing straight on the stage
         plain->setPosition(250, 20);
         s.addChild(plain);
     }},
};

class HitMapMatches : public ::testing::TestWithParam<Scene> {};

TEST_P(HitMapMatches, EveryPointOfTheStageAsThePointerFindsIt) {
    auto stage = std::make_shared<rt::Stage>();
    GetParam().build(*stage);
    const rt::Rectangle area{0, 0, 400, 300};
    rt::HitMap map(*stage, area);
    int taken = 0;
    // Both loops include the far edge, which makes 401 * 301 = 120701 points. The edge is where
    // the two searches could differ on whether a boundary belongs to the area.
    for (double y = 0; y <= area.bottom(); y += 1)
        for (double x = 0; x <= area.right(); x += 1) {
            rt::DisplayObject* expected = stage->mouseTargetAt(x, y);
            // Stops at the first difference, since a wrong map could otherwise report thousands of
            // points.
            ASSERT_EQ(map.targetAt(x, y), expected) << "at (" << x << ", " << y << ")";
            taken += expected != nullptr;
        }
    // Without this a scene where both sides find nothing would pass and prove nothing.
    EXPECT_GT(taken, 0);
}

// The scene's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, HitMapMatches, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return info.param.name; });

TEST(HitMap, BoxesTakenInsideAnObjectHoldEveryPointItTakes) {
    auto stage = std::make_shared<rt::Stage>();
    kScenes[0].build(*stage);
    auto* p = dynamic_cast<rt::DisplayObjectContainer*>(stage->getChildByName("panel").get());
    rt::DisplayObject* button = p->getChildByName("button").get();
    rt::HitMap map(*stage, {0, 0, 400, 300});
    auto boxes = map.boxesTakenInside(*button);
    ASSERT_FALSE(boxes.empty());
    // The check runs one way: a box may also hold points the button does not take, but no point it
    // takes may lie outside the boxes.
    for (double y = 0; y < 300; ++y)
        for (double x = 0; x < 400; ++x) {
            if (map.targetAt(x, y) != button) continue;
            bool inBox = false;
            for (auto& b : boxes) inBox = inBox || b.contains(x, y);
            ASSERT_TRUE(inBox) << "at (" << x << ", " << y << ")";
        }
    // The panel's off part takes nothing, so nothing is boxed for it.
    EXPECT_TRUE(map.boxesTakenInside(*p->getChildByName("off")).empty());
}

}  // namespace
