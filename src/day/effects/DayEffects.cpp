/*
 * Each frame compares the day with what was remembered from earlier frames and turns the
 * differences into short drawings: risen takings launch coins, a figure that moved glides, a
 * watched customer gone as the lost count rises becomes a huff. Update makes these comparisons
 * first, then stores the new takings and lost count, then advances the running animations. The
 * huff's picture comes by another path: a removal listener, attached on the first Update that
 * finds a view, stores it in the customer's watched entry, where the next watchCustomers finds it
 * and passes it to startHuff.
 */
#include "day/effects/DayEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/parts/DayView.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "ui/PlayerOptions.h"

namespace day {

// Rewritten by every Update that finds a view, so a value set elsewhere lasts only until then.
bool DayEffects::enabled = true;

namespace {

// Expects t from 0 to 1 and is slow at both ends: 0.25 gives 0.125, 0.5 gives 0.5, 0.75 gives
// 0.875.
double easeInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

// Callers must test for null: spendCoins gives up, startHuff goes without the cloud, and
// coinTarget falls back to the takings text.
std::shared_ptr<rt::DisplayObject> make(const std::string& symbol) {
    try {
        auto o = rt::Library::create(symbol);
        if (o) o->setMouseEnabled(false);
        return o;
    } catch (const std::exception&) {
        return nullptr;  // a drawing the library lacks: the effect goes without it
    }
}

// What of a customer leaves with her: her figure, not the balloon of what
// she wanted nor her emptied hearts (nor her unseen hit area).
bool leavesWithHer(const std::string& part) {
    return part != "oBalon" && part != "oHati" && part != "oHatiPecah" && part != "oHit";
}

// The same figure, told by who owns it, without locking the weak pointer.
bool same(const std::weak_ptr<rt::DisplayObject>& seen, const std::shared_ptr<rt::DisplayObject>& figure) {
    // Compares control blocks, not addresses. The weak pointer keeps its block alive, so a new
    // customer allocated where a destroyed one stood is not mistaken for her.
    return !seen.owner_before(figure) && !figure.owner_before(seen);
}

// Measured in the customer's own space, so x and y are offsets from her position and can be used
// again wherever she last stood.
rt::Rectangle figureBounds(const rt::DisplayObjectContainer& c) {
    rt::Rectangle all;
    for (int i = 0; i < c.numChildren(); ++i) {
        auto part = c.getChildAt(i);
        if (!part->visible() || !leavesWithHer(part->name)) continue;
        all = all.united(part->getBounds(&c));
    }
    return all;
}

}  // namespace

DayEffects::DayEffects() {
    AddDispatcher();
    stop();
    setMouseEnabled(false);
}

void DayEffects::Update() {
    auto* day = parent();
    const auto* view = viewOf_.find(day);
    if (!view) return;
    // The player may ask for less motion in the options, even over a paused day.
    enabled = !ui::PlayerOptions::reducedMotion();
    // The first pass takes the current figures as its baseline, so takings already earned by then
    // launch no coins.
    if (!started_) {
        started_ = true;
        money_ = view->shownTakings();
        lost_ = data::DataGame::lost;
        removals_ = rt::Subscription(*day, rt::Event::REMOVED, [this](rt::Event& e) { pictureLeaving(e); });
    }
    if (enabled) {
        // One burst of coins for each rise seen, whatever the amount; it starts from the desk, or
        // from a fixed point when the day has none.
        if (view->shownTakings() > money_) {
            const auto desk = day->getChildByName("oKasir");
            spendCoins(desk ? int(desk->x()) + 70 : 670, desk ? int(desk->y()) + 14 : 350);
        }
        watchCustomers(*view);
        stepDrag(*day, *view);
        glideMoves(*day, *view);
        ownerTool(*day);
    }
    // Must follow the comparisons above, which need the old values. It also runs while effects are
    // off, so money earned meanwhile does not burst into coins when they come back on.
    money_ = view->shownTakings();
    lost_ = data::DataGame::lost;
    // The steps run even when effects are off, so drawings already started still finish and are
    // removed. They also come after the launches: a new huff is created without a position and
    // gets its first one here, in the same Update.
    stepCoins();
    stepTrails();
    stepHuffs();
    stepRefusal();
}

// First settles a change of the held customer, then draws for the current one. A direct switch
// from one customer to another passes through both halves in a single call.
void DayEffects::stepDrag(const rt::DisplayObjectContainer& day, const DayView& view) {
    const rt::DisplayObjectPtr held = view.carriedCustomer();
    auto* who = dynamic_cast<actors::Customer*>(held.get());
    auto carried = carried_.lock();
    if (carried && carried != held) {
        // Let go: back on the floor; nowhere new to be means a refusal.
        carried->setDisplayOffset(0, 0);
        auto* c = dynamic_cast<actors::Customer*>(carried.get());
        // Her recorded place is compared with the one noted at pick-up. If she was taken off the
        // day while carried, there is no cross.
        if (c && c->tempatCust == carriedFrom_ && carried->parent() == &day) {
            // A red disc with a white cross over where she was let go.
            auto mark = std::make_shared<rt::Sprite>();
            auto disc = std::make_shared<rt::Shape>();
            disc->graphics.lineStyle(2.5, 0xFFFFFF);
            disc->graphics.beginFill(0xE8435A);
            disc->graphics.drawCircle(0, 0, 15);
            mark->addChild(disc);
            // Each bar is drawn centred on its own origin, so the two rotations cross in the
            // middle of the disc.
            for (double r : {45.0, -45.0}) {
                auto bar = std::make_shared<rt::Shape>();
                bar->graphics.beginFill(0xFFFFFF);
                bar->graphics.drawRoundRect(-9, -2.5, 18, 5, 5);
                bar->setRotation(r);
                mark->addChild(bar);
            }
            mark->setMouseEnabled(false);
            refusal_ = mark;
            refusal_->setMouseEnabled(false);
            refusalFrame_ = 0;
            refusal_->setPosition(carriedAt_.x, carriedAt_.y - 60);
            addChild(refusal_);
        }
        carried_.reset();
        carried = nullptr;
    }
    // Built once, then only shown or hidden. The glow goes in at index 0 so that it lies beneath
    // the other effects of this layer.
    if (!shadow_) {
        shadow_ = std::make_shared<rt::Shape>();
        shadow_->graphics.beginFill(0x4A3B47, 0.22);
        shadow_->graphics.drawRoundRect(-24, -6, 48, 12, 12);
        shadow_->setMouseEnabled(false);
        addChild(shadow_);
        glow_ = std::make_shared<rt::Shape>();
        glow_->setMouseEnabled(false);
        addChildAt(glow_, 0);
    }
    if (!who) {
        shadow_->setVisible(false);
        glow_->setVisible(false);
        return;
    }
    if (!carried) {
        carried_ = held;
        carriedFrom_ = who->tempatCust;
        glowFrame_ = 0;
    }
    who->setDisplayOffset(0, -8);
    const rt::Point g = who->glideOffset();
    // Where she is drawn under the finger: a refusal shows there.
    carriedAt_ = {who->x() + g.x, who->y() + g.y};
    shadow_->setVisible(true);
    shadow_->setPosition(who->x() + g.x, who->y() + g.y);
    // Free stations of the kind she asks for.
    const std::string want = who->getChildByName("oBalon") && who->asking() ? who->requestLabel() : "";
    glow_->graphics.clear();
    // Pulse swings between 0.1 and 0.6, so the ring's alpha runs from 0.5 to 1 and the fill's from
    // about 0.06 to 0.33. One beat takes about 14 frames.
    const double pulse = 0.35 + 0.25 * std::sin(++glowFrame_ * 0.45);
    for (int p = 1; p <= 10; ++p) {
        auto st = day.getChildByName("oStation" + std::to_string(p));
        if (!st || !st->visible() || want != data::DataGame::stationPlace(p).request || view.shownStations().taken(p)) continue;
        // A deep gold ring that reads on the pale floors of every salon.
        glow_->graphics.lineStyle(4, 0xF2B233, std::min(1.0, pulse + 0.4));
        glow_->graphics.beginFill(0xFFE9A0, pulse * 0.55);
        glow_->graphics.drawRoundRect(st->x() - 4, st->y() - 4, 118, 98, 22);
    }
    // The one station that takes her if she is let go now: what the player
    // sees is what the drop does.
    const int target = view.shownStations().dropPlace(who->getChildByName("oHit").get(), {who->x(), who->y()}, want);
    // A target of 0 means no station would take her. This mark is drawn after the loop so that its
    // larger, thicker ring covers the pulsing one.
    if (auto st = target ? day.getChildByName("oStation" + std::to_string(target)) : nullptr) {
        glow_->graphics.lineStyle(6, 0xE0901A);
        glow_->graphics.beginFill(0xFFD766, 0.6);
        glow_->graphics.drawRoundRect(st->x() - 8, st->y() - 8, 126, 106, 26);
        glow_->graphics.lineStyle(3, 0xFFFFFF, 0.95);
        glow_->graphics.endFill();
        glow_->graphics.drawRoundRect(st->x() - 2, st->y() - 2, 114, 94, 20);
    }
    glow_->setVisible(true);
}

// Compares each figure's position with the one in seen_, then replaces the whole list. A figure
// seen for the first time has no entry and does not glide, and one that left the day is forgotten.
void DayEffects::glideMoves(const rt::DisplayObjectContainer& day, const DayView& view) {
    std::vector<Seen> now;
    auto owner = day.getChildByName("oChar");
    std::vector<rt::DisplayObjectPtr> movers;
    if (owner) movers.push_back(owner);
    const rt::DisplayObjectPtr held = view.carriedCustomer();
    for (const auto& c : view.shownCustomers())
        if (c && c->parent() == &day) movers.push_back(c);
    for (const auto& child : movers) {
        auto it = std::find_if(seen_.begin(), seen_.end(),
                               [&](const Seen& s) { return same(s.who, child); });
        if (it != seen_.end()) {
            const double dx = it->x - child->x(), dy = it->y - child->y();
            const double dist = std::hypot(dx, dy);
            const rt::Point g = child->glideOffset();
            // Carried or already travelling (a drop's glide): leave it be.
            const bool carried = child == held;
            if (dist > 2 && !carried && g.x == 0 && g.y == 0) {
                // The offset points back to the old place: a move from x 100 to 300 gives dx -200
                // and lasts 320 ms. Moves shorter than about 94 units take the minimum time, those
                // longer than about 262 the maximum.
                child->glideFrom(dx, dy, std::clamp(dist * kMsPerUnit, kMinGlideMs, kMaxGlideMs));
                // The threshold also keeps the trail's length above zero, which stepTrails relies
                // on when it divides by it.
                if (child == owner && dist > 40) startTrail(child, it->x, it->y);
            }
        }
        // Noted even for a carried or gliding figure, so a move that was skipped now does not set
        // off a glide later.
        now.push_back({child, child->x(), child->y()});
    }
    seen_ = std::move(now);
}

void DayEffects::startTrail(const std::shared_ptr<rt::DisplayObject>& who, double fromX, double fromY) {
    auto steps = std::make_shared<rt::Shape>();
    steps->setMouseEnabled(false);
    addChildAt(steps, 0);
    trails_.push_back({steps, who, fromX, fromY, who->x(), who->y(), 0});
}

void DayEffects::stepTrails() {
    for (auto& t : trails_) {
        ++t.frame;
        // Footsteps along her way, left and right of it, laid behind her as
        // her drawing travels, so they show where she went and never run
        // ahead of her.
        const double dx = t.toX - t.fromX, dy = t.toY - t.fromY, dist = std::hypot(dx, dy);
        // The share of the way her drawing has covered, from the glide offset still left: 50 of
        // 200 units remaining gives 0.75. If she no longer exists it stays 1 and the whole trail
        // shows.
        double done = 1;
        if (auto who = t.who.lock()) {
            const rt::Point g = who->glideOffset();
            done = 1 - std::hypot(g.x, g.y) / dist;
        }
        const double nx = -dy / dist, ny = dx / dist;
        // About one step per 26 units: a way of 130 gives 5 steps, placed at sixths of the way so
        // that none falls on either end.
        const int n = std::clamp(int(dist / 26), 2, 14);
        t.art->graphics.clear();
        for (int i = 1; i <= n; ++i) {
            const double at = double(i) / (n + 1);
            // Keeps the steps 14 units behind her. On a way of 130 with half of it done the limit
            // is about 0.39, so the steps at 1/6 and 2/6 show and the one at 3/6 waits.
            if (at > done - 14 / dist) break;
            const double side = i % 2 ? 4.0 : -4.0;
            const double x = t.fromX + dx * at + nx * side, y = t.fromY + dy * at + ny * side;
            t.art->graphics.lineStyle(1.5, 0xFFFFFF, 0.9);
            t.art->graphics.beginFill(0xE7849B, 0.75);
            t.art->graphics.drawRoundRect(x - 4.5, y - 2.5, 9, 5, 5);
        }
        // Full strength for the first half, then a linear fade: frame 18 of 24 gives 0.5.
        t.art->setAlpha(t.frame < kTrailFrames / 2 ? 1.0 : std::max(0.0, 2.0 - 2.0 * t.frame / kTrailFrames));
    }
    trails_.erase(std::remove_if(trails_.begin(), trails_.end(),
                                 [this](Trail& t) {
                                     if (t.frame < kTrailFrames) return false;
                                     removeChild(t.art);
                                     return true;
                                 }),
                  trails_.end());
}

// Picks the tool by the shortest distance from the owner to a point inside each visible station.
// Stations 1 and 2 share the first entry, 9 and 10 the last; at equal distance the lower number
// wins.
void DayEffects::ownerTool(const rt::DisplayObjectContainer& day) {
    auto owner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(day.getChildByName("oChar"));
    if (!owner) return;
    auto tool = std::dynamic_pointer_cast<rt::MovieClip>(owner->getChildByName("oTool"));
    if (!tool) return;
    // By station pairs: wash, cut and colour, blow-dry, spa, manicure; the desk.
    static const char* byPair[] = {"towel", "scissors", "dryer", "jar", "polish"};
    std::string best = "scissors";
    double nearest = 1e9;
    for (int p = 1; p <= 10; ++p) {
        auto st = day.getChildByName("oStation" + std::to_string(p));
        if (!st || !st->visible()) continue;
        const double d = std::hypot(st->x() + 55 - owner->x(), st->y() + 60 - owner->y());
        if (d < nearest) nearest = d, best = byPair[(p - 1) / 2];
    }
    if (auto desk = day.getChildByName("oKasir")) {
        // The desk must be strictly nearer than the best station; a tie keeps the station's tool.
        if (std::hypot(desk->x() + 65 - owner->x(), desk->y() + 60 - owner->y()) < nearest) best = "notes";
    }
    // Checked first so that the clip is sent to a label only when the tool changes, not on every
    // frame.
    if (tool->currentLabel() != best) tool->gotoAndStop(best);
}

void DayEffects::stepRefusal() {
    if (!refusal_) return;
    ++refusalFrame_;
    // A quick shake, then gone.
    refusal_->setX(refusal_->x() + (refusalFrame_ < 8 ? (refusalFrame_ % 2 ? 4 : -4) : 0));
    // Opaque through frame 8, then fading: frame 11 gives 0.5, and frame 14 reaches 0 and is
    // removed.
    refusal_->setAlpha(refusalFrame_ < 8 ? 1 : std::max(0.0, 1 - (refusalFrame_ - 8) / 6.0));
    if (refusalFrame_ >= 14) {
        removeChild(refusal_);
        refusal_.reset();
    }
}

// Creates a coin only to learn its image. stepCoins calls the other overload with a flying coin's
// image and so avoids creating one on every frame.
rt::Rectangle DayEffects::coinTarget(const rt::DisplayObjectContainer& day) {
    auto probe = std::dynamic_pointer_cast<rt::Bitmap>(make("HUD_COIN_IMG"));
    return coinTarget(day, probe ? probe->bitmapData : nullptr);
}

rt::Rectangle DayEffects::coinTarget(const rt::DisplayObjectContainer& day, const rt::BitmapDataPtr& coin) {
    // The HUD's coin is the day's own drawing of the flying coin's image.
    for (int i = 0, n = coin ? day.numChildren() : 0; i < n; ++i) {
        auto* icon = dynamic_cast<const rt::Bitmap*>(day.getChildAt(i).get());
        if (!icon || !icon->visible() || !icon->bitmapData) continue;
        // Matching by path as well lets two separately loaded copies of the same image count as
        // the same coin.
        if (icon->bitmapData != coin && icon->bitmapData->path() != coin->path()) continue;
        return icon->getBounds(&day);
    }
    if (auto money = day.getChildByName("tMoney")) {
        const rt::Rectangle b = money->getBounds(&day);
        // A square as tall as the text, just to its left: text at x 300 with height 20 gives a
        // square from 280 to 300.
        return {b.x - b.height, b.y, b.height, b.height};
    }
    return {kCoinX - kCoinSize / 2, kCoinY - kCoinSize / 2, kCoinSize, kCoinSize};
}

void DayEffects::spendCoins(int fromX, int fromY) {
    for (int i = 0; i < 5; ++i) {
        auto art = make("HUD_COIN_IMG");
        if (!art) return;
        art->setVisible(false);
        addChild(art);
        // The negative start frame staggers the coins by two frames each, the fifth waiting from
        // -8. They stay hidden until stepCoins has placed them.
        coins_.push_back({art, double(fromX + (i % 2 ? 8 : -8)), double(fromY - i * 3), -2 * i});
    }
}

void DayEffects::stepCoins() {
    if (coins_.empty()) return;
    auto* day = dynamic_cast<rt::DisplayObjectContainer*>(parent());
    auto* flying = dynamic_cast<rt::Bitmap*>(coins_.front().art.get());
    // Looked up again on every frame, so coins in flight follow the HUD if its scale changes. The
    // front coin's image serves for all, since all come from the same symbol.
    const rt::Rectangle to = day ? coinTarget(*day, flying ? flying->bitmapData : nullptr)
                                 : rt::Rectangle{kCoinX - kCoinSize / 2, kCoinY - kCoinSize / 2, kCoinSize, kCoinSize};
    const double toX = to.x + to.width / 2, toY = to.y + to.height / 2;
    for (auto& c : coins_) {
        ++c.frame;
        if (c.frame < 0) continue;
        const double t = std::min(1.0, double(c.frame) / kCoinFrames);
        const double e = easeInOut(t);
        // An arc up and over to the counter, shrinking to the counter's coin
        // as it lands; its centre follows the path.
        const double x = c.fromX + (toX - c.fromX) * e;
        // The sine lifts the path by up to 90 at mid-flight: from y 350 to 18, halfway lies at 184
        // - 90 = 94.
        const double y = c.fromY + (toY - c.fromY) * e - 90 * std::sin(t * std::numbers::pi);
        const rt::Rectangle own = c.art->getBounds(c.art.get());
        const double landing = own.width > 0 ? to.width / own.width : 1;
        // Goes from 1.3 to the scale that matches the target's width: an image 40 wide landing on
        // 20 ends at 0.5 and passes 0.9 halfway.
        const double s = 1.3 + (landing - 1.3) * t;
        c.art->setVisible(true);
        c.art->setScaleX(s);
        c.art->setScaleY(s);
        // The image's origin need not be its centre, so the scaled distance between the two is
        // subtracted.
        c.art->setPosition(x - (own.x + own.width / 2) * s, y - (own.y + own.height / 2) * s);
        c.art->setAlpha(t < 1 ? 1 : 0.6);
    }
    // A coin is drawn once on the counter, then goes.
    coins_.erase(std::remove_if(coins_.begin(), coins_.end(),
                                [this](Coin& c) {
                                    if (c.frame <= kCoinFrames) return false;
                                    removeChild(c.art);
                                    return true;
                                }),
                 coins_.end());
}

void DayEffects::watchCustomers(const DayView& view) {
    auto* day = parent();
    // Who is still on the screen: update them; who has gone: remember the loss.
    std::vector<Watched> still;
    const bool lostOne = data::DataGame::lost > lost_;
    bool shown = false;
    for (auto& w : watched_) {
        auto who = w.who.lock();
        if (who && who->parent() == day) {
            still.push_back(w);
            continue;
        }
        // Gone this frame with the lost count up and no heart left to pay:
        // she left unhappy.
        if (lostOne && !shown && w.hearts <= 1) {
            startHuff(w);
            shown = true;
        }
    }
    watched_ = std::move(still);
    for (const auto& child : view.shownCustomers()) {
        if (!child || child->parent() != day) continue;
        auto* c = dynamic_cast<actors::Customer*>(child.get());
        if (!c) continue;
        auto it = std::find_if(watched_.begin(), watched_.end(),
                               [&](const Watched& w) { return same(w.who, child); });
        if (it == watched_.end()) {
            Watched w;
            w.who = child;
            watched_.push_back(w);
            // push_back may move the storage, so the iterator is taken again.
            it = watched_.end() - 1;
        }
        // Refreshed while she is on the day, so that after she goes the entry still holds the last
        // place she was seen, where the huff begins.
        it->x = c->x();
        it->y = c->y();
        it->hearts = c->hatiNow;
    }
}

void DayEffects::pictureLeaving(rt::Event& e) {
    // Removals of any part inside the day bubble here too: only her own.
    // (Only display objects are taken off a container.)
    auto* target = static_cast<rt::DisplayObject*>(e.target());
    // Passes only direct children of the day. It relies on the event arriving before she is
    // detached, while her parent is still set.
    if (!enabled || !target || target->parent() != parent()) return;
    auto* c = dynamic_cast<actors::Customer*>(target);
    // The day raises its lost count only after removing her, so it cannot be asked here. Anyone
    // down to the last heart is pictured, and watchCustomers later decides whether the picture is
    // used.
    if (!c || c->hatiNow > 1) return;
    const auto figure = target->shared_from_this();
    auto it = std::find_if(watched_.begin(), watched_.end(), [&](const Watched& w) { return same(w.who, figure); });
    if (it == watched_.end()) return;
    const rt::Rectangle b = figureBounds(*c);
    // With no usable size no picture is taken, and the huff then shows only the cloud and the
    // "-1".
    if (b.width <= 0 || b.height <= 0 || b.width >= 400 || b.height >= 400) return;
    // Her balloon and hearts are left out of the picture only while it is
    // taken.
    std::vector<rt::DisplayObject*> hidden;
    for (int k = 0; k < c->numChildren(); ++k) {
        auto part = c->getChildAt(k);
        // Only parts that are visible now are listed, so restoring them afterwards does not reveal
        // one that was already hidden.
        if (part->visible() && !leavesWithHer(part->name)) hidden.push_back(part.get());
    }
    for (auto* part : hidden) part->setVisible(false);
    auto pic = std::make_shared<rt::BitmapData>(int(std::ceil(b.width)), int(std::ceil(b.height)));
    // Shifts her top left corner to the bitmap's origin: bounds starting at -30, -120 are moved by
    // 30, 120.
    pic->draw(*c, rt::Matrix::translation(-b.x, -b.y));
    for (auto* part : hidden) part->setVisible(true);
    it->picture = pic;
    it->picX = b.x;
    it->picY = b.y;
}

void DayEffects::startHuff(const Watched& w) {
    auto art = std::make_shared<rt::Sprite>();
    art->setMouseEnabled(false);
    Huff h;
    h.art = art;
    h.x = w.x;
    h.y = w.y;
    h.doorX = 469;
    // Without a picture her height is unknown, so a fixed -130 places the cloud and the "-1".
    h.top = w.picture ? w.picY : -130;
    h.frame = 0;
    if (auto door = parent() ? parent()->getChildByName("oClose") : nullptr) h.doorX = door->x() + 28;
    if (w.picture) {
        auto fig = std::make_shared<rt::Bitmap>(w.picture);
        fig->setMouseEnabled(false);
        auto holder = std::make_shared<rt::Sprite>();
        holder->setMouseEnabled(false);
        // The picture is offset inside a holder whose origin is her own position, so stepHuffs can
        // place the holder there and rock her about that point.
        fig->setPosition(w.picX, w.picY);
        holder->addChild(fig);
        art->addChild(holder);
        h.figure = holder;
    }
    if ((h.cloud = make("BOX_FX_STORM_IMG"))) art->addChild(h.cloud);
    // The literal is split because a hex escape takes in every hex digit that follows, and would
    // otherwise swallow the 1.
    auto minus = std::make_shared<rt::TextField>("\xE2\x88\x92" "1", "fontCalibri", 24, 0xE8435A);
    minus->setBold(true);
    minus->setOutline(0xFFFFFF, 3);
    minus->setBox(50, 30);
    minus->setAlign(rt::TextField::Align::Center);
    minus->setMouseEnabled(false);
    art->addChild(minus);
    h.minus = minus;
    addChild(art);
    huffs_.push_back(h);
}

void DayEffects::stepHuffs() {
    for (auto& h : huffs_) {
        ++h.frame;
        const double t = double(h.frame) / kLeaveFrames;
        // She stomps off toward the door: a bob on every step, fading out.
        const double walk = std::min(1.0, t * 1.3);
        // She covers 60 percent of the way and stops there from frame 27 on: from x 200 toward a
        // door at 469 she ends near 361.
        const double x = h.x + (h.doorX - h.x) * walk * 0.6;
        const double stomp = -std::abs(std::sin(h.frame * 0.9)) * 5;
        if (h.figure) {
            h.figure->setPosition(x, h.y + stomp);
            h.figure->setRotation(std::sin(h.frame * 0.9) * 4);
            h.figure->setAlpha(std::max(0.0, 1 - t * t));
        }
        if (h.cloud) {
            // Just over her head, following her out.
            h.cloud->setPosition(x, h.y + h.top - 22 + std::sin(h.frame * 0.5) * 2);
            // The cloud grows to 0.55 over its first five frames; frame 2 gives 0.22.
            const double s = 0.55 * std::min(1.0, h.frame / 5.0);
            h.cloud->setScaleX(s);
            h.cloud->setScaleY(s);
            // Opaque until 0.6 of the time has passed, then fading to nothing at the end: 0.8
            // gives 0.5.
            h.cloud->setAlpha(std::max(0.0, 1 - std::max(0.0, t - 0.6) / 0.4));
        }
        // The lost customer, counted: a "-1" rising over the cloud from where
        // she stood, clear of her neighbours' balloons.
        h.minus->setPosition(h.x - 25, h.y + h.top - 70 - 24 * t);
        h.minus->setAlpha(std::max(0.0, 1 - std::max(0.0, t - 0.5) / 0.5));
    }
    huffs_.erase(std::remove_if(huffs_.begin(), huffs_.end(),
                                [this](Huff& h) {
                                    if (h.frame < kLeaveFrames) return false;
                                    removeChild(h.art);
                                    return true;
                                }),
                 huffs_.end());
}

}  // namespace day
