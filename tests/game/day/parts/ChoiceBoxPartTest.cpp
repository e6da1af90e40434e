// The choice box's state on its own: one pick a box, the present style's
// plain face, each pooled face dealt once, and the close's reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "day/parts/ChoiceBox.h"
#include "platform/Services.h"
#include "runtime/Sprite.h"

namespace {

using day::ChoiceBox;

// Follows a choice box from opening, through the offer and deal of faces, to its close. An offer
// fills a pool, and the deal moves the pool's faces onto the styles, except the present one, which
// stays plain. Closing hands back the customer, clears the pick and resets the faces and pool.
class ChoiceBoxPart : public ::testing::Test {
protected:
    // The box is a member and so is built before SetUp runs; the services are in place only from
    // here on, in time for the deals.
    void SetUp() override { platform::Services::install(platform::Services::scripted(::testing::TempDir(), 7)); }
    ChoiceBox box;
    std::shared_ptr<rt::Sprite> panel = std::make_shared<rt::Sprite>(), customer = std::make_shared<rt::Sprite>();
};

TEST_F(ChoiceBoxPart, TakesOnePickAndForgetsTheLastClosedBoxOnOpening) {
    box.open(panel, customer);
    EXPECT_TRUE(box.isOpen());
    EXPECT_TRUE(box.pick());
    EXPECT_FALSE(box.pick()) << "one pick a box";
    EXPECT_EQ(box.close(false), customer);
    EXPECT_FALSE(box.isOpen());
    EXPECT_FALSE(box.picked());
    EXPECT_EQ(box.lastClosed(), panel) << "kept until the next one opens";
    box.open(std::make_shared<rt::Sprite>(), customer);
    EXPECT_FALSE(box.lastClosed());
}

TEST_F(ChoiceBoxPart, ThePresentStyleIsPlainAndEveryPooledFaceIsDealtOnce) {
    box.open(panel, customer);
    // Eight styles less the present one leave seven to fill, which is exactly the size of this
    // pool.
    box.offerHair(8, 4, {3, 1, 1, 1, 4, 4, 4}, {1, 3, 4});
    box.setPresentCut(2, "3");
    box.dealCuts();
    ASSERT_EQ(box.cutFaces().size(), 9u);
    EXPECT_EQ(box.cutFace(2), 1);
    // Slot 0 belongs to no style and is skipped, which puts style 2 at index 1 for the erase
    // below. Sorting keeps the check independent of the order dealt.
    std::vector<int> dealt(box.cutFaces().begin() + 1, box.cutFaces().end());
    dealt.erase(dealt.begin() + 1);  // the present cut's
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<int>{1, 1, 1, 3, 4, 4, 4}));
    EXPECT_TRUE(box.cutPool().empty());
    EXPECT_EQ(box.cutFace(0), 1);
    EXPECT_EQ(box.cutFace(99), 1) << "outside the styles: plain";
    box.close(false);
    EXPECT_EQ(box.cutPool(), (std::vector<int>{3, 1, 1, 4, 4}));
    EXPECT_EQ(box.cutFaces(), std::vector<int>{1});
    EXPECT_EQ(box.presentCut(), 2) << "the present style stays until the next box";
}

TEST_F(ChoiceBoxPart, KeepsTheStyleShownAndItsFace) {
    box.open(panel, customer);
    box.offerNails();
    box.dealNails();
    box.startOn(0, true);
    EXPECT_EQ(box.shownStyle(), 0) << "the bare hand";
    EXPECT_EQ(box.shownFace(), 1);
    box.show(4, box.nailFace(4));
    EXPECT_EQ(box.shownStyle(), 4);
    EXPECT_EQ(box.shownFace(), box.nailFace(4));
    // Style 3 starts on face 1 whatever face the deal gave it.
    box.startOn(3, false);
    EXPECT_EQ(box.shownFace(), 1) << "a new box opens plain";
    EXPECT_FALSE(box.steps());
}

}  // namespace
