// The buy panel oBuy: one box per frame for the item clicked, with its
// prices, and the explanation panel oKet with the page of a price tag or of
// the money that is missing.
#include "shop/Shop.h"

#include <algorithm>

#include "runtime/Stage.h"

#include "shop/Deliveries.h"
#include "shop/ShopParts.h"
#include "ui/Global.h"

namespace shop {

using data::DataGame;
using namespace parts;

bool Shop::buyOpen() const { return openBox_.box != kBoxNone; }

rt::MovieClip* Shop::box() const {
    return oBuy && buyOpen() ? clipIn(oBuy.get(), "oBox" + num(openBox_.box)) : nullptr;
}

rt::MovieClip* Shop::showBox(Box which, int item, const rt::DisplayObject* place) {
    if (!oBuy) return nullptr;
    openBox_ = OpenBox{which, item};
    oBuy->setVisible(true);
    stopAt(oBuy.get(), which);
    stopAt(clipIn(oBuy.get(), "oKet"), 1);
    keepInView(place);
    rt::MovieClip* b = box();
    // The price tags are made anew with their box's frame.
    for (const char* tag : {"oCoin", "oGem"})
        if (rt::MovieClip* t = clipIn(b, tag)) {
            t->buttonMode = true;
            t->addEventListener(rt::MouseEvent::CLICK, this, &Shop::onClickPriceTag);
        }
    return b;
}

void Shop::keepInView(const rt::DisplayObject* place) {
    oBuy->setX(buyHomeX_);
    if (!place) return;
    // The panel as drawn on the stage (its explanation page waits below it).
    auto onStage = [this] {
        rt::Rectangle b = oBuy->getBounds(this);
        b.height = std::min(b.y + b.height, double(rt::Stage::kHeight)) - b.y;
        return b;
    };
    const rt::Rectangle right = onStage();
    const rt::Rectangle at = place->getBounds(this);
    if (!right.intersects(at)) return;
    // Mirrored to the left edge of the stage, unless it would cover the place there too.
    const double shift = rt::Stage::kWidth - (right.x + right.width) - right.x;
    rt::Rectangle left = right;
    left.x += shift;
    if (!left.intersects(at)) oBuy->setX(buyHomeX_ + shift);
}

void Shop::setPrice(rt::MovieClip* b, const char* field, int price) { setText(textIn(b, field), num(price)); }

// Boxes open only over a shop at rest: not behind a pop-up, not on the way out.
static bool atRest(const Shop& s) {
    // An open panel counts as not at rest, so another chair, station or employee cannot replace
    // the item in the box until closeBuy.
    return !s.winSpeedUp && !s.winNotEnoughCoin && !s.windowCoin && !s.windowCoinPopUp && !s.buyOpen();
}

void Shop::openChairBox(int n) {
    if (n < 2 || n > 3 || !atRest(*this) || leaving_ || DataGame::flag("equipKursi", n)) return;
    clickSound();
    rt::MovieClip* b = showBox(kBoxChair, n, oKursi[n].get());
    stopAt(b, salon_);
    setPrice(b, "txtHarga", hargaKursi);
}

void Shop::openStationBox(int n) {
    if (n < 1 || n > stationCount() || !atRest(*this) || leaving_) return;
    const bool owned = DataGame::flag("equip", n);
    const int level = data::Actions::stationLevel(n, salon_);
    // A pending delivery takes no clicks but its speed-up; level 3 is the top.
    if (Deliveries::endOf(n, salon_) != 0 || (owned && level >= 3)) return;
    clickSound();
    rt::MovieClip* b = nullptr;
    if (!owned) {
        b = showBox(kBoxNewStation, n, oStation[n].get());
        setPrice(b, "txtHargaCoin", hargaStationBaru);
    } else if (level == 2) {
        b = showBox(kBoxLevel3, n, oStation[n].get());
        setPrice(b, "txtHargaGem", hargaStationIM);
    } else {
        b = showBox(kBoxUpgrade, n, oStation[n].get());
        setPrice(b, "txtHargaGem", hargaStationIM);
        setPrice(b, "txtHargaCoin", hargaStationUpgrade);
    }
    const int first = n % 2 == 1 ? n : n - 1;
    stopAt(b, "stat" + num(first) + num(salon_));
}

void Shop::openEmployeeBox(int n) {
    if (n < 1 || n > 4 || !employeesShown() || !atRest(*this) || leaving_) return;
    const bool hired = DataGame::flag("clerk", n);
    if (Deliveries::endOf(10 + n, salon_) != 0 || (hired && DataGame::text("upClerk", n) != "place")) return;
    clickSound();
    rt::MovieClip* b = showBox(hired ? kBoxEmployeeUp : kBoxHire, n, oClerk[n].get());
    setPrice(b, "txtHargaGem", hargaClerkIM);
    if (!hired) setPrice(b, "txtHargaCoin", hargaClerk);
    stopAt(b, "stat" + num(n) + "1");
}

void Shop::onClickPriceTag(rt::MouseEvent& e) {
    auto* tag = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
    if (!tag || !buyOpen()) return;
    const bool gems = tag->name == "oGem";
    clickSound();
    const Box open = openBox_.box;
    if (open == kBoxUpgrade || open == kBoxNewStation || open == kBoxLevel3) showKet(gems ? "gem" : "coin");
    else if (open == kBoxHire || open == kBoxEmployeeUp) showKet("clerk" + num(openBox_.item) + (gems ? "gem" : "coin"));
}

void Shop::showKet(const std::string& page) {
    rt::MovieClip* ket = clipIn(oBuy.get(), "oKet");
    if (!ket) return;
    playFrom(ket, 2);
    stopAt(clipIn(ket, "oBox"), page);
}

bool Shop::paid(const data::ActionResult& result, bool gems) {
    if (!result.isShort()) return result.done();
    rt::MovieClip* ket = clipIn(oBuy.get(), "oKet");
    if (!ket) return false;
    playFrom(ket, 2);
    rt::MovieClip* page = clipIn(ket, "oBox");
    stopAt(page, gems ? 12 : 11);
    setText(textIn(page, "txtKurang"), num(result.missing));
    return false;
}

void Shop::closeBuy() {
    if (!oBuy) return;
    const bool wasOpen = buyOpen();
    openBox_ = OpenBox{};
    oBuy->setVisible(false);
    stopAt(clipIn(oBuy.get(), "oKet"), 1);
    if (wasOpen) settle();
}

void Shop::closeKet() {
    rt::MovieClip* ket = clipIn(oBuy.get(), "oKet");
    if (!ket || ket->currentFrame() == 1) return;
    stopAt(ket, 1);
    // Its OK stands over the box's buy button: a quick second tap must not buy.
    settle();
}

// closeBuy resets the selected item numbers to 0, so a purchase has to be done with them before it
// calls this.
void Shop::bought() {
    closeBuy();
    cashSound();
}

void Shop::buyFloorWall() {
    if (openBox_.box != kBoxDecor) return;
    if (openBox_.wall) beliWall();
    else beliFloor();
}

}  // namespace shop
