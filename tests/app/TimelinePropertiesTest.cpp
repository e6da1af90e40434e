/*
 * Reads properties of display objects by name and compares the JSON values, first for a clip made
 * from a library document held in memory, then for a shape drawn away from its position.
 */
#include <gtest/gtest.h>

#include "app/ObjectProperties.h"
#include "runtime/Library.h"
#include "runtime/Shape.h"

TEST(ObjectProperties, ReadsAClipsTimeline) {
    std::vector<std::string> problems;
    auto doc = nlohmann::json::parse(R"({ "symbols": { "WAVE": { "totalFrames": 9, "labels": { "hi": 4 }, "layers": [] } } })");
    auto lib = rt::Library::fromDocuments("/nonexistent", {{"layouts/wave.json", doc}}, problems);
    ASSERT_TRUE(problems.empty());
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(lib->make("WAVE"));
    // Frame 5 has no label of its own; the label in force is the one that began at frame 4.
    clip->gotoAndStop(5);
    EXPECT_EQ(app::ObjectProperties::read(*clip, "currentFrame"), 5);
    EXPECT_EQ(app::ObjectProperties::read(*clip, "currentLabel"), "hi");
    EXPECT_EQ(app::ObjectProperties::read(*clip, "totalFrames"), 9);
    EXPECT_EQ(app::ObjectProperties::read(*clip, "isPlaying"), false);
    EXPECT_EQ(app::ObjectProperties::read(*clip, "class"), "WAVE");
    rt::Shape shape;
    // A shape has no timeline, and the answer is a JSON null.
    EXPECT_TRUE(app::ObjectProperties::read(shape, "currentFrame").is_null());
}

TEST(ObjectProperties, ReadWhereADrawingOnlyOffsetAndScaleDrawIt) {
    rt::Shape shape;
    shape.setPosition(730, 160);
    EXPECT_EQ(app::ObjectProperties::read(shape, "drawnX"), 730);
    EXPECT_EQ(app::ObjectProperties::read(shape, "drawnScale"), 1);
    shape.setDisplayOffset(-146, -34);
    shape.setDisplayScale(0.8);
    EXPECT_EQ(app::ObjectProperties::read(shape, "x"), 730) << "the position stays";
    // The offset is added to the position unscaled: 730 - 146 = 584 and 160 - 34 = 126.
    EXPECT_EQ(app::ObjectProperties::read(shape, "drawnX"), 584);
    EXPECT_EQ(app::ObjectProperties::read(shape, "drawnY"), 126);
    EXPECT_EQ(app::ObjectProperties::read(shape, "drawnScale"), 0.8);
}
