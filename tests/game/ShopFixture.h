/*
 * Describes a shop drawing as JSON and runs the real shop code on it under controlled time. The
 * helpers nest: shapes and texts go into spans, spans into clips, and shopSymbols returns the
 * clips by name for the library to load. ShopTest then opens and closes shops through the window
 * manager and moves frames, timers and the wall clock by hand. Its lookups walk the display tree
 * by instance name, so a name changed in the drawing must change in the lookups and in the shop
 * code that uses it.
 */
#pragma once
// A shop to test the shop's rules on: a small drawing with exactly the parts,
// frames and labels the shop drives (no art), the scripted services over a
// fresh record, and a stage to tick. The shop is built as the window manager
// builds it, for salon stageNow.
#include "GameFixture.h"

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DataGameJson.h"
#include "data/DataGame.h"
#include "platform/ScriptedClock.h"
#include "platform/Services.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/SteppedTimeSource.h"
#include "runtime/TimerScheduler.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"
#include "shop/DeliveryWatch.h"
#include "shop/Shop.h"
#include "shop/ShopWindows.h"
#include "ui/BmpButton.h"
#include "ui/ClickRouting.h"
#include "ui/Global.h"
#include "ui/SoundGame.h"

namespace shoptest {

using nlohmann::json;

// The "kind" key matters beyond drawing: span() uses it to tell a shape from a text.
inline json rect(double w = 40, double h = 40) {
    return {{"kind", "rect"}, {"w", w}, {"h", h}, {"color", "#808080"}};
}
// One layer of spans: each {name, symbol or text or shape, from, to, x, y}.
inline json span(const std::string& name, const json& what, int from, int to, double x = 0, double y = 0) {
    // One key at the first frame fixes the position for the whole span. A nameless span gets the
    // id "art" and no "name", so it is there to be drawn and not to be looked up.
    json s = {{"id", name.empty() ? "art" : name}, {"from", from}, {"to", to}, {"keys", {{{"frame", from}, {"x", x}, {"y", y}}}}};
    if (!name.empty()) s["name"] = name;
    // The type of what decides the entry: a string refers to another symbol, an object with "kind"
    // is a shape, and anything else is taken as a text.
    if (what.is_string()) s["symbol"] = what;
    else if (what.contains("kind")) s["shape"] = what;
    else s["text"] = what;
    return s;
}
inline json text() { return {{"width", 60}, {"height", 20}}; }
// Labels map a name to a frame number; actions map a frame number, written as a string, to what
// happens there.
inline json clipOf(int frames, json spans, json labels = json::object(), json actions = json::object()) {
    // A list of one span arrives as the span itself.
    if (spans.is_object()) spans = json::array({spans});
    json layers = json::array();
    int i = 0;
    // Each span gets a layer of its own (l0, l1 and so on), so spans of one clip may share frames.
    for (const auto& s : spans) layers.push_back({{"name", "l" + std::to_string(i++)}, {"spans", {s}}});
    json c = {{"layers", layers}, {"totalFrames", frames}, {"labels", labels}, {"actions", actions}};
    // Without actions the clip stops on frame 1 and waits to be moved. A caller that passes
    // actions loses this default and must give its own stops.
    if (actions.empty()) c["actions"] = {{"1", "stop"}};
    return c;
}
inline json button() {
    json b = clipOf(2, {span("", rect(30, 20), 1, 2)});
    b["class"] = "BitmapButton";
    return b;
}

inline json shopSymbols() {
    json sym = json::object();
    sym["T_BUTTON"] = button();
    sym["T_PLAIN"] = clipOf(1, {span("", rect(30, 20), 1, 1)});
    sym["T_DIGIT"] = clipOf(1, {span("digit", text(), 1, 1)});
    // Each pair of digits is a clip holding a text named "digit", which is why time() reads paths
    // such as "tTime/hours/digit".
    sym["T_TIME"] = clipOf(1, {span("hours", "T_DIGIT", 1, 1), span("minutes", "T_DIGIT", 1, 1, 20),
                               span("seconds", "T_DIGIT", 1, 1, 40), span("btnDoneSkip", "T_BUTTON", 1, 1, 0, 20)});
    // Frame 1 has no label; "stat1" to "stat3" follow on frames 2 to 4.
    sym["T_STATION"] = clipOf(4, {span("", rect(60, 60), 1, 4), span("tTime", "T_TIME", 1, 4, 0, 60)},
                              {{"stat1", 2}, {"stat2", 3}, {"stat3", 4}});
    sym["T_CLERK"] = clipOf(3, {span("", rect(60, 60), 1, 3), span("tTime", "T_TIME", 1, 3, 0, 60)});
    sym["T_CHAIR"] = clipOf(2, {span("", rect(30, 30), 1, 2)});
    sym["T_DESIGN"] = clipOf(6, {span("", rect(800, 10), 1, 6)});
    sym["T_BG"] = clipOf(3, {span("oDinding1", "T_DESIGN", 1, 3), span("oDinding2", "T_DESIGN", 1, 3),
                             span("oDinding3", "T_DESIGN", 1, 3), span("oLantai1", "T_DESIGN", 1, 3, 0, 400),
                             span("oLantai2", "T_DESIGN", 1, 3, 0, 400), span("oLantai3", "T_DESIGN", 1, 3, 0, 400)});
    // Decor tiles: "idle" + salon + design and "buy" + salon + design, each
    // followed by its highlighted look.
    json tileLabels = json::object();
    // Each design takes four frames: idle, its highlight, buy, its highlight. So "idle11" is 1,
    // "buy11" is 3, "idle12" is 5, and the last, "buy36", is 71.
    int f = 1;
    for (int s = 1; s <= 3; ++s)
        for (int i = 1; i <= 6; ++i) {
            tileLabels["idle" + std::to_string(s) + std::to_string(i)] = f;
            tileLabels["buy" + std::to_string(s) + std::to_string(i)] = f + 2;
            f += 4;
        }
    // After 18 designs f is 73, one past the end, so f - 1 gives the 72 frames.
    sym["T_TILE"] = clipOf(f - 1, {span("", rect(30, 30), 1, f - 1)}, tileLabels);
    sym["T_TILE"]["class"] = "BmpButton";
    // Same frames and labels as T_TILE but without its class; the buy panel shows it as a picture.
    sym["T_TILEPIC"] = clipOf(f - 1, {span("", rect(30, 30), 1, f - 1)}, tileLabels);
    json page = json::array();
    for (int i = 1; i <= 6; ++i) {
        // Walls are on frame 1 and floors on frame 2 at the same positions, so the frame of the
        // box chooses which six tiles exist.
        page.push_back(span("oWall" + std::to_string(i), "T_TILE", 1, 1, 40.0 * i, 100));
        page.push_back(span("oFloor" + std::to_string(i), "T_TILE", 2, 2, 40.0 * i, 100));
    }
    sym["T_PILIHBOX"] = clipOf(2, page);
    // Frames 1 and 9 are the two resting places. Playing from 1 halts at 9; playing on from 9
    // reaches 16, which jumps back to 1.
    sym["T_PILIH"] = clipOf(16, {span("oTab1", "T_PLAIN", 1, 16, 700, 100), span("oTab2", "T_PLAIN", 1, 16, 700, 140),
                                 span("oBox", "T_PILIHBOX", 1, 16)},
                            json::object(), {{"1", "stop"}, {"9", "stop"}, {"16", "gotoAndStop:1"}});
    // The buy panel's boxes.
    json stationLabels = json::object(), clerkLabels = json::object();
    // f starts again for the box labels, numbered in steps of three salons: "stat11" is 1,
    // "stat13" is 3, "stat31" is 4 and "stat93" is 15, hence the 15 frames of the station boxes.
    f = 1;
    for (int first : {1, 3, 5, 7, 9})
        for (int s = 1; s <= 3; ++s) stationLabels["stat" + std::to_string(first) + std::to_string(s)] = f++;
    // Here the first digit is the clerk and the second is fixed at 1, so "stat31" is frame 3 in a
    // clerk box but frame 4 in a station box.
    for (int n = 1; n <= 4; ++n) clerkLabels["stat" + std::to_string(n) + "1"] = n;
    // Playing from "floor" (2) halts at 3 and from "wall" (4) at 5, so the picture of one kind
    // never runs into the other.
    sym["T_BOX1"] = clipOf(5, {span("txtHarga", text(), 1, 5), span("oFloor", "T_TILEPIC", 2, 3),
                               span("oWall", "T_TILEPIC", 4, 5), span("oBuyFloorWall", "T_BUTTON", 1, 5, 100, 100)},
                           {{"floor", 2}, {"wall", 4}}, {{"1", "stop"}, {"3", "stop"}, {"5", "stop"}});
    sym["T_BOX2"] = clipOf(3, {span("txtHarga", text(), 1, 3), span("oBuyKursi", "T_BUTTON", 1, 3, 100, 100)});
    // Builds a box with just the prices and buttons that its ways to pay need. The oGem and oCoin
    // parts exist only when both are offered; the button name of a way not offered is ignored.
    auto stationBox = [&](bool gem, bool coin, const json& labels, const char* coinButton, const char* gemButton,
                          int frames) {
        json spans = json::array();
        if (gem) spans.push_back(span("txtHargaGem", text(), 1, frames));
        if (coin) spans.push_back(span("txtHargaCoin", text(), 1, frames, 0, 30));
        if (gem && coin) {
            spans.push_back(span("oGem", "T_PLAIN", 1, frames, 200, 0));
            spans.push_back(span("oCoin", "T_PLAIN", 1, frames, 200, 30));
        }
        if (coin) spans.push_back(span(coinButton, "T_BUTTON", 1, frames, 100, 100));
        if (gem) spans.push_back(span(gemButton, "T_BUTTON", 1, frames, 150, 100));
        return clipOf(frames, spans, labels);
    };
    sym["T_BOX3"] = stationBox(true, true, stationLabels, "btnStatCoin", "btnStatIM", 15);
    sym["T_BOX4"] = stationBox(false, true, stationLabels, "btnStatCoin", "btnStatIM", 15);
    sym["T_BOX5"] = stationBox(true, false, stationLabels, "btnStatCoin", "btnStatIM", 15);
    sym["T_BOX6"] = stationBox(true, true, clerkLabels, "btnClerkCoin", "btnClerkIM", 4);
    sym["T_BOX7"] = stationBox(true, false, clerkLabels, "btnClerkCoin", "btnClerkIM", 4);
    // Labels fill frames 1 to 10: clerk 1 has coin on 3 and gem on 4, clerk 4 has 9 and 10. Frames
    // 11 and 12 have no label and are the ones with txtKurang.
    json ketLabels = {{"coin", 1}, {"gem", 2}};
    for (int n = 1; n <= 4; ++n) {
        ketLabels["clerk" + std::to_string(n) + "coin"] = 1 + 2 * n;
        ketLabels["clerk" + std::to_string(n) + "gem"] = 2 + 2 * n;
    }
    sym["T_KETBOX"] = clipOf(12, {span("txtKurang", text(), 11, 12)}, ketLabels);
    // Frame 1 is empty and stopped, so the box and its close button do not exist until the clip
    // moves on.
    sym["T_KET"] = clipOf(6, {span("oBox", "T_KETBOX", 2, 6), span("btnCloseKet", "T_BUTTON", 2, 6, 300, 0)},
                          json::object(), {{"1", "stop"}, {"6", "stop"}});
    json buy = json::array({span("", rect(400, 300), 1, 7, 200, 100)});
    // Frame k holds oBox k and no other box; box() relies on this when it builds the name from the
    // current frame.
    for (int k = 1; k <= 7; ++k) buy.push_back(span("oBox" + std::to_string(k), "T_BOX" + std::to_string(k), k, k, 200, 100));
    buy.push_back(span("oKet", "T_KET", 1, 7, 250, 150));
    buy.push_back(span("btnSilang", "T_BUTTON", 1, 7, 560, 100));
    sym["T_BUY"] = clipOf(7, buy);
    sym["T_TUTBOX"] = clipOf(2, {span("", rect(100, 100), 1, 2)});
    // Its one stop is on frame 50, as passing actions drops the stop on frame 1. The three buttons
    // exist on frame 40 alone.
    sym["T_TUT"] = clipOf(50, {span("oBox", "T_TUTBOX", 31, 50, 300, 100), span("oRightTutShop", "T_BUTTON", 40, 40, 420, 300),
                               span("oLeftTutShop", "T_BUTTON", 40, 40, 300, 300),
                               span("oContTutShop", "T_BUTTON", 40, 40, 360, 340)},
                       {{"tut shop", 31}}, {{"50", "stop"}});
    json shop = json::array({span("", rect(800, 480), 1, 1)});
    for (int n = 1; n <= 10; ++n)
        shop.push_back(span("oStation" + std::to_string(n), "T_STATION", 1, 1, 70.0 * n - 60, 200));
    for (int n = 1; n <= 4; ++n) shop.push_back(span("oClerk" + std::to_string(n), "T_CLERK", 1, 1, 90.0 * n, 320));
    for (int n = 2; n <= 3; ++n) shop.push_back(span("oKursi" + std::to_string(n), "T_CHAIR", 1, 1, 500.0 + 40 * n, 420));
    // The second letter tells the two apart: tMoney goes to x 10, tGem to x 100.
    for (const char* t : {"tMoney", "tGem"}) shop.push_back(span(t, text(), 1, 1, t[1] == 'M' ? 10 : 100, 10));
    int x = 200;
    // x grows before it is used, so the four parts stand at 260, 320, 380 and 440.
    for (const char* b : {"bFinish", "bMap", "bTutShop", "bTambahCoin"}) shop.push_back(span(b, "T_PLAIN", 1, 1, x += 60, 10));
    shop.push_back(span("oBG", "T_BG", 1, 1));
    shop.push_back(span("oPilih", "T_PILIH", 1, 1));
    shop.push_back(span("oBuy", "T_BUY", 1, 1));
    shop.push_back(span("oShop", "T_TUT", 1, 1));
    // All three salons share one drawing; differences between them must come from the shop code
    // and the record.
    for (int s = 1; s <= 3; ++s) {
        sym["Shop" + std::to_string(s)] = clipOf(1, shop);
        sym["Shop" + std::to_string(s)]["class"] = "Shop";
    }
    auto popUp = [&](std::initializer_list<const char*> buttons, bool withText) {
        json spans = json::array({span("", rect(300, 200), 1, 1, 250, 140)});
        if (withText) spans.push_back(span("oText", text(), 1, 1, 300, 160));
        double bx = 260;
        for (const char* b : buttons) spans.push_back(span(b, "T_BUTTON", 1, 1, bx += 60, 300));
        return clipOf(1, spans);
    };
    sym["WINDOWSPEEDUP"] = popUp({"bYesSpeed", "bNoSpeed"}, true);
    sym["WINDOWNOTCOINPOPUP"] = popUp({"bCloseNotEnough"}, false);
    sym["WINDOWTAMBAHCOIN"] = popUp({"oCol1", "oCol2", "oCol3", "oCol4", "bSilangCoin"}, false);
    sym["WINDOWTAMBAHCOINPOPUP"] = popUp({"bOKCoin", "bCancelCoin"}, true);
    sym["WINDOWREWARDGEMDAILY"] = popUp({"bOkGetReward"}, false);
    sym["Transisi"] = clipOf(1, {span("", rect(800, 480), 1, 1)});
    return sym;
}

class ShopTest : public gametest::GameFixture {
protected:
    ShopTest() : GameFixture(settings()) {}
    // The base runs first because the steps after it use its stage and main window. Problems found
    // while loading the drawing are added as failures here, so a broken drawing is reported as
    // such and not just as a missing part later.
    void SetUp() override {
        GameFixture::SetUp();
        for (auto& p : problems_) ADD_FAILURE() << p;
        // Timers run on frames of the test's own clock.
        time_ = std::make_shared<rt::SteppedTimeSource>();
        rt::TimerScheduler::instance().setTimeSource(time_);
        rt::TimerScheduler::instance().installOn(*stage_);
        shop::installRewardCheck(*main_);
    }
    // The shop is closed while the base fixture still has its main window. The scheduler and
    // windowReward outlive a single test, so the time source and any open pop-up are let go here,
    // before the next test could meet them.
    void TearDown() override {
        close();
        shop::DeliveryWatch::stop();
        rt::TimerScheduler::instance().setTimeSource(nullptr);
        ui::Global::windowReward.reset();
        GameFixture::TearDown();
    }

    // The shop of salon s, built as the window manager builds it.
    shop::Shop& open(int salon = 1) {
        // Closing first lets a test call open() again to get a fresh shop on the same record.
        // References to the earlier shop must not be used after that.
        close();
        data::DataGame::stageNow = salon;
        main_->ShowWindow("Shop" + std::to_string(salon));
        shop_ = std::dynamic_pointer_cast<shop::Shop>(main_->windowOf("Shop" + std::to_string(salon)));
        EXPECT_TRUE(shop_);
        main_->windowKe = "Shop" + std::to_string(salon);
        return *shop_;
    }
    void close() {
        // With no shop open this does nothing, so open() and TearDown can call it freely.
        if (!shop_) return;
        main_->KillWindow(shop_->name);
        // The fixture's own pointer must go too, or it would keep the killed shop alive.
        shop_.reset();
    }
    // Frames at 20 a second: timers move with them; the wall clock does not.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            // Time moves before the stage ticks, so timers due in this frame see the new time. At
            // 20 frames a second each step is 50 ms.
            time_->advanceFrame(20);
            stage_->tick();
        }
    }
    // Seconds of play: the monotonic clock and the wall clock together.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            // The wall clock jumps the whole second before the 20 frames run, so a timer firing
            // anywhere within them already reads the end of that second.
            clock().advanceMs(1000);
            ticks(20);
        }
    }
    nlohmann::json stored() { return app::recordJson(true); }
    nlohmann::json calls() { return platform::Services::get().log.calls(); }

    // Follows a path such as "tTime/btnDoneSkip" one name at a time. The result is null if a name
    // is not found, if a step on the way is no container, or if the last part is not a MovieClip;
    // for a text use textAt().
    rt::MovieClip* part(const rt::DisplayObject* in, const std::string& path) {
        const rt::DisplayObject* at = in;
        size_t from = 0;
        while (at) {
            size_t slash = path.find('/', from);
            auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(at);
            // At the last name slash is npos, and the oversized length makes substr take the rest
            // of the path.
            at = box ? box->getChildByName(path.substr(from, slash - from)).get() : nullptr;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return const_cast<rt::MovieClip*>(dynamic_cast<const rt::MovieClip*>(at));
    }
    std::string textAt(const rt::DisplayObject* in, const std::string& path) {
        size_t slash = path.rfind('/');
        const rt::DisplayObject* box = slash == std::string::npos ? in : part(in, path.substr(0, slash));
        auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(box);
        auto* t = c ? dynamic_cast<rt::TextField*>(c->getChildByName(path.substr(slash + 1)).get()) : nullptr;
        return t ? t->text() : "<none>";
    }
    // A routed button of the open buy panel's box, pressed.
    bool route(const std::string& key, rt::MovieClip* button = nullptr) {
        // Stands in when the caller has no button to pass; it lives just for this call.
        rt::MovieClip dummy;
        return ui::ClickRouting::route(key, button ? *button : dummy);
    }
    // A press on a clip by its click event, as the platform delivers it.
    void click(rt::DisplayObject* target) {
        // Ends this helper alone, not the calling test, which goes on after the recorded failure.
        ASSERT_TRUE(target);
        rt::MouseEvent e(rt::MouseEvent::CLICK, true, 0, 0);
        target->dispatchEvent(e);
    }
    rt::MovieClip* box() { return shop_->oBuy ? part(shop_->oBuy.get(), "oBox" + std::to_string(shop_->oBuy->currentFrame())) : nullptr; }
    std::string time(rt::MovieClip* place) {
        return textAt(place, "tTime/hours/digit") + " " + textAt(place, "tTime/minutes/digit") + " " +
               textAt(place, "tTime/seconds/digit");
    }

    std::shared_ptr<rt::SteppedTimeSource> time_;
    std::shared_ptr<shop::Shop> shop_;

private:
    // The shop's small drawing instead of the game's art, seed 1.
    gametest::HeadlessGame::Settings settings() {
        gametest::HeadlessGame::Settings s = seeded(1);
        // The one layout document is handed over in memory under a root path that does not exist,
        // so the symbols are those of shopSymbols().
        s.library = [this] {
            return rt::Library::fromDocuments("/nonexistent", {{"layouts/shop-test.json", json{{"symbols", shopSymbols()}}}},
                                              problems_);
        };
        return s;
    }
    // Filled while the library loads and read in SetUp, which turns each entry into a test
    // failure.
    std::vector<std::string> problems_;
};

}  // namespace shoptest
