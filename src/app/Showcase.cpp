/*
 * Builds a small animated scene out of drawings and text made in code. The constructor adds the
 * children from back to front, since later ones are drawn over earlier ones, and then listens for
 * frames. Motion is worked out in animate from the frame counter, apart from the drag of the coin
 * and the short pop after a click. Mouse handlers just change state or start the drag, and animate
 * carries the result on from there. describe hands the state to whoever inspects the object.
 */
#include "app/Showcase.h"

#include "runtime/Library.h"
#include "runtime/MovieClip.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/ShowcaseButton.h"
#include "runtime/FieldSink.h"
#include "runtime/Stage.h"

namespace app {

namespace {

// Salon 1: pink and peach, cream floor, warm wood.
constexpr std::uint32_t kWall = 0xFBE3E8, kWallPattern = 0xF6C6D0, kFloor = 0xFFF4E2, kFloorLine = 0xEAD9BE;
constexpr std::uint32_t kWood = 0xC98B5E, kWoodShade = 0xA86E45, kAccent = 0xF27A93, kAccentLight = 0xFFB3C2;
constexpr std::uint32_t kTextDark = 0x4A3B47, kGold = 0xF5B731, kGoldShade = 0xD0921A, kHeart = 0xE8435A;
constexpr double kFloorY = 330;
constexpr double kPi = 3.14159265358979323846;

// The fill darkened by 35 %, the outline of every drawing.
std::uint32_t outlineOf(std::uint32_t rgb) {
    // Scales one channel and puts it back in its place. 0xFFB3C2 gives 166, 116 and 126, which is
    // 0xA6747E.
    auto d = [&](int shift) { return std::uint32_t(std::lround(((rgb >> shift) & 255) * 0.65)) << shift; };
    return d(16) | d(8) | d(0);
}

std::shared_ptr<rt::Shape> shape(const char* name) {
    auto s = std::make_shared<rt::Shape>();
    s->name = name;
    return s;
}

}  // namespace

Showcase::Showcase() {
    name = "Showcase";
    // Added first, so that everything else stands in front of it.
    buildBackground();

    // A card for the words, on the wall.
    auto card = shape("oCard");
    card->graphics.beginFill(0xFFFFFF, 0.92);
    card->graphics.lineStyle(2, outlineOf(kAccentLight));
    card->graphics.drawRoundRect(210, 118, 380, 150, 30);
    card->graphics.endFill();
    addChild(card);

    title_ = std::make_shared<rt::TextField>("Welcome to the Salon", "myFont", 44, 0xFFFFFF);
    title_->name = "tTitle";
    title_->setBold(true);
    title_->setOutline(kAccent, 2);
    title_->setAlign(rt::TextField::Align::Center);
    title_->setBox(800, 0);
    title_->setY(34);
    addChild(title_);

    body_ = std::make_shared<rt::TextField>(
        "Customers are on their way. Seat them, wash, cut and style their hair, and keep every heart full!",
        "fontCalibri", 20, kTextDark);
    body_->name = "tBody";
    body_->setMultiline(true);
    body_->setWordWrap(true);
    body_->setAlign(rt::TextField::Align::Center);
    // 340 wide from x 230 puts the middle at 400, that of the card, with 20 free on either side.
    body_->setBox(340, 0);
    body_->setPosition(230, 134);
    addChild(body_);

    count_ = std::make_shared<rt::TextField>("The doors are still closed", "fontCalibri", 18, kAccent);
    count_->name = "tCount";
    count_->setBold(true);
    count_->setAlign(rt::TextField::Align::Center);
    count_->setBox(340, 0);
    count_->setPosition(230, 226);
    addChild(count_);

    // Added at this point so that the button, flower, coin, heart and bubbles are drawn over the
    // customers.
    addCustomers();

    button_ = std::make_shared<ShowcaseButton>("Open the salon", 230, 60);
    button_->name = "bOpen";
    button_->setPosition(285, 370);
    button_->addEventListener(rt::MouseEvent::CLICK, this, &Showcase::onClick);
    addChild(button_);

    // A flower of petals by the mirror, slowly turning.
    flower_ = std::make_shared<rt::Sprite>();
    flower_->name = "oFlower";
    for (int i = 0; i < 6; ++i) {
        // Six petals 60 degrees apart, their centres 16 from the origin. Neighbouring centres are
        // also 16 apart, less than two radii of 12, so the petals overlap. Drawing around the
        // origin lets animate turn the flower in place.
        double a = i * kPi / 3;
        flower_->graphics.beginFill(kAccentLight);
        flower_->graphics.lineStyle(2, outlineOf(kAccentLight));
        flower_->graphics.drawCircle(std::cos(a) * 16, std::sin(a) * 16, 12);
        flower_->graphics.endFill();
    }
    flower_->graphics.beginFill(kGold);
    flower_->graphics.lineStyle(2, kGoldShade);
    flower_->graphics.drawCircle(0, 0, 10);
    flower_->graphics.endFill();
    auto pot = shape("oPot");
    pot->graphics.beginFill(0x6FBF73);
    pot->graphics.lineStyle(2, outlineOf(0x6FBF73));
    pot->graphics.drawRoundRect(197, 262, 6, 50, 6);
    pot->graphics.drawRoundRect(182, 282, 18, 10, 10);
    pot->graphics.endFill();
    pot->graphics.beginFill(kWood);
    pot->graphics.lineStyle(2, kWoodShade);
    pot->graphics.drawRoundRect(180, 306, 40, 36, 12);
    pot->graphics.endFill();
    // The stem and pot go in before the flower, so the petals cover the top of the stem; both are
    // centred on x 200.
    addChild(pot);
    flower_->setPosition(200, 258);
    addChild(flower_);

    // A gold coin bobbing on the right.
    coin_ = std::make_shared<rt::Sprite>();
    coin_->name = "oCoin";
    coin_->graphics.beginFill(kGold);
    coin_->graphics.lineStyle(2, kGoldShade);
    // Drawn around its own origin, so that narrowing the coin in animate keeps its middle still.
    coin_->graphics.drawCircle(0, 0, 22);
    coin_->graphics.endFill();
    coin_->graphics.lineStyle(3, kGoldShade);
    coin_->graphics.drawCircle(0, 0, 14);
    coin_->graphics.lineStyle(0);
    coin_->graphics.beginFill(0xFFFFFF, 0.55);
    coin_->graphics.drawRoundRect(-12, -16, 9, 9, 9);
    coin_->graphics.endFill();
    // coinX_ and coinY_ hold the point the coin bobs around, not where it is at a given moment;
    // animate adds the bob.
    coin_->setPosition(coinX_, coinY_);
    coin_->buttonMode = true;
    coin_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Showcase::onCoinDown);
    addChild(coin_);

    // A heart beating beside the coin: a turned square with a round lobe on
    // each upper edge, over a darker copy that makes its outline.
    heart_ = std::make_shared<rt::Sprite>();
    heart_->name = "oHeart";
    for (auto [side, colour] : {std::pair{23.0, outlineOf(kHeart)}, std::pair{19.0, kHeart}}) {
        // The dark copy with side 23 comes first and the red one with side 19 covers it, leaving
        // (23 - 19) / 2 = 2 showing along the lower edges.
        auto diamond = shape("oDiamond");
        diamond->graphics.beginFill(colour);
        diamond->graphics.drawRect(-side / 2, -side / 2, side, side);
        diamond->graphics.endFill();
        diamond->setRotation(45);
        diamond->setY(3);
        heart_->addChild(diamond);
        auto lobes = shape("oLobes");
        // For side 23 the half-diagonal is 16.26 and h is 8.13, so (h, 3 - h) is the middle of an
        // upper edge. A radius of side / 2 makes the lobe span exactly that edge. The 3 matches
        // the diamond's own y.
        double h = side / std::sqrt(2.0) / 2;  // half the diamond's half-diagonal
        lobes->graphics.beginFill(colour);
        lobes->graphics.drawCircle(-h, 3 - h, side / 2);
        lobes->graphics.drawCircle(h, 3 - h, side / 2);
        lobes->graphics.endFill();
        heart_->addChild(lobes);
    }
    auto shine = shape("oShine");
    shine->graphics.beginFill(0xFFFFFF, 0.75);
    shine->graphics.drawCircle(-8, -6, 3);
    shine->graphics.endFill();
    heart_->addChild(shine);
    heart_->setPosition(625, 262);
    // The heart is drawn above the coin, which can be dragged underneath it, and is there for show
    // only.
    heart_->setMouseEnabled(false);
    addChild(heart_);

    // Bubbles rising from the wash basin, in front of everything.
    for (int i = 0; i < 7; ++i) {
        auto b = shape("oBubble");
        b->name = "oBubble" + std::to_string(i);
        // Gives the radii 6, 11, 16, 10, 15, 9 and 14, so no two bubbles are the same size and
        // neighbours differ clearly.
        double r = 6 + (i * 5) % 11;
        b->graphics.beginFill(0xFFFFFF, 0.55);
        b->graphics.lineStyle(2, kAccentLight, 0.9);
        b->graphics.drawCircle(0, 0, r);
        b->graphics.endFill();
        b->graphics.lineStyle(0);
        b->graphics.beginFill(0xFFFFFF, 0.9);
        b->graphics.drawCircle(-r * 0.35, -r * 0.35, r * 0.25);
        b->graphics.endFill();
        // The place in bubbles_ matters: animate takes each bubble's delay and sideways offset
        // from its index.
        bubbles_.push_back(b);
        addChild(b);
    }

    addEventListener(rt::Event::ENTER_FRAME, this, &Showcase::onEnterFrame);
    // Places everything for frame 0, before the first frame event comes. It has to stay after the
    // children are made, because animate uses them without null checks.
    animate();
}

void Showcase::buildBackground() {
    auto wall = shape("oWall");
    wall->graphics.beginFill(kWall);
    wall->graphics.drawRect(0, 0, 800, kFloorY);
    wall->graphics.endFill();
    wall->graphics.beginFill(kWallPattern);
    // Stripes 18 wide every 56, from x 20 to the last at 748.
    for (int x = 20; x < 800; x += 56) wall->graphics.drawRect(x, 0, 18, kFloorY);
    wall->graphics.endFill();
    addChild(wall);

    auto floor = shape("oFloor");
    floor->graphics.beginFill(kFloor);
    floor->graphics.drawRect(0, kFloorY, 800, 480 - kFloorY);
    floor->graphics.endFill();
    floor->graphics.beginFill(kFloorLine);
    // Lines at y 366, 406 and 446, each 2 thick.
    for (double y = kFloorY + 36; y < 480; y += 40) floor->graphics.drawRect(0, y, 800, 2);
    // Upright joints run from just under one line to the next: 368 + 38 = 406. Odd rows start at x
    // 130 instead of 40, half of the 180 step, so the joints are staggered like laid tiles.
    for (int row = 0; row < 4; ++row)
        for (double x = (row % 2) * 90 + 40; x < 800; x += 180) floor->graphics.drawRect(x, kFloorY + 38 + row * 40, 2, 38);
    floor->graphics.endFill();
    addChild(floor);

    // A wooden skirting board between wall and floor.
    auto trim = shape("oTrim");
    trim->graphics.beginFill(kWood);
    trim->graphics.lineStyle(2, kWoodShade);
    // Runs 2 past the stage on both sides, which keeps the end outlines out of sight, and reaches
    // 2 below kFloorY to cover the seam.
    trim->graphics.drawRect(-2, kFloorY - 14, 804, 16);
    trim->graphics.endFill();
    addChild(trim);

    // A mirror in a wooden frame on each side, and a wash basin below the left one.
    for (double x : {60.0, 640.0}) {
        auto mirror = shape("oMirror");
        mirror->graphics.beginFill(kWood);
        mirror->graphics.lineStyle(2, kWoodShade);
        mirror->graphics.drawRoundRect(x, 70, 100, 130, 50);
        mirror->graphics.endFill();
        mirror->graphics.beginFill(0xE4F1F6);
        mirror->graphics.lineStyle(2, kWoodShade);
        // The glass sits 10 inside the frame on every side: 80 by 110 within 100 by 130.
        mirror->graphics.drawRoundRect(x + 10, 80, 80, 110, 40);
        mirror->graphics.endFill();
        mirror->graphics.lineStyle(0);
        mirror->graphics.beginFill(0xFFFFFF, 0.6);
        mirror->graphics.drawRoundRect(x + 22, 92, 14, 60, 14);
        mirror->graphics.endFill();
        addChild(mirror);
    }
    auto basin = shape("oBasin");
    basin->graphics.beginFill(0xFFFFFF);
    basin->graphics.lineStyle(2, outlineOf(0xE6E6EE));
    // Its middle is x 110, the same x around which the bubbles rise and where the washing customer
    // stands, so these move together.
    basin->graphics.drawRoundRect(60, 282, 100, 28, 24);
    basin->graphics.endFill();
    basin->graphics.beginFill(kWood);
    basin->graphics.lineStyle(2, kWoodShade);
    basin->graphics.drawRect(96, 308, 28, 40);
    basin->graphics.endFill();
    addChild(basin);
}

void Showcase::onEnterFrame(rt::Event&) {
    // Counted before drawing, because the constructor has already shown frame 0.
    ++frame_;
    animate();
}

void Showcase::animate() {
    const double t = double(frame_);
    // The seven bubbles are spread evenly over the 80 ticks, about 11.4 apart. At frame 0 bubble 3
    // has phase 34.3 / 80 = 0.43 and stands at y 284 - 107 = 177.
    for (size_t i = 0; i < bubbles_.size(); ++i) {
        // Each bubble rises from the basin over 80 ticks, swaying, then starts again.
        double phase = std::fmod(t + double(i) * 80.0 / double(bubbles_.size()), 80.0) / 80.0;
        auto& b = bubbles_[i];
        // The sway is 18 to either side, one and a half swings a rise, and the index shifts the
        // path by -18 to 18, so x stays within 74 to 146.
        b->setPosition(110 + std::sin(phase * 2 * kPi * 1.5 + double(i)) * 18 + (double(i) - 3) * 6, 284 - phase * 250);
        // The fade starts at (1 - 0.8) * 5 = 1, so without a step, and is at 0.5 for phase 0.9.
        // The bubble is almost gone when it jumps back to the basin.
        b->setAlpha(phase < 0.8 ? 1.0 : (1.0 - phase) * 5);
    }
    // Three degrees a tick, a full turn in 120 ticks.
    flower_->setRotation(std::fmod(t * 3, 360));
    // The coin turns and bobs where it was last put down; it can be dragged
    // anywhere and is let go when the pointer is.
    if (coin_->stage() && coin_->stage()->dragged() == coin_.get() && !coin_->stage()->pointerDown()) {
        // The release is found by asking the stage in every frame, so it counts wherever the
        // pointer is by then. The stage is tested for null because the constructor calls animate
        // before the scene is on one.
        coin_->stopDrag();
        // The bob goes on from where the coin was let go, without a jump.
        coinX_ = coin_->x();
        // Takes off the bob that is added again below. At frame 10 the bob is 10: a coin dropped
        // at y 200 stores 190 and is drawn at 200.
        coinY_ = coin_->y() - std::sin(t * 2 * kPi / 40) * 10;
    }
    // Asked again after stopDrag, so a coin just let go bobs in this same frame. While it is
    // dragged its position is left to the drag.
    bool dragged = coin_->stage() && coin_->stage()->dragged() == coin_.get();
    if (!dragged) coin_->setPosition(coinX_, coinY_ + std::sin(t * 2 * kPi / 40) * 10);
    // Goes from 1 at frame 0 to 0.35 at frame 15 and back to 1 at frame 30; the lower limit keeps
    // the coin from vanishing when edge-on.
    coin_->setScaleX(0.35 + 0.65 * std::abs(std::cos(t * 2 * kPi / 60)));
    // One beat in the first 4 of every 20 ticks, at its largest, 1.15, on tick 2; at rest the
    // scale is exactly 1.
    double beat = std::fmod(t, 20) < 4 ? 1 + 0.15 * std::sin(std::fmod(t, 20) / 4 * kPi) : 1;
    heart_->setScaleX(beat);
    heart_->setScaleY(beat);
    if (popFrames_ > 0) {
        // Counted down before use, so the values run from 7 to 0 and the last gives a scale of
        // exactly 1, which restores the text's size.
        --popFrames_;
        double s = 1 + 0.12 * std::sin(double(popFrames_) / 8 * kPi);
        count_->setScaleX(s);
        count_->setScaleY(s);
        // Half of the 340 wide box is 170. At the peak scale of 1.12 x becomes 209.6, which keeps
        // the middle at 400 while the text grows.
        count_->setX(230 - (s - 1) * 170);
    }
}

void Showcase::onCoinDown(rt::MouseEvent&) {
    // The drag is ended in animate, not by a handler of its own.
    coin_->startDrag();
}

void Showcase::onClick(rt::MouseEvent&) {
    ++clicks_;
    count_->setText(clicks_ == 1 ? "Doors opened once: welcome!" : "Doors opened " + std::to_string(clicks_) + " times");
    // Starts the pop afresh, so a click during one begins it again at full length.
    popFrames_ = 8;
}

void Showcase::describe(rt::FieldSink& sink) const {
    sink.field("clicks", clicks_);
    sink.field("frame", frame_);
    sink.object("button", button_.get());
    sink.object("count", count_.get());
    // The point the coin bobs around; during a drag it still holds the place from before.
    sink.field("coinX", coinX_);
    sink.field("coinY", coinY_);
}

namespace {

// Null when there is no such child or it is not a MovieClip, which is why callers test the result.
// The pointer is not owning: the container keeps the child alive.
rt::MovieClip* part(rt::DisplayObjectContainer& in, const std::string& name) {
    return dynamic_cast<rt::MovieClip*>(in.getChildByName(name).get());
}

// Chooses a customer figure's look, hair and mood by the frames of its parts.
void dress(rt::MovieClip& figure, int look, int hair, int mood) {
    if (auto* head = part(figure, "oHead")) {
        // The head goes to its frame before the face is looked up, and the face's name carries the
        // same number: look 3 uses "oHead3".
        head->gotoAndStop(look);
        if (auto* face = part(*head, "oHead" + std::to_string(look))) face->gotoAndStop(mood);
    }
    for (const char* name : {"oBaju"})
        if (auto* p = part(figure, name)) p->gotoAndStop(look);
    for (const char* name : {"oHairA", "oHairB"})
        if (auto* p = part(figure, name)) p->gotoAndStop(hair);
}

}  // namespace

void Showcase::addCustomers() {
    // The generated salon-1 customer, when the symbol library is there: one
    // waiting with a request, one having her hair washed.
    if (!rt::Library::current() || !rt::Library::current()->find("LEVEL1CUSTOMER")) return;
    // Plain drawings: the game's customer class would draw its own look.
    auto figure = [] { return std::dynamic_pointer_cast<rt::MovieClip>(rt::Library::current()->makePlain("LEVEL1CUSTOMER")); };
    auto waiting = figure();
    waiting->name = "oCustomer1";
    dress(*waiting, 3, 14, 3);
    if (auto* balloon = part(*waiting, "oBalon")) {
        balloon->setVisible(true);
        balloon->gotoAndStop("Cut");
    }
    waiting->setPosition(640, 452);
    waiting->gotoAndPlay("idle");
    addChild(waiting);

    auto washing = figure();
    washing->name = "oCustomer2";
    dress(*washing, 5, 23, 1);
    // x 110 is the middle of the basin. The background was added earlier, so the customer stands
    // in front of the basin, and the bubbles added later rise in front of both.
    washing->setPosition(110, 452);
    washing->gotoAndPlay("keramas on");
    addChild(washing);
}

}  // namespace app
