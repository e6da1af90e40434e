// The stage's placement in windows of other shapes: the picture, the bars
// and the pointer all go through the same transform.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/FrameSignature.h"
#include "runtime/SdlRenderer.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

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

TEST(FrameSignature, ChangesExactlyWhenThePictureDoes) {
    auto stage = std::make_shared<rt::Stage>();
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics.beginFill(0x00FF00);
    shape->graphics.drawRect(0, 0, 50, 50);
    stage->addChild(shape);
    auto signature = [&] {
        rt::FrameSignature s;
        stage->renderInto(s, 800, 480, 0xFFFFFF);
        return s.value();
    };
    const auto first = signature();
    EXPECT_EQ(signature(), first) << "a still screen must not be drawn again";
    shape->setX(1);
    const auto moved = signature();
    EXPECT_NE(moved, first);
    shape->setAlpha(0.5);
    EXPECT_NE(signature(), moved);
    shape->setAlpha(1);
    shape->setX(0);
    EXPECT_EQ(signature(), first);
    shape->setVisible(false);
    EXPECT_NE(signature(), first);
}

}  // namespace
