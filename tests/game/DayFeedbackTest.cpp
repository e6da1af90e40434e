// The salon day's drawn feedback as a player sees it: paid coins fly to the
// takings counter where the HUD draws it (at either HUD size), the larger HUD
// grows the takings bar with the rest, and a dimmed pop-up dims the bar as it
// dims everything else.
#include <gtest/gtest.h>

#include <cmath>

#include "CustomerFixture.h"
#include "day/effects/HudScale.h"
#include "platform/ScriptedFacebookClient.h"
#include "runtime/Bitmap.h"
#include "runtime/Fonts.h"
#include "runtime/SdlRenderer.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "shell/ShellWindows.h"
#include "ui/UiClasses.h"

namespace {

using customertest::SalonDayFixture;
using ui::SoundGame;

class DayFeedback : public SalonDayFixture {
protected:
    void SetUp() override {
        SalonDayFixture::SetUp();
        shell::registerShellClasses();  // the pause window
        ui::registerUiClasses();
        platform::Services::installOn(*stage_);
        SoundGame::setAssetDir(std::string(SALON_ASSET_DIR) + "/sounds");
        rt::Fonts::setAssetDir(SALON_ASSET_DIR);
    }
    void TearDown() override {
        day::HudScale::set(1);
        SalonDayFixture::TearDown();
    }
    day::GameStep3& running(int salon, int dayNumber) {
        auto& d = open(salon, dayNumber);
        openUntilStarted();
        ticks(d.arrivals().seatingFrames());
        return d;
    }
    rt::DisplayObjectContainer& effects() {
        return dynamic_cast<rt::DisplayObjectContainer&>(*day_->getChildByName("oEffects"));
    }
    // The HUD's coin: the day's own drawing of the flying coin's image.
    rt::Rectangle hudCoin(const rt::BitmapDataPtr& coin) {
        for (int i = 0; i < day_->numChildren(); ++i) {
            auto* b = dynamic_cast<rt::Bitmap*>(day_->getChildAt(i).get());
            if (b && b->bitmapData && b->bitmapData->path() == coin->path()) return b->getBounds(day_.get());
        }
        ADD_FAILURE() << "the HUD draws no coin";
        return {};
    }
    // The stage as the software renderer draws it.
    std::vector<std::uint32_t> shot() {
        rt::SdlRenderer renderer(rt::Stage::kWidth, rt::Stage::kHeight);
        renderer.renderStage(*stage_, rt::Matrix{}, 0xFFFFF4E2u);
        renderer.finish();
        return renderer.readPixels();
    }
    // Brightness of the stage pixel under a point of the takings bar.
    static double light(const std::vector<std::uint32_t>& px, rt::Point p) {
        const std::uint32_t c = px.at(size_t(std::lround(p.y)) * rt::Stage::kWidth + size_t(std::lround(p.x)));
        return 0.299 * double(c >> 16 & 255) + 0.587 * double(c >> 8 & 255) + 0.114 * double(c & 255);
    }
};

TEST_F(DayFeedback, PaidCoinsLandOnTheTakingsCounterAsTheHudDrawsIt) {
    for (double scale : {1.0, 1.25}) {
        SCOPED_TRACE(scale);
        if (day_ && day_->parent()) day_->parent()->removeChild(day_.get());
        running(1, 2);
        day::HudScale::set(scale);
        day_->takings().add(64);
        // Follow every flying coin to its last drawn place.
        rt::BitmapDataPtr image;
        rt::Rectangle last;
        int seen = 0;
        for (int frame = 0; frame < 60; ++frame) {
            ticks(1);
            for (int i = 0; i < effects().numChildren(); ++i) {
                auto* coin = dynamic_cast<rt::Bitmap*>(effects().getChildAt(i).get());
                if (!coin || !coin->visible()) continue;
                image = coin->bitmapData;
                last = coin->getBounds(day_.get());
                ++seen;
            }
        }
        ASSERT_TRUE(image) << "no coins flew";
        EXPECT_GT(seen, 5 * 10);
        const rt::Rectangle counter = hudCoin(image);
        EXPECT_NEAR(last.x + last.width / 2, counter.x + counter.width / 2, 1.0);
        EXPECT_NEAR(last.y + last.height / 2, counter.y + counter.height / 2, 1.0);
        EXPECT_NEAR(last.width, counter.width, 1.0) << "a landed coin is the counter's size";
    }
}

// She goes as herself: her figure under a storm cloud, without the balloon
// of what she wanted and her emptied hearts, with the lost one counted.
TEST_F(DayFeedback, ACustomerOutOfPatienceLeavesInAHuffWithoutHerBalloonAndHearts) {
    auto& d = running(1, 1);
    auto& c = customer(0);
    const double fullHeight = c.getBounds(&c).height;
    const rt::Point feet{c.x(), c.y()};
    c.hatiNow = 1;
    ticks(1);  // watched down to her last heart; pictured as she is taken off
    c.counterIdle = c.durasiHati - 1;
    for (int i = 0; i < 50 && inside(0); ++i) ticks(1);
    ASSERT_FALSE(inside(0));
    ASSERT_EQ(data::DataGame::lost, 1);
    ticks(1);
    rt::DisplayObjectContainer* huff = nullptr;
    for (int i = 0; i < effects().numChildren(); ++i)
        if (auto* s = dynamic_cast<rt::Sprite*>(effects().getChildAt(i).get()); s && s->numChildren() >= 2) huff = s;
    ASSERT_NE(huff, nullptr) << "no one left in a huff";
    rt::Bitmap* picture = nullptr;
    rt::TextField* minus = nullptr;
    for (int i = 0; i < huff->numChildren(); ++i) {
        auto part = huff->getChildAt(i);
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(part.get()); holder && holder->numChildren() == 1)
            picture = dynamic_cast<rt::Bitmap*>(holder->getChildAt(0).get());
        if (auto* t = dynamic_cast<rt::TextField*>(part.get())) minus = t;
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_LT(picture->getBounds(picture).height, fullHeight - 30) << "her balloon and hearts went with her";
    ASSERT_NE(minus, nullptr);
    EXPECT_EQ(minus->text(), "\xE2\x88\x92" "1");
    EXPECT_LT(minus->getBounds(d.getChildByName("oEffects").get()).bottom(), feet.y - picture->getBounds(picture).height)
        << "the count rises over her head";
}

TEST_F(DayFeedback, TheLargerHudGrowsTheTakingsBarWithTheRest) {
    running(1, 2);
    auto bar = day_->getChildByName("oTakings");
    auto money = day_->getChildByName("tMoney");
    const double barX = bar->x(), moneyX = money->x();
    day::HudScale::set(1.25);
    EXPECT_DOUBLE_EQ(bar->scaleX(), 1.25);
    EXPECT_DOUBLE_EQ(bar->scaleY(), 1.25);
    EXPECT_DOUBLE_EQ(bar->x() - day::HudScale::kOriginX, (barX - day::HudScale::kOriginX) * 1.25);
    EXPECT_DOUBLE_EQ(money->x() - day::HudScale::kOriginX, (moneyX - day::HudScale::kOriginX) * 1.25);
    day::HudScale::set(1);
    EXPECT_DOUBLE_EQ(bar->x(), barX);
    EXPECT_DOUBLE_EQ(bar->scaleX(), 1);
}

enum class PopUp { Pause, Win, Lose };

class DimmedPopUp : public DayFeedback, public ::testing::WithParamInterface<PopUp> {};

// The bar's gold fill loses light as the HUD's panel behind it does, so nothing of the HUD shines through a dimmed window.
TEST_P(DimmedPopUp, DimsTheTakingsBarWithTheSalon) {
    auto& d = running(1, 1);  // goal 200, expert goal 280
    d.takings().add(GetParam() == PopUp::Lose ? 150 : 200);  // a fresh day has taken nothing
    ticks(1);
    auto bar = d.getChildByName("oTakings");
    // The fill's left end and the HUD's panel just above it, clear of the
    // win window's rays.
    const rt::Point fill = bar->localToGlobal({12, 4}), panel = bar->localToGlobal({12, -7});
    const auto before = shot();
    switch (GetParam()) {
        case PopUp::Pause: d.onPause(); break;
        case PopUp::Win:
        case PopUp::Lose:
            d.arrivals().setClock(0);
            for (size_t i = 0; i < d.arrCustomer().size(); ++i) {
                customer(i).hatiNow = 1;
                customer(i).counterIdle = customer(i).durasiHati - 1;
            }
            for (int i = 0; i < 200 && !d.windowWin() && !d.windowLose(); ++i) ticks(1);
            ASSERT_TRUE(GetParam() == PopUp::Win ? bool(d.windowWin()) : bool(d.windowLose()));
            break;
    }
    ticks(30);
    const auto after = shot();
    const double fillKept = light(after, fill) / light(before, fill);
    const double panelKept = light(after, panel) / light(before, panel);
    EXPECT_LT(fillKept, 0.9) << "the gold fill stays bright";
    EXPECT_LT(panelKept, 0.9);
    EXPECT_NEAR(fillKept, panelKept, 0.15) << "the fill and the panel behind it dim alike";
}

INSTANTIATE_TEST_SUITE_P(Windows, DimmedPopUp, ::testing::Values(PopUp::Pause, PopUp::Win, PopUp::Lose),
                         [](const ::testing::TestParamInfo<PopUp>& p) {
                             return p.param == PopUp::Pause ? "Pause" : p.param == PopUp::Win ? "Win" : "Lose";
                         });

}  // namespace
