// The stage's placement in windows of other shapes: the picture, the bars
// and the pointer all go through the same transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/FrameRecord.h"
#include "runtime/SdlRenderer.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

// What a frame of the stage draws, call by call, on a white background.
rt::FrameRecord recordOf(rt::Stage& stage) {
    rt::FrameRecord r;
    stage.renderInto(r, 800, 480, 0xFFFFFF);
    return r;
}

using Fit = rt::Stage::Fit;

TEST(StageFit, KeptProportionsCentreTheStageBetweenBars) {
    struct Case {
        const char* what;
        int w, h;
        rt::Rectangle stage;
    } cases[] = {
        {"same shape, twice the size", 1600, 960, {0, 0, 1600, 960}},
        {"wider: bars left and right", 1920, 960, {160, 0, 1600, 960}},
        {"taller: bars above and below", 800, 800, {0, 160, 800, 480}},
        {"a 4:3 monitor", 1024, 768, {0, 76.8, 1024, 614.4}},
    };
    rt::Stage stage;
    stage.setFit(Fit::KeepProportions);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Rectangle r = stage.stageRectIn(c.w, c.h);
        EXPECT_NEAR(r.x, c.stage.x, 1e-9);
        EXPECT_NEAR(r.y, c.stage.y, 1e-9);
        EXPECT_NEAR(r.width, c.stage.width, 1e-9);
        EXPECT_NEAR(r.height, c.stage.height, 1e-9);
        // The pointer maps back through the same placement, corners included.
        stage.setWindowSize(c.w, c.h);
        rt::Matrix m = stage.stageToWindow();
        for (rt::Point p : {rt::Point{0, 0}, rt::Point{800, 480}, rt::Point{123.5, 321}}) {
            rt::Point back = stage.windowToStage(m.apply(p).x, m.apply(p).y);
            EXPECT_NEAR(back.x, p.x, 1e-9);
            EXPECT_NEAR(back.y, p.y, 1e-9);
        }
    }
}

TEST(StageFit, StretchFillsTheWholeWindow) {
    rt::Stage stage;
    stage.setWindowSize(1920, 960);
    EXPECT_EQ(stage.fit(), Fit::Stretch);  // the device's exact fit is the runtime's default
    rt::Point p = stage.windowToStage(960, 480);
    EXPECT_DOUBLE_EQ(p.x, 400);
    EXPECT_DOUBLE_EQ(p.y, 240);
    stage.setFit(Fit::KeepProportions);
    p = stage.windowToStage(960, 480);
    EXPECT_DOUBLE_EQ(p.x, 400);
    EXPECT_DOUBLE_EQ(p.y, 240);
    // In a bar the pointer lies off the stage, so it hits nothing on it.
    p = stage.windowToStage(80, 480);
    EXPECT_LT(p.x, 0);
}

// A 1000 x 480 window: 100 px bars either side in the screen's colour, the
// stage's background inside, and a shape placed past the stage's right edge
// does not spill into the bar.
TEST(StageFit, BarsTakeTheScreensColourAndHideWhatLiesOffStage) {
    auto stage = std::make_shared<rt::Stage>();
    stage->setFit(Fit::KeepProportions);
    stage->setBarColourSource([] { return 0x336699u; });
    auto offStage = std::make_shared<rt::Shape>();
    offStage->graphics.beginFill(0xFF0000);
    offStage->graphics.drawRect(780, 0, 120, 480);
    stage->addChild(offStage);
    rt::SdlRenderer r(1000, 480);
    stage->renderInto(r, 1000, 480, 0xFFF4E2);
    r.finish();
    auto px = r.readPixels();
    auto at = [&](int x, int y) { return px[size_t(y) * 1000 + x]; };
    EXPECT_EQ(at(10, 240), 0xFF336699u);
    EXPECT_EQ(at(990, 10), 0xFF336699u);
    EXPECT_EQ(at(300, 240), 0xFFFFF4E2u);
    EXPECT_EQ(at(890, 240), 0xFFFF0000u);  // on the stage, inside its right edge
    EXPECT_EQ(at(905, 240), 0xFF336699u);  // past it: the bar
}

// Two records of the same tree: nothing to draw when nothing changed, the
// old and new places of what moved, everything when the tree changed shape;
// and drawing only those areas over the old picture gives the new picture.
TEST(FrameRecord, RedrawsExactlyWhatChanged) {
    auto stage = std::make_shared<rt::Stage>();
    auto still = std::make_shared<rt::Shape>();
    still->graphics.beginFill(0x0000FF);
    still->graphics.drawRect(500, 100, 200, 200);
    auto moving = std::make_shared<rt::Shape>();
    moving->graphics.beginFill(0x00FF00, 0.5);
    moving->graphics.drawRect(0, 0, 50, 50);
    stage->addChild(still);
    stage->addChild(moving);
    auto record = [&] { return recordOf(*stage); };
    rt::SdlRenderer kept(800, 480);
    stage->renderInto(kept, 800, 480, 0xFFFFFF);
    rt::FrameRecord before = record();
    // The kept picture with the parts drawn again is the picture drawn whole.
    auto keptIsWhole = [&](const std::vector<rt::Rectangle>& parts) {
        for (const rt::Rectangle& r : parts) kept.pushClip(r), stage->renderInto(kept, 800, 480, 0xFFFFFF), kept.popClip();
        kept.finish();
        rt::SdlRenderer fresh(800, 480);
        stage->renderInto(fresh, 800, 480, 0xFFFFFF);
        fresh.finish();
        return kept.readPixels() == fresh.readPixels();
    };

    auto same = rt::FrameRecord::changedAreas(before, record());
    ASSERT_TRUE(same);
    EXPECT_TRUE(same->empty()) << "a still screen must not be drawn again";

    moving->setPosition(520, 120);  // onto the still square
    moving->setAlpha(0.75);
    rt::FrameRecord after = record();
    auto areas = rt::FrameRecord::changedAreas(before, after);
    ASSERT_TRUE(areas);
    // The old place and the new are apart: two areas, neither the whole stage.
    ASSERT_EQ(areas->size(), 2u);
    for (const rt::Rectangle& r : *areas) EXPECT_LT(r.width * r.height, 100 * 100);
    EXPECT_TRUE(keptIsWhole(*areas));

    // A short move: the old place and the new overlap, and merge into one.
    before = record();
    moving->setPosition(540, 140);
    after = record();
    areas = rt::FrameRecord::changedAreas(before, after);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u);
    const rt::Rectangle* area = &areas->front();
    EXPECT_LE(area->x, 520);
    EXPECT_LE(area->y, 120);
    EXPECT_GE(area->right(), 590);
    EXPECT_GE(area->bottom(), 190);
    EXPECT_LT(area->right(), 700) << "the still square's far side is not drawn again";
    EXPECT_TRUE(keptIsWhole(*areas));

    // One drawing fewer: the calls no longer line up one for one, and only
    // its place is drawn again.
    before = after;
    moving->setVisible(false);
    after = record();
    areas = rt::FrameRecord::changedAreas(before, after);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u);
    area = &areas->front();
    EXPECT_LE(area->x, 540);
    EXPECT_GE(area->right(), 590);
    EXPECT_LT(area->width * area->height, 60 * 60);
    EXPECT_TRUE(keptIsWhole(*areas));
}

// A clip that comes or goes changes what every drawing after it shows, and
// a clear is the whole target: both draw everything again.
TEST(FrameRecord, AClipOrAClearComeOrGoneRedrawsEverything) {
    auto image = std::make_shared<rt::BitmapData>(10, 10, true, 0xFF00FF00u);
    rt::FrameRecord plain, clipped, cleared;
    plain.drawImage(*image, rt::Matrix::translation(5, 5), 1, true);
    clipped.pushClip({0, 0, 100, 100});
    clipped.drawImage(*image, rt::Matrix::translation(5, 5), 1, true);
    clipped.popClip();
    cleared.clear(0xFFFFFFFFu);
    cleared.drawImage(*image, rt::Matrix::translation(5, 5), 1, true);
    EXPECT_FALSE(rt::FrameRecord::changedAreas(plain, clipped));
    EXPECT_FALSE(rt::FrameRecord::changedAreas(clipped, plain));
    EXPECT_FALSE(rt::FrameRecord::changedAreas(plain, cleared));
    auto same = rt::FrameRecord::changedAreas(clipped, clipped);
    ASSERT_TRUE(same);
    EXPECT_TRUE(same->empty());
}

// So many drawings changed that matching them up is not worth it: all of it.
TEST(FrameRecord, ManyChangesRedrawEverything) {
    auto image = std::make_shared<rt::BitmapData>(10, 10, true, 0xFF00FF00u);
    rt::FrameRecord before, after;
    for (int i = 0; i <= rt::FrameRecord::kMaxEdits; ++i) {
        before.drawImage(*image, rt::Matrix::translation(i, 0), 1, true);
        after.drawImage(*image, rt::Matrix::translation(i, 1), 1, true);
    }
    EXPECT_FALSE(rt::FrameRecord::changedAreas(before, after));
}

// A crowd of pictures and shapes, some turned, some lying across the edges of
// the parts redrawn. (Scaled pictures are left out: the software renderer
// draws them through a copy made at the drawn size once it has been asked
// for twice, so a kept picture and a fresh one may round them apart.)
std::vector<std::shared_ptr<rt::DisplayObject>> crowd(rt::Stage& stage) {
    std::vector<std::shared_ptr<rt::DisplayObject>> all;
    for (int i = 0; i < 40; ++i) {
        auto data = std::make_shared<rt::BitmapData>(24 + i % 7 * 6, 18 + i % 5 * 8, true,
                                                     0x80000000u | std::uint32_t(i * 0x051B3D) % 0xFFFFFF, 2.0);
        data->fillRect(4, 4, 6, 6, 0xFFFFFFFFu);
        auto b = std::make_shared<rt::Bitmap>(data);
        b->setPosition(std::fmod(13.3 * i, 760), std::fmod(29.7 * i, 440));
        if (i % 4 == 1) b->setRotation(17.0 * i);
        stage.addChild(b);
        all.push_back(b);
        auto s = std::make_shared<rt::Shape>();
        s->graphics.beginFill(std::uint32_t(i * 0x3C6EF3) & 0xFFFFFF, 0.6);
        s->graphics.drawRoundRect(0, 0, 20 + i % 9 * 5, 14 + i % 4 * 7, 8);
        s->setPosition(std::fmod(19.1 * i, 780), std::fmod(11.9 * i, 460));
        if (i % 3 == 0) s->setRotation(-23.0 * i);
        stage.addChild(s);
        all.push_back(s);
    }
    return all;
}

// Frame after frame of a few things moving through the crowd, the kept
// picture redrawing only what changed (the drawings outside those parts
// skipped) is the picture drawn whole.
TEST(FrameRecord, AKeptPictureStaysThePictureDrawnWhole) {
    auto stage = std::make_shared<rt::Stage>();
    auto all = crowd(*stage);
    auto record = [&] { return recordOf(*stage); };
    rt::SdlRenderer kept(800, 480);
    stage->renderInto(kept, 800, 480, 0xFFFFFF);
    kept.finish();
    rt::FrameRecord shown = record();
    rt::SdlRenderer whole(800, 480);
    for (int frame = 1; frame <= 24; ++frame) {
        for (size_t k = frame % 3; k < all.size(); k += 11) {
            auto& o = all[k];
            o->setPosition(o->x() + 7.25 * (frame % 2 ? 1 : -0.5), o->y() + 3.5);
            if (k % 2) o->setRotation(o->rotation() + 11);
        }
        // Things come, go and change places in the drawing order.
        if (frame % 3 == 0) {
            auto& o = all[size_t(frame * 5) % all.size()];
            o->setVisible(!o->visible());
        }
        if (frame % 4 == 1) stage->setChildIndex(all[size_t(frame * 7) % all.size()].get(), frame * 3 % stage->numChildren());
        if (frame % 5 == 2) {
            auto s = std::make_shared<rt::Shape>();
            s->graphics.beginFill(0xC03060, 0.7);
            s->graphics.drawCircle(0, 0, 9 + frame % 4 * 3);
            s->setPosition(31.0 * frame, 17.0 * frame);
            stage->addChildAt(s, frame * 11 % stage->numChildren());
            all.push_back(s);
        }
        rt::FrameRecord now = record();
        auto areas = rt::FrameRecord::changedAreas(shown, now);
        ASSERT_TRUE(areas) << "frame " << frame;
        for (const rt::Rectangle& r : *areas) kept.pushClip(r), stage->renderInto(kept, 800, 480, 0xFFFFFF), kept.popClip();
        kept.finish();
        shown = std::move(now);
        stage->renderInto(whole, 800, 480, 0xFFFFFF);
        whole.finish();
        auto kp = kept.readPixels(), wp = whole.readPixels();
        auto apart = std::mismatch(kp.begin(), kp.end(), wp.begin()).first;
        ASSERT_TRUE(apart == kp.end()) << "frame " << frame << ": the kept picture differs first at ("
                                       << (apart - kp.begin()) % 800 << ", " << (apart - kp.begin()) / 800 << ")";
    }
}

}  // namespace
