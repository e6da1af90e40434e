#pragma once
// Drawing-only effects of the salon day, laid over everything it watches and
// taking no pointer hits: coins that fly from the cashier desk to the HUD's
// takings when a payment lands, and a customer who runs out of patience
// leaving in a huff (a picture of her stomping off toward the door under a
// storm cloud, with a "-1" rising) after the day has already taken her off
// the screen. It only reads the day (its takings, lost count and figures)
// and never changes it, so play is the same with or without it.
//
// One switch turns it off (the later "reduced motion" setting): when
// DayEffects::enabled is false nothing is drawn.
#include <memory>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/Geometry.h"
#include "day/parts/DayView.h"
#include "shell/BaseClip.h"

namespace rt {
class BitmapData;
class Shape;
}

namespace day {


class DayEffects : public shell::BaseClip {
public:
    DayEffects();
    std::string className() const override { return "DayEffects"; }
    void Update() override;

    static bool enabled;

    // Where coins land: the centre of the HUD's coin as the HUD draws it now
    // (it grows with the larger HUD), in the day's space; beside the takings
    // text when the HUD has no coin, and at the coin's own place at its own
    // size when it has neither.
    static rt::Rectangle coinTarget(const rt::DisplayObjectContainer& day);
    static constexpr double kCoinX = 328, kCoinY = 18, kCoinSize = 20;
    static constexpr int kCoinFrames = 14;
    static constexpr int kLeaveFrames = 34;
    static constexpr int kTrailFrames = 24;
    // A move's glide: this many ms per stage unit, within these bounds.
    static constexpr double kMsPerUnit = 1.6, kMinGlideMs = 150, kMaxGlideMs = 420;

private:
    static rt::Rectangle coinTarget(const rt::DisplayObjectContainer& day, const std::shared_ptr<rt::BitmapData>& coin);
    struct Coin {
        std::shared_ptr<rt::DisplayObject> art;
        double fromX = 0, fromY = 0;
        int frame = 0;  // below 0: still waiting to start
    };
    struct Watched {
        std::weak_ptr<rt::DisplayObject> who;
        double x = 0, y = 0;
        int hearts = 0;
        std::shared_ptr<rt::BitmapData> picture;  // taken as she is taken off the screen
        double picX = 0, picY = 0;                // the picture's top-left from her feet
    };
    struct Huff {
        std::shared_ptr<rt::DisplayObjectContainer> art;
        std::shared_ptr<rt::DisplayObject> figure, cloud, minus;
        double x = 0, y = 0, doorX = 0;
        double top = 0;  // her head's top from her feet
        int frame = 0;
    };
    // The carried customer: lifted, with a shadow; the free stations of her
    // request glow; a drop that places her nowhere shows a cross.
    std::weak_ptr<rt::DisplayObject> carried_;
    std::string carriedFrom_;
    rt::Point carriedAt_;
    std::shared_ptr<rt::Shape> shadow_, glow_;
    std::shared_ptr<rt::DisplayObject> refusal_;
    int glowFrame_ = 0, refusalFrame_ = 0;
    void stepDrag(const rt::DisplayObjectContainer& day, const DayView& view);
    // Figures the day moves from place to place (customers, the owner):
    // their drawing travels the way while their position is already there.
    struct Seen {
        std::weak_ptr<rt::DisplayObject> who;
        double x = 0, y = 0;
    };
    std::vector<Seen> seen_;
    void glideMoves(const rt::DisplayObjectContainer& day, const DayView& view);
    // The owner's footsteps from where she faded out to where she appears.
    struct Trail {
        std::shared_ptr<rt::Shape> art;
        std::weak_ptr<rt::DisplayObject> who;
        double fromX = 0, fromY = 0, toX = 0, toY = 0;
        int frame = 0;
    };
    std::vector<Trail> trails_;
    void startTrail(const std::shared_ptr<rt::DisplayObject>& who, double fromX, double fromY);
    void stepTrails();
    // The owner holds the tool of the station she stands by.
    void ownerTool(const rt::DisplayObjectContainer& day);
    void stepRefusal();
    bool started_ = false;
    DayViewOf viewOf_;
    int money_ = 0, lost_ = 0;
    std::vector<Coin> coins_;
    std::vector<Watched> watched_;
    std::vector<Huff> huffs_;

    void watchCustomers(const DayView& view);
    // A customer down to her last heart is pictured as the day takes her off
    // the screen (still drawn then), once, for leaving in a huff.
    rt::Subscription removals_;
    void pictureLeaving(rt::Event& e);
    void spendCoins(int fromX, int fromY);
    void startHuff(const Watched& w);
    void stepCoins();
    void stepHuffs();
};

}  // namespace day
