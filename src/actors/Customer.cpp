#include "actors/Customer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/Actions.h"
#include "data/DataGame.h"
#include "ui/Global.h"
#include "platform/Services.h"
#include "runtime/FieldSink.h"
#include "runtime/TextField.h"
#include "shell/DayScreen.h"

namespace actors {

using data::DataGame;

namespace {

std::string num(int n) { return std::to_string(n); }

}  // namespace

Customer::Customer() : BaseClip("update") {
    // C1: the customer moves by the broadcast only.
    AddDispatcher();
    stop();
}

shell::DayScreen* Customer::dayScreen() { return shell::DayScreen::current(); }

void Customer::create() {
    if (shell::DayScreen* game = dayScreen(); game && !game->isTutorial())
        if (const auto* made = game->customers()) createdBefore_ = int(made->size());
    chooseLookAndHair();
    cekCustomerBaru();
    setUpFigure();
    addServiceScripts();
    const DataGame::Look look = DataGame::look(salon(), frameNow);
    hatiNow = look.hearts;
    durasiHati = look.heartFrames;
    drawHearts();
    for (const char* hidden : {"oBalon", "oHatiPecah"})
        if (auto* p = part(hidden)) p->setVisible(false);
    showFace(hatiNow == 2 ? 2 : 1);
}

int Customer::oneTo(int k) { return platform::Services::get().random.oneTo(k); }

int Customer::hairOf(int look, int day) const {
    if (const int fixed = DataGame::fixedHair(salon(), isCowok(), look, day)) return fixed;
    const DataGame::HairStyles styles = DataGame::hairStyles(salon(), isCowok(), day);
    // A salon without styles for her keeps the first (a rules file without them).
    if (styles.styles <= 0) return 1;
    const int hair = oneTo(styles.styles);
    return styles.skipAfter > 0 && hair > styles.skipAfter ? hair + styles.skip : hair;
}

void Customer::ask(Request r) {
    request_ = r;
    asking_ = true;
    if (auto* balloon = part("oBalon")) {
        if (r != Request::None) balloon->gotoAndStop(actors::frameOf(r));
        balloon->setVisible(true);
    }
}

void Customer::wearStyle(Style style) {
    frameHair = actors::frameOf(style, hairColours());
    for (const char* p : {"oHairA", "oHairB"})
        if (auto* hair = part(p)) hair->gotoAndStop(frameHair);
}

void Customer::showRequest(bool shown) {
    asking_ = shown;
    if (auto* balloon = part("oBalon")) balloon->setVisible(shown);
}

std::vector<int>* Customer::bag() const {
    shell::DayScreen* screen = shell::DayScreen::current();
    return screen ? screen->lookBag() : nullptr;
}

int Customer::drawFrom(std::vector<int>& bag, const std::vector<int>& table) {
    // A bag never stays empty: an empty one is the day's table again.
    if (bag.empty()) bag = table;
    if (bag.empty()) return 0;
    return platform::Services::get().random.pick(bag);
}

void Customer::chooseLookAndHair() {
    const int day = DataGame::levelNow;
    std::vector<int>* looks = bag();
    const auto& table = DataGame::lookBag(1, day);
    frameNow = std::max(1, looks ? drawFrom(*looks, table) : (table.empty() ? 1 : table.front()));
    frameHair = hairOf(frameNow, day);
}

void Customer::cekCustomerBaru() {
    if (const shell::DayScreen* game = dayScreen(); (game && game->isTutorial()) || DataGame::stageNow != 1) return;
    for (const auto& n : DataGame::newcomers(1, DataGame::levelNow)) {
        if (!n.boy && n.before == createdBefore_) {
            frameNow = n.look;
            frameHair = n.hair;
        }
    }
    std::vector<int>* looks = bag();
    if (!looks) return;
    const auto& table = DataGame::lookBag(1, DataGame::levelNow);
    // Every entry of the look goes; a bag emptied on the way is the day's
    // table again and the scan goes on there at the next place.
    for (size_t i = 0; i < looks->size();) {
        if ((*looks)[i] != frameNow) {
            ++i;
            continue;
        }
        looks->erase(looks->begin() + long(i));
        if (looks->empty()) {
            *looks = table;
            ++i;
        }
    }
}

rt::MovieClip* Customer::part(const std::string& name) const {
    return dynamic_cast<rt::MovieClip*>(getChildByName(name).get());
}

void Customer::setUpFigure() {
    if (auto* ears = part("oKuping")) ears->setVisible(frameNow == 6);
    for (const char* p : {"oHead", "oBaju"})
        if (auto* c = part(p)) c->gotoAndStop(frameNow);
    for (const char* p : {"oHairA", "oHairB"})
        if (auto* c = part(p)) c->gotoAndStop(frameHair);
}

int Customer::faceFrame(int hearts) {
    switch (hearts) {
        case 5: return 3;
        case 4:
        case 3: return 1;
        case 2: return 2;
        case 1: return 4;
        default: return 0;
    }
}

void Customer::showFace(int frame) {
    if (frame <= 0) return;
    auto* head = part("oHead");
    auto* face = head ? dynamic_cast<rt::MovieClip*>(head->getChildByName("oHead" + num(frameNow)).get()) : nullptr;
    if (face) face->gotoAndStop(frame);
}

void Customer::drawHearts() {
    auto* row = part("oHati");
    if (!row) return;
    for (int h = 1; h <= 5; ++h) {
        auto* heart = dynamic_cast<rt::MovieClip*>(row->getChildByName("oHati" + num(h)).get());
        if (heart) heart->gotoAndStop(h > hatiNow ? 2 : h == hatiNow ? 3 : 1);
    }
}

void Customer::flashLastHeart() {
    auto* row = part("oHati");
    if (!row) return;
    auto heart = row->getChildByName("oHati1");
    if (!heart) return;
    double alpha = 1;
    if (hatiNow == 1 && idle && durasiHati > 0) {
        // Faster as the heart's time runs out: from one beat a second to three.
        // Only its opacity beats, so the figure's bounds stay as they are.
        const double left = 1.0 - static_cast<double>(counterIdle) / durasiHati;
        const double beat = std::sin(counterIdle * (0.32 + 0.64 * (1 - left)));
        alpha = 0.25 + 0.75 * (0.5 + 0.5 * beat);
    }
    heart->setAlpha(alpha);
}

void Customer::showPose() {
    if (tempatCust != poseAt_) {
        poseAt_ = tempatCust;
        poseX_ = x();
        poseY_ = y();
    }
    // Still drawn on her way there (a glide), she stands.
    const rt::Point glide = glideOffset();
    const bool placed = !tempatCust.empty() && tempatCust != "kasir" && std::abs(x() - poseX_) < 0.5 &&
                        std::abs(y() - poseY_) < 0.5 && glide.x == 0 && glide.y == 0;
    // Frames of the clothes: 1 standing, 2 seated, 3 seated with the hands on
    // the nail table, 4 leaning back at the wash basin, 5 lying on the spa bed.
    int pose = 1;
    if (placed) {
        // At a wash basin she leans back, on a spa bed she lies.
        const data::DataGame::StationPlace& at = data::DataGame::stationPlace(ui::Global::getNumber(tempatCust));
        const bool station = tempatCust.rfind(at.request, 0) == 0 && !at.request.empty();
        if (station && at.kind == "wash") pose = 4;
        else if (station && at.kind == "spa") pose = 5;
        else pose = currentLabel().find("manicure") != std::string::npos ? 3 : 2;
    }
    auto* clothes = part("oBaju");
    auto* clip = clothes ? dynamic_cast<rt::MovieClip*>(clothes->getChildByName("oPose").get()) : nullptr;
    if (clip && clip->currentFrame() != pose) clip->gotoAndStop(pose);
    leanHead(pose);
    showStationFront(pose);
}

namespace {

// Frame 1 of a head part's pose clip is drawn upright, 2 leaning back at
// the wash, 3 lying at the spa (tools/layouts/customers.py posed), so
// nothing is turned at run time. The clip is new whenever its part changes
// frame, so this runs every frame and costs a look-up when nothing changes.
void showLeanFrame(rt::MovieClip* holder, int frame) {
    auto* clip = holder ? dynamic_cast<rt::MovieClip*>(holder->getChildByName("oPose").get()) : nullptr;
    if (clip && clip->currentFrame() != frame) clip->gotoAndStop(frame);
}

}  // namespace

void Customer::leanHead(int pose) {
    const bool lean = pose == 4 || pose == 5;
    // The towel or the spa's cape, drawn on her leaning back (frame 2); a new
    // instance with each segment, it stays on when she is carried off after
    // the wash, standing.
    if (auto* wear = dynamic_cast<rt::MovieClip*>(getChildByName("oWear").get());
        wear && wear->totalFrames() >= 2 && wear->currentFrame() != (lean ? 2 : 1))
        wear->gotoAndStop(lean ? 2 : 1);
    const int frame = pose == 4 ? 2 : pose == 5 ? 3 : 1;
    for (const char* name : {"oHairB", "oHead", "oKuping", "oHairA"}) {
        rt::MovieClip* p = part(name);
        if (!p) continue;
        showLeanFrame(p, frame);
        if (std::string_view(name) == "oHead")
            showLeanFrame(dynamic_cast<rt::MovieClip*>(p->getChildByName("oHead" + num(frameNow)).get()), frame);
        // The timeline's bob would shake a head lying still: it is held in
        // place while she leans; back upright the timeline takes it again.
        const bool held = p->codeSet() & (rt::DisplayObject::kX | rt::DisplayObject::kY);
        if (lean && (!held || p->x() != 0 || p->y() != 0)) {
            p->setPosition(0, 0);
        } else if (!lean && held) {
            p->setPosition(0, 0);
            p->clearCodeSet();
        }
    }
    leaning_ = lean;
    leanPose_ = pose;
}

void Customer::showStationFront(int pose) {
    // The station's piece in front of her: the dryer's hood over her hair
    // under it and its arms either side of her, the cut chair's arms.
    // At the nail table its apron and front edge go in front of her lap under
    // her hands. The hood and the table match the station's level (the
    // place's number is the station's).
    auto level = [this] {
        const int station = ui::Global::getNumber(tempatCust);
        const auto n = station > 0 ? data::Actions::stationLevel(station, salon()) : 1;
        return int(std::clamp<std::int64_t>(n, 1, 3));
    };
    // The basin's rim lies over her back hair, which falls into the bowl
    // behind it, and under her body and head.
    if (auto* basin = part("oBak"); basin && basin->currentFrame() != (pose == 4 ? 2 : 1))
        basin->gotoAndStop(pose == 4 ? 2 : 1);
    int frame = 1;
    if (pose == 2 && tempatCust.rfind("Blow", 0) == 0) frame = 2 + level();
    else if (pose == 3 && tempatCust.rfind("Mani", 0) == 0) frame = 5 + level();
    else if (pose == 2 && tempatCust.rfind("Cut", 0) == 0) frame = 8 + level();
    auto* front = part("oDepan");
    if (front && front->currentFrame() != frame) front->gotoAndStop(frame);
}

void Customer::placeHearts() {
    // The row's centre from the feet, as the figure's layout puts it.
    double rowX = 0, rowY = -124, scale = 1;
    if (bayar && tempatCust == "kasir") {
        // The pay line is drawn behind everyone, and its places stand closer
        // than a row is wide: the line holds its hearts on a smaller card in
        // front of the waist, the first nearly centred, the others a little
        // more to the left so that neighbours' cards never meet, all above
        // the heads of the owner and the cashier at the desk below them;
        // below the feet of any seated customer above it.
        constexpr double kCardScale = 0.83, kCardHalfW = 29, kCardHalfH = 8, kWaist = -39;
        constexpr double kColumnHalfW = 33;  // a seated customer's figure, either side of her feet
        scale = kCardScale;
        rowX = idxbayar == 0 ? -4 : idxbayar == 1 ? -14 : -20;
        double at = y() + kWaist;
        auto* screen = parent();
        for (int k = 0; screen && k <= 3; ++k) {
            auto chair = screen->getChildByName("oKursi" + num(k));
            if (!chair || !chair->visible()) continue;
            // A seated customer's feet: the chair's seat point.
            const double seatX = chair->x() + 32, feet = chair->y() + 80;
            if (std::abs(seatX - (x() + rowX)) < kColumnHalfW + kCardHalfW) at = std::max(at, feet + 2 + kCardHalfH);
        }
        rowY = at - y();
    } else if (atStationSpot()) {
        // At a station the row lies over her own station, across her lap,
        // beside the balloon: above her head it would lie on the station
        // behind her (docs/decisions.md, "A station's own area").
        rowX = kStationRow.x;
        // Lying back on the spa bed her face is lower: the row lies over
        // her legs below it.
        rowY = tempatCust.rfind("Cream", 0) == 0 ? kSpaRowY : kStationRow.y;
    } else if (auto* screen = parent()) {
        // The owner or an employee working beside her, drawn over her, may
        // reach into the row with her head: the row slides aside, a little.
        constexpr double kRowHalfW = 33, kRowHalfH = 7, kStaffHalfW = 30, kStaffHeight = 114, kMostSlide = 24;
        const int mine = screen->getChildIndex(this);
        for (const char* name : {"oChar", "oClerk1", "oClerk2", "oClerk3", "oClerk4"}) {
            auto staff = screen->getChildByName(name);
            if (!staff || !staff->visible() || screen->getChildIndex(staff.get()) < mine) continue;
            const double top = staff->y() - kStaffHeight, rowTop = y() + rowY - kRowHalfH;
            if (top >= rowTop + 2 * kRowHalfH || staff->y() <= rowTop) continue;
            const double into = staff->x() >= x() ? x() + rowX + kRowHalfW - (staff->x() - kStaffHalfW)
                                                  : staff->x() + kStaffHalfW - (x() + rowX - kRowHalfW);
            if (into > 0 && into <= kMostSlide) rowX += staff->x() >= x() ? -into - 1 : into + 1;
        }
    }
    for (const char* p : {"oHati", "oHatiPecah"}) {
        auto* row = part(p);
        if (!row) continue;
        if (row->x() != rowX || row->y() != rowY) moveCue(*row, rowX, rowY);
        if (row->scaleX() != scale) row->setScaleX(scale), row->setScaleY(scale);
    }
    if (auto* row = part("oHati"))
        if (auto ticket = row->getChildByName("oTiket")) ticket->setVisible(scale != 1);
}

void Customer::moveCue(rt::DisplayObject& cue, double x, double y) {
    // A shift the day gave the cue for its old place (kept off the HUD) is
    // not for the new one; the day gives it again on its next frame.
    cue.setPosition(x, y);
    cue.setDisplayOffset(0, 0);
}

bool Customer::atStationSpot() const {
    if (tempatCust.empty() || tempatCust == "kasir" || tempatCust.rfind("tunggu", 0) == 0) return false;
    // Carried off it she is not at it; gliding onto it she is (the glide
    // only draws her on her way, and her balloon goes with her).
    return tempatCust == poseAt_ && std::abs(x() - poseX_) < 0.5 && std::abs(y() - poseY_) < 0.5;
}

bool Customer::stationFace(rt::Point& face) const {
    // Only a customer at a station keeps still under a neighbour's balloon.
    if (tempatCust.empty() || tempatCust == "kasir" || tempatCust.rfind("tunggu", 0) == 0 || bayar) return false;
    if (leaning_) {
        // The leaning face's centre from the feet (tools/art/figures.py
        // head_point).
        face = leanPose_ == 4 ? rt::Point{3, -75} : rt::Point{-7, -73};
        return true;
    }
    // Upright, the face's centre sits this far above the feet.
    constexpr double kUprightFaceY = -81;
    auto* head = part("oHead");
    face = head ? rt::Point{head->x(), head->y() + kUprightFaceY} : rt::Point{0, kUprightFaceY};
    return true;
}

void Customer::placeBalloon() {
    auto* balloon = part("oBalon");
    auto* screen = parent();
    if (!balloon || !screen) return;
    if (!balloonHome_) {
        balloonHome_ = true;
        balloonX_ = balloon->x();
        balloonY_ = balloon->y();
    }
    // At her station the balloon stands beside her face, over her own
    // station's side, not above her head over the station behind her.
    const bool station = atStationSpot();
    const double homeX = station ? kStationBalloon.x : balloonX_, homeY = station ? kStationBalloon.y : balloonY_;
    // Boxes from the feet: the balloon's (its tail's tip at home) and a face's.
    constexpr double kBalloonHalfW = 22, kBalloonHalfH = 20, kTipToCentre = -20;
    const double balloonCentreY = homeY + kTipToCentre;
    constexpr double kFaceHalfW = 22, kFaceHalfH = 19, kMostStep = 48;
    double step = 0;
    // A hidden balloon covers nobody: it goes home and looks no further.
    // Her neighbours are the day's customers (outside a day she has none).
    const auto* shell = dayScreen();
    const auto* all = shell ? shell->customers() : nullptr;
    if (all && balloon->visible() && !tempatCust.empty() && tempatCust != "kasir" && !bayar) {
        const int mine = screen->getChildIndex(this);
        const double bx = x() + homeX, by = y() + balloonCentreY;
        // Only the customers drawn behind her, back to front: her balloon
        // lies over them.
        std::vector<std::pair<int, Customer*>> behind;
        for (const auto& o : *all) {
            if (!o || o->parent() != screen || o.get() == this) continue;
            const int i = screen->getChildIndex(o.get());
            if (i < mine)
                if (auto* c = dynamic_cast<Customer*>(o.get())) behind.emplace_back(i, c);
        }
        std::sort(behind.begin(), behind.end());
        for (const auto& [i, c] : behind) {
            rt::Point face;
            if (!c->visible() || !c->stationFace(face)) continue;
            const double fx = c->x() + face.x, fy = c->y() + face.y;
            if (std::abs(fy - by) >= kFaceHalfH + kBalloonHalfH) continue;
            const double gap = kFaceHalfW + kBalloonHalfW + 2 - std::abs(fx - (bx + step));
            if (gap <= 0) continue;
            // Away from the face.
            step += fx > bx + step ? -gap : gap;
        }
        step = std::clamp(step, -kMostStep, kMostStep);
    }
    if (step != 0 || station) {
        if (balloon->x() != homeX + step || balloon->y() != homeY) moveCue(*balloon, homeX + step, homeY);
    } else if (balloon->codeSet()) {
        moveCue(*balloon, balloonX_, balloonY_);
        balloon->clearCodeSet();
    }
}

void Customer::Update() {
    if (left_) return;
    // U1: one frame of the own timeline; the layout's loops jump back by
    // their frame actions, and the timeline never runs by itself.
    if (currentFrame() < totalFrames()) nextFrame();
    stop();
    flashLastHeart();
    showPose();
    placeHearts();
    placeBalloon();
    if (left_) return;
    shell::DayScreen* game = dayScreen();
    if (!game || game->isTutorial()) return;
    // U3: an open choice box holds every waiting customer's clock.
    const bool boxOpen = game->choiceBoxOpen();
    if (boxOpen && idle) {
        idle = false;
        bolBox = true;
    } else if (!boxOpen && !idle && bolBox) {
        idle = true;
        bolBox = false;
    }
    // U4: waiting for the owner at an employee's station, it goes to the
    // employee at work instead.
    game->handOverToEmployee(*this);
    // U5: a count at or past the heart's length takes the heart, so a length
    // lowered under the count is never missed.
    if (!idle || lunas) return;
    if (++counterIdle < durasiHati) return;
    counterIdle = 0;
    takeHeart();
}

void Customer::takeHeart() {
    const bool took = hatiNow >= 1;
    if (took) {
        if (auto* row = part("oHati"))
            if (auto* heart = dynamic_cast<rt::MovieClip*>(row->getChildByName("oHati" + num(hatiNow)).get()))
                heart->gotoAndStop(2);
        --hatiNow;
        if (auto* pop = part("oHatiPecah")) {
            pop->setVisible(true);
            pop->gotoAndPlay(1);
        }
        drawHearts();
    }
    showFace(faceFrame(hatiNow));
    if (took && hatiNow == 1) onOneHeart();
    if (hatiNow == 0) leave();
}

void Customer::leave() {
    if (left_ || lunas) return;
    if (shell::DayScreen* game = dayScreen()) game->customerLeaves(*this);
}

void Customer::markLeft() {
    left_ = true;
    idle = false;
    RemoveDispatcher();
}

void Customer::describe(rt::FieldSink& sink) const {
    BaseClip::describe(sink);
    sink.field("frameNow", frameNow);
    sink.field("frameHair", frameHair);
    sink.field("idle", idle);
    sink.field("tunggu", tunggu);
    sink.field("counterIdle", counterIdle);
    sink.field("hatiNow", hatiNow);
    sink.field("tempatCust", tempatCust);
    sink.field("bayar", bayar);
    sink.field("bolBox", bolBox);
    sink.field("bolClicked", bolClicked);
    sink.field("idxbayar", idxbayar);
    sink.field("durasiHati", durasiHati);
    sink.field("jumKasir", jumKasir);
    sink.field("lunas", lunas);
    sink.field("bolHati", bolHati);
    sink.field("indexCust", indexCust);
    sink.field("draggable", draggable);
    sink.field("tappable", tappable);
}

}  // namespace actors

namespace actors {

void Customer::removeOnce(std::vector<int>& bag, int value, const std::vector<int>& table) {
    auto it = std::find(bag.begin(), bag.end(), value);
    if (it == bag.end()) return;
    bag.erase(it);
    if (bag.empty()) bag = table;
}

std::vector<int>* Customer::boysBag() const {
    shell::DayScreen* game = dayScreen();
    return game ? game->boysBag() : nullptr;
}

void Customer::spreadHearts() {
    shell::DayScreen* game = dayScreen();
    const auto* everyone = game ? game->customers() : nullptr;
    if (bolHati || !everyone) return;
    for (size_t i = 0; i < everyone->size(); ++i) {
        if (int(i) == indexCust) continue;
        auto* other = dynamic_cast<Customer*>((*everyone)[i].get());
        if (other && other->hatiNow >= 1) other->counterIdle = other->durasiHati - 1;
    }
    bolHati = true;
}

}  // namespace actors
