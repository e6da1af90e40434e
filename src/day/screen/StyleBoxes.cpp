// The style choice boxes of cuts, colours and manicures: opening one for the
// customer being served, dealing the faces, the pick and the close that
// starts the service with the chosen style.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "actors/StyleBox.h"
#include "actors/Customer.h"
#include "actors/Station.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "day/screen/StyleBoxes.h"
#include "ui/Global.h"
#include "platform/Services.h"
#include "runtime/FieldSink.h"
#include "runtime/Library.h"

namespace day {

namespace {

// Styles and the faces dealt to the styles other than the present one.
struct BoxKind {
    const char* symbol;
    int cuts, colours;
    std::vector<int> cutFaces, colourFaces;
};

BoxKind kindOf(const actors::Customer& c) {
    const int colours = c.hairColours();
    if (c.salon() == 1) return {"BOXRAMBUT", 8, colours, {3, 1, 1, 1, 4, 4, 4}, {1, 3, 4}};
    if (c.salon() == 2 && c.isCowok()) return {"BOXRAMBUT2COW", 5, colours, {3, 1, 1, 4}, {3, 1, 1, 4}};
    if (c.salon() == 2) return {"BOXRAMBUT2CEW", 7, colours, {3, 1, 1, 4, 4, 4}, {3, 1, 1, 4}};
    return {c.isCowok() ? "BOXRAMBUT3COW" : "BOXRAMBUT3CEW", 6, colours, {3, 1, 1, 4, 4}, {3, 1, 1, 4, 4}};
}

rt::MovieClip* partOf(const rt::DisplayObjectContainer& o, const std::string& name) {
    return dynamic_cast<rt::MovieClip*>(o.getChildByName(name).get());
}

// The digits after "style" and the cut digit of a hair label ("style35": 5).
int colourOf(const std::string& label) { return label.size() > 6 ? ui::Global::getNumber(label.substr(6)) : 0; }
int cutOf(const std::string& label) { return label.size() > 5 ? label[5] - '0' : 0; }

}  // namespace

rt::MovieClip* StyleBoxes::boxPart(const std::string& name) const {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(day_.choiceBox_.box().get());
    auto* panel = box ? dynamic_cast<rt::DisplayObjectContainer*>(box->getChildByName("oBox").get()) : nullptr;
    return panel ? partOf(*panel, name) : nullptr;
}

bool StyleBoxes::openBox(const rt::DisplayObjectPtr& customer, const std::string& symbol) {
    auto* c = asCustomer(customer);
    // One box at a time, and only for a customer still in the salon.
    if (day_.choiceBox_.isOpen() || !c || c->hasLeft() || c->parent() != &day_) return false;
    auto box = rt::Library::create<actors::StyleBox>(symbol);
    if (!box) return false;
    // Its clock is held by its own box, not by the pause of every waiting
    // customer, so the pause's end never starts it.
    c->idle = false;
    c->bolBox = false;
    const bool manicure = symbol == "BOXMANICURE";
    box->close = [this, manicure] { manicure ? removeBoxPilihManicure() : removeBoxPilih(); };
    box->name = "oBox";
    box->setPosition(0, 0);
    day_.addChild(box);
    day_.choiceBox_.open(box, customer);
    day_.putOnTop(box);
    for (const char* p : {"oHead", "oKuping"})
        if (auto* clip = boxPart(p)) clip->gotoAndStop(c->frameNow);
    // The manicure's hands are hers: their skin shows her look, as her head does.
    for (const char* p : {"oTangan1", "oTangan2"})
        if (auto* hand = boxPart(p))
            if (auto* skin = partOf(*hand, "oKulit")) skin->gotoAndStop(c->frameNow);
    for (const char* p : {"oHairA", "oHairB"}) {
        auto* mine = partOf(*c, p);
        if (auto* clip = boxPart(p); clip && mine) clip->gotoAndStop(mine->currentFrame());
    }
    if (auto* pilih = boxPart("oPilihBox")) pilih->setVisible(false);
    return true;
}

void StyleBoxes::addBoxPilih(const rt::DisplayObjectPtr& customer) {
    auto* c = asCustomer(customer);
    if (!c) return;
    const BoxKind kind = kindOf(*c);
    if (!openBox(customer, kind.symbol)) return;
    day_.choiceBox_.offerHair(kind.cuts, kind.colours, kind.cutFaces, kind.colourFaces);
    connectArrows(false);
    // Her style as she keeps it; the box's hair is drawn from the same.
    const std::string label = partOf(*c, "oHairA") ? actors::labelOf(c->style()) : "";
    auto* pick = boxPart("oPick");
    if (auto* icon = boxPart("oIcon")) icon->gotoAndStop(day_.cekCutCat_ == "Cat" ? "colour" : "cut");
    if (day_.cekCutCat_ == "Cat") {
        day_.choiceBox_.setPresentColour(colourOf(label), label.substr(0, std::min<size_t>(6, label.size())));
        if (pick) pick->gotoAndStop(1);
        day_.choiceBox_.dealColours();
    } else {
        day_.choiceBox_.setPresentCut(cutOf(label), label.size() > 6 ? label.substr(6) : "");
        // The cut row follows the colour row and its unmarked frame.
        if (pick) pick->gotoAndStop(day_.cutRowFrame());
        day_.choiceBox_.dealCuts();
    }
    // The box opens on the customer's style; no style leaves the arrows still.
    const std::string drawn = boxPart("oHairA") ? label : "";
    const bool steps = drawn.size() >= 7;
    day_.choiceBox_.startOn(!steps ? 0 : day_.cekCutCat_ == "Cat" ? ui::Global::getNumber(drawn.substr(6)) : drawn[5] - '0', steps);
    day_.onBoxOpened();
}

void StyleBoxes::addBoxManicure(const rt::DisplayObjectPtr& customer) {
    if (!openBox(customer, "BOXMANICURE")) return;
    day_.choiceBox_.offerNails();
    connectArrows(true);
    day_.choiceBox_.dealNails();
    day_.choiceBox_.startOn(0, true);  // the bare hand
    if (auto* pilih = boxPart("oPilihBox")) pilih->gotoAndStop(3);
}

int StyleBoxes::shownFace() const { return day_.choiceBox_.shownFace(); }

int StyleBoxes::drawnFace() const {
    auto* c = asCustomer(day_.choiceBox_.customer());
    auto* head = boxPart("oHead");
    auto* face = head && c ? partOf(*head, "oHead" + num(c->frameNow)) : nullptr;
    return face ? face->currentFrame() : 1;
}

void StyleBoxes::pickShown() {
    auto box = std::dynamic_pointer_cast<actors::StyleBox>(day_.choiceBox_.box());
    auto* c = asCustomer(day_.choiceBox_.customer());
    // One pick per box, and only once a style is shown.
    auto* pilih = boxPart("oPilihBox");
    if (!box || !c || day_.choiceBox_.picked() || !pilih || !pilih->visible()) return;
    day_.choiceBox_.pick();
    day_.onStylePicked();
    for (const char* arrow : {"oLeft", "oRight"}) ui::Global::setMouseEnabled(boxPart(arrow), false);
    const int face = shownFace();
    if (face == 3) {
        box->gotoAndStop("sukses");
        day_.tambahHati(*c);
    } else if (face == 4) {
        box->gotoAndStop("gagal");
        day_.kurangHati(*c);
    } else {
        box->gotoAndStop("biasa");
    }
    box->AddDispatcher();
}

void StyleBoxes::pilihModelRambut() {
    if (day_.cekCutCat_ == "Cat" || day_.cekCutCat_ == "Cut") pickShown();
}
void StyleBoxes::pilihManicure() { pickShown(); }

void StyleBoxes::removeBoxPilih() { closeBox(false); }
void StyleBoxes::removeBoxPilihManicure() { closeBox(true); }

void StyleBoxes::closeBox(bool manicure) {
    const rt::DisplayObjectPtr open = day_.choiceBox_.box();
    if (!open) return;
    // The style the box shows as it closes: the cut or colour shown, the
    // rest of the customer's own.
    const int shownStyle = day_.choiceBox_.shownStyle();
    const bool colour = day_.cekCutCat_ == "Cat";
    const bool boxHair = boxPart("oHairA") != nullptr, styled = day_.choiceBox_.steps();
    if (auto box = std::dynamic_pointer_cast<actors::StyleBox>(open)) box->close = nullptr;
    if (open->parent() == &day_) day_.removeChild(open.get());
    auto customer = day_.choiceBox_.close(manicure);
    // A customer that walked out meanwhile is never served.
    auto* c = asCustomer(customer);
    if (!c || c->hasLeft() || c->parent() != &day_) return;
    c->idle = true;
    if (!manicure) {
        // The customer keeps the picked style whatever its reaction.
        const actors::Style now = c->style();
        if (boxHair && styled && partOf(*c, "oHairA"))
            c->wearStyle(colour ? actors::Style{now.cut, shownStyle} : actors::Style{shownStyle, now.colour});
    }
    const std::string stem = manicure ? "manicure " : day_.cekCutCat_ == "Cat" ? "cat " : "potong ";
    c->gotoAndStop(stem + "on");
    c->AddDispatcher();
    // The owner serves at the customer's own station.
    const int p = StationsBoard::stationOf(c->tempatCust);
    auto* station = p ? dynamic_cast<actors::Station*>(day_.getChildByName("oStation" + num(p)).get()) : nullptr;
    if (!station) return;
    day_.services_.start(0, customer, int(std::lround(station->waktuAnim * 20)), stem + "done");
}

void StyleBoxes::describe(rt::FieldSink& sink) const {
    day_.choiceBox_.describe(sink);
    // What the box draws, as the protocol has always shown it.
    sink.field("boxFace", day_.oBox ? drawnFace() : 0);
}

}  // namespace day
