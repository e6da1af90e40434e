/*
 * Plays the small motions laid over the salon day: coins flying at a payment, an unhappy customer
 * stomping off, the shadow and station glow of a drag, glides between places and the tool in the
 * owner's hand. Update() drives it all by comparing the day's money, lost count and figure
 * positions with what the previous call stored. A difference starts an effect, and the step
 * methods then move the running ones on by one frame per call. Nothing happens unless the parent
 * is a GameStep3.
 */
#include "day/DayEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/GameStep3.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "ui/PlayerOptions.h"

namespace day {

// Overwritten from the player's option on each Update() under a day, so a value set elsewhere
// lasts no longer than that.
bool DayEffects::enabled = true;

namespace {

// Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875, so motion starts and ends
// slowly.
double easeInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

// May return null, so callers must check. Mouse input is off to keep a passing drawing from
// catching taps.
std::shared_ptr<rt::DisplayObject> make(const std::string& symbol) {
    try {
        auto o = rt::Library::create(symbol);
        if (o) o->setMouseEnabled(false);
        return o;
    } catch (const std::exception&) {
        return nullptr;  // a drawing the library lacks: the effect goes without it
    }
}

}  // namespace

DayEffects::DayEffects() {
    AddDispatcher();
    stop();
    setMouseEnabled(false);
}

void DayEffects::Update() {
    auto* day = dynamic_cast<GameStep3*>(parent());
    if (!day) return;
    // The player may ask for less motion in the options, even over a paused day.
    enabled = !ui::PlayerOptions::reducedMotion();
    // The first call just takes the current totals as its baseline; otherwise money already in the
    // till would throw coins at once.
    if (!started_) {
        started_ = true;
        money_ = day->jumUang;
        lost_ = data::DataGame::lost;
    }
    if (enabled) {
        // Any rise counts as one payment, whatever the amount, and throws the same handful of
        // coins.
        if (day->jumUang > money_) {
            const auto desk = day->getChildByName("oKasir");
            spendCoins(desk ? int(desk->x()) + 70 : 670, desk ? int(desk->y()) + 14 : 350);
        }
        // Has to run before lost_ is updated below, because it compares the two counts to learn
        // whether someone was lost.
        watchCustomers();
        stepDrag(*day);
        glideMoves(*day);
        ownerTool(*day);
    }
    // Stored even with effects off, so switching them on again does not replay payments made in
    // between.
    money_ = day->jumUang;
    lost_ = data::DataGame::lost;
    // These run outside the enabled test, so effects already under way still finish and take their
    // drawings off the screen.
    stepCoins();
    stepHuffs();
    stepRefusal();
}

// carried_ holds the customer seen in hand on the last call. Comparing it with the day's present
// drag tells a pick-up, a carry and a drop apart.
void DayEffects::stepDrag(GameStep3& day) {
    auto* who = dynamic_cast<actors::Customer*>(day.tampungCust.get());
    auto carried = carried_.lock();
    if (carried && (!day.bolDrag || carried != day.tampungCust)) {
        // Let go: back on the floor; nowhere new to be means a refusal.
        carried->setDisplayOffset(0, 0);
        auto* c = dynamic_cast<actors::Customer*>(carried.get());
        // The same tempatCust as at pick-up means the drop found no new place. The parent test
        // leaves out a customer who has been taken off the screen meanwhile.
        if (c && c->tempatCust == carriedFrom_ && carried->parent() == &day) {
            // A red disc with a white cross over where she was let go.
            auto mark = std::make_shared<rt::Sprite>();
            auto disc = std::make_shared<rt::Shape>();
            disc->graphics.lineStyle(2.5, 0xFFFFFF);
            disc->graphics.beginFill(0xE8435A);
            disc->graphics.drawCircle(0, 0, 15);
            mark->addChild(disc);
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
            // x() and y() are her place, while a glide may still draw her elsewhere: at x 300 with
            // an offset of 120 the mark goes to 420.
            const rt::Point g = carried->glideOffset();
            refusal_->setPosition(carried->x() + g.x, carried->y() + g.y - 60);
            addChild(refusal_);
        }
        carried_.reset();
        carried = nullptr;
    }
    // Both shapes are built once and then just shown or hidden. The glow goes in at index 0 to lie
    // beneath the other effects.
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
    if (!day.bolDrag || !who) {
        shadow_->setVisible(false);
        glow_->setVisible(false);
        return;
    }
    // A new pick-up: her place is kept for the refusal test at the drop, and the pulse starts
    // afresh.
    if (!carried) {
        carried_ = day.tampungCust;
        carriedFrom_ = who->tempatCust;
        glowFrame_ = 0;
    }
    // She is drawn 8 units higher while the shadow stays at her own position, which makes her look
    // lifted.
    who->setDisplayOffset(0, -8);
    const rt::Point g = who->glideOffset();
    shadow_->setVisible(true);
    shadow_->setPosition(who->x() + g.x, who->y() + g.y);
    // Free stations of the kind she asks for.
    static const char* kinds[] = {"", "Bath", "Bath", "Cut", "Cut", "Blow", "Blow", "Cream", "Cream", "Mani", "Mani"};
    // The list is indexed by station number, so entry 0 is a filler. Without a visible balloon the
    // wish is "", which equals none of entries 1 to 10, and no station glows.
    auto balloon = std::dynamic_pointer_cast<rt::MovieClip>(who->getChildByName("oBalon"));
    const std::string want = balloon && balloon->visible() ? balloon->currentLabel() : "";
    glow_->graphics.clear();
    // Swings between 0.1 and 0.6, about 14 frames a beat, so the outline's alpha runs from 0.4 to
    // 0.9 and the fill's from 0.05 to 0.3.
    const double pulse = 0.35 + 0.25 * std::sin(++glowFrame_ * 0.45);
    for (int p = 1; p <= 10; ++p) {
        auto st = day.getChildByName("oStation" + std::to_string(p));
        if (!st || !st->visible() || want != kinds[p] || day.stations().taken(p)) continue;
        glow_->graphics.lineStyle(4, 0xFFE08A, pulse + 0.3);
        glow_->graphics.beginFill(0xFFF3B0, pulse * 0.5);
        glow_->graphics.drawRoundRect(st->x() - 4, st->y() - 4, 118, 98, 22);
    }
    glow_->setVisible(true);
}

// Turns a sudden change of place into a glide: the figure already stands at its new position and
// is drawn travelling from the one noted on the last call.
void DayEffects::glideMoves(GameStep3& day) {
    std::vector<Seen> now;
    auto owner = day.getChildByName("oChar");
    for (int i = 0, n = day.numChildren(); i < n; ++i) {
        auto child = day.getChildAt(i);
        if (child != owner && !dynamic_cast<actors::Customer*>(child.get())) continue;
        // A figure not noted before has no old place to come from, so newcomers appear without a
        // glide.
        auto it = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.who.lock() == child; });
        if (it != seen_.end()) {
            const double dx = it->x - child->x(), dy = it->y - child->y();
            const double dist = std::hypot(dx, dy);
            const rt::Point g = child->glideOffset();
            // Carried or already travelling (a drop's glide): leave it be.
            const bool carried = day.bolDrag && child == day.tampungCust;
            // Moves of 2 units or less are ignored. The time grows with the distance but stays
            // within the two limits, so short hops remain visible and long ones do not drag.
            if (dist > 2 && !carried && g.x == 0 && g.y == 0)
                child->glideFrom(dx, dy, std::clamp(dist * kMsPerUnit, kMinGlideMs, kMaxGlideMs));
        }
        now.push_back({child, child->x(), child->y()});
    }
    // Replacing the whole list also forgets figures that have left.
    seen_ = std::move(now);
}

void DayEffects::ownerTool(GameStep3& day) {
    auto owner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(day.getChildByName("oChar"));
    if (!owner) return;
    auto tool = std::dynamic_pointer_cast<rt::MovieClip>(owner->getChildByName("oTool"));
    if (!tool) return;
    // By station pairs: wash, cut and colour, blow-dry, spa, manicure; the desk.
    static const char* byPair[] = {"towel", "scissors", "dryer", "jar", "polish"};
    // Stays the choice when no station or desk is found.
    std::string best = "scissors";
    double nearest = 1e9;
    for (int p = 1; p <= 10; ++p) {
        auto st = day.getChildByName("oStation" + std::to_string(p));
        if (!st || !st->visible()) continue;
        // Measured from a point inside the station, since x() and y() are its upper left corner.
        const double d = std::hypot(st->x() + 55 - owner->x(), st->y() + 60 - owner->y());
        // Integer division maps a pair to one tool: stations 3 and 4 both give 1, the scissors.
        if (d < nearest) nearest = d, best = byPair[(p - 1) / 2];
    }
    if (auto desk = day.getChildByName("oKasir")) {
        if (std::hypot(desk->x() + 65 - owner->x(), desk->y() + 60 - owner->y()) < nearest) best = "notes";
    }
    // The label is compared first so the clip is not sent to the same frame on every call.
    if (tool->currentLabel() != best) tool->gotoAndStop(best);
}

void DayEffects::stepRefusal() {
    if (!refusal_) return;
    ++refusalFrame_;
    // A quick shake, then gone.
    refusal_->setX(refusal_->x() + (refusalFrame_ < 8 ? (refusalFrame_ % 2 ? 4 : -4) : 0));
    refusal_->setAlpha(refusalFrame_ < 8 ? 1 : std::max(0.0, 1 - (refusalFrame_ - 8) / 6.0));
    if (refusalFrame_ >= 14) {
        removeChild(refusal_);
        refusal_.reset();
    }
}

void DayEffects::spendCoins(int fromX, int fromY) {
    for (int i = 0; i < 5; ++i) {
        auto art = make("HUD_COIN_IMG");
        if (!art) return;
        art->setVisible(false);
        addChild(art);
        // The negative start frame is a delay: coin 0 leaves at once, coin 4 starts at -8, and
        // stepCoins() keeps each hidden until its count reaches 0.
        coins_.push_back({art, double(fromX + (i % 2 ? 8 : -8)), double(fromY - i * 3), -2 * i});
    }
}

void DayEffects::stepCoins() {
    for (auto& c : coins_) {
        ++c.frame;
        if (c.frame < 0) continue;
        const double t = std::min(1.0, double(c.frame) / kCoinFrames);
        const double e = easeInOut(t);
        // An arc up and over to the counter, shrinking as it lands.
        const double x = c.fromX + (kCoinX - c.fromX) * e - 10;
        // The sine is 0 at both ends and 1 halfway, so the coin rises 90 units above the straight
        // path and still lands on the counter.
        const double y = c.fromY + (kCoinY - c.fromY) * e - 90 * std::sin(t * std::numbers::pi) - 10;
        const double s = 1.0 - 0.3 * t;
        c.art->setVisible(true);
        c.art->setPosition(x, y);
        c.art->setScaleX(s);
        c.art->setScaleY(s);
        // Fades over the last 15 percent of the flight: at t 0.925 the alpha is 0.5.
        c.art->setAlpha(t > 0.85 ? (1 - t) / 0.15 : 1);
    }
    // remove_if tests each coin exactly once, so taking the drawing off inside the test happens
    // once per finished coin.
    coins_.erase(std::remove_if(coins_.begin(), coins_.end(),
                                [this](Coin& c) {
                                    if (c.frame < kCoinFrames) return false;
                                    removeChild(c.art);
                                    return true;
                                }),
                 coins_.end());
}

// Keeps a running record of each customer, because once she is gone her last place, hearts and
// picture can no longer be asked of her. Relies on Update() having checked the parent.
void DayEffects::watchCustomers() {
    auto* day = dynamic_cast<GameStep3*>(parent());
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
    for (int i = 0, n = day->numChildren(); i < n; ++i) {
        auto child = day->getChildAt(i);
        auto* c = dynamic_cast<actors::Customer*>(child.get());
        if (!c) continue;
        auto it = std::find_if(watched_.begin(), watched_.end(),
                               [&](const Watched& w) { return w.who.lock() == child; });
        if (it == watched_.end()) {
            Watched w;
            w.who = child;
            watched_.push_back(w);
            // push_back may move the vector's storage, so the iterator is taken anew.
            it = watched_.end() - 1;
        }
        it->x = c->x();
        it->y = c->y();
        it->hearts = c->hatiNow;
        ++it->age;
        // A picture of her while she is down to her last heart, for leaving.
        if (c->hatiNow <= 1 && (!it->picture || it->age % 10 == 0)) {
            const rt::Rectangle b = c->getBounds(c);
            if (b.width > 0 && b.height > 0 && b.width < 400 && b.height < 400) {
                auto pic = std::make_shared<rt::BitmapData>(int(std::ceil(b.width)), int(std::ceil(b.height)));
                // Her bounds can begin left of or above her origin, so the drawing is shifted into
                // the bitmap. With b.x at -30 it moves 30 right, and picX puts it back by -30
                // later.
                pic->draw(*c, rt::Matrix::translation(-b.x, -b.y));
                it->picture = pic;
                it->picX = b.x;
                it->picY = b.y;
            }
        }
    }
}

// Builds the parts without placing them; stepHuffs() does that later in the same Update(). Figure
// and cloud may be missing, the "-1" is always made.
void DayEffects::startHuff(const Watched& w) {
    auto art = std::make_shared<rt::Sprite>();
    art->setMouseEnabled(false);
    Huff h;
    h.art = art;
    h.x = w.x;
    h.y = w.y;
    h.doorX = 469;
    h.frame = 0;
    if (auto door = parent() ? parent()->getChildByName("oClose") : nullptr) h.doorX = door->x() + 28;
    if (w.picture) {
        auto fig = std::make_shared<rt::Bitmap>(w.picture);
        fig->setMouseEnabled(false);
        // The holder's origin matches the customer's own, so stepHuffs() can place and tilt her
        // around that point and not around the bitmap's corner.
        auto holder = std::make_shared<rt::Sprite>();
        holder->setMouseEnabled(false);
        fig->setPosition(w.picX, w.picY);
        holder->addChild(fig);
        art->addChild(holder);
        h.figure = holder;
    }
    if ((h.cloud = make("BOX_FX_STORM_IMG"))) art->addChild(h.cloud);
    // The literal is split because a hex escape takes in every hex digit that follows, and the 1
    // would become part of it.
    auto minus = std::make_shared<rt::TextField>("\xE2\x88\x92" "1", "fontCalibri", 24, 0xE8435A);
    minus->setBold(true);
    minus->setOutline(0xFFFFFF, 3);
    minus->setBox(50, 30);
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
        // She covers just 60 percent of the way, from 200 toward a door at 500 as far as 380, and
        // gets there at about three quarters of the time.
        const double x = h.x + (h.doorX - h.x) * walk * 0.6;
        const double stomp = -std::abs(std::sin(h.frame * 0.9)) * 5;
        if (h.figure) {
            h.figure->setPosition(x, h.y + stomp);
            h.figure->setRotation(std::sin(h.frame * 0.9) * 4);
            h.figure->setAlpha(std::max(0.0, 1 - t * t));
        }
        if (h.cloud) {
            h.cloud->setPosition(x, h.y - 150 + std::sin(h.frame * 0.5) * 2);
            const double s = 0.55 * std::min(1.0, h.frame / 5.0);
            h.cloud->setScaleX(s);
            h.cloud->setScaleY(s);
            // Full until t 0.6, then down to 0 at the end: 0.5 at t 0.8.
            h.cloud->setAlpha(std::max(0.0, 1 - std::max(0.0, t - 0.6) / 0.4));
        }
        // Uses h.x and not the walking x, so the lost heart rises from where she stood.
        h.minus->setPosition(h.x - 25, h.y - 120 - 30 * t);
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
