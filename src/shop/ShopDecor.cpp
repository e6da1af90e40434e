// The wall and floor picker oPilih: two tabs over one page of six tiles. A
// design for sale opens box 1 and shows on the background as a preview; an
// owned one is put in use at once (and stored); buying one puts it in use.
#include "shop/Shop.h"

#include "shop/ShopParts.h"
#include "ui/BmpButton.h"
#include "ui/Global.h"

namespace shop {

using data::DataGame;
using namespace parts;

namespace {

constexpr int kClosed = 1, kOpening = 2, kOpen = 9, kClosing = 10;

std::string tileKey(bool wall) { return wall ? "wallTile" : "floorTile"; }
std::string equipKey(bool wall) { return wall ? "equipWall" : "equipFloor"; }

// The design a tile label names: "idle" + salon + design or "buy" + salon + design.
int designOf(const std::string& label) {
    const size_t from = label.rfind("idle", 0) == 0 ? 5 : label.rfind("buy", 0) == 0 ? 4 : std::string::npos;
    if (from == std::string::npos || label.size() <= from) return 0;
    const int design = ui::Global::getNumber(label.substr(from));
    return design >= 1 && design <= 6 ? design : 0;
}

}  // namespace

void Shop::onClickTab(int tab) {
    if (!oPilih || (tab != 1 && tab != 2) || leaving_) return;
    const int frame = oPilih->currentFrame();
    // While the picker moves a tab does nothing, not even the click sound.
    if (frame != kClosed && frame != kOpen) return;
    clickSound();
    if (frame == kClosed) {
        playFrom(oPilih.get(), kOpening);
    } else if (tab == pickerTab_) {
        playFrom(oPilih.get(), kClosing);
        return;
    }
    pickerTab_ = tab;
    loadPage();
}

void Shop::loadPage() {
    rt::MovieClip* page = clipIn(oPilih.get(), "oBox");
    if (!page) return;
    const bool wall = pickerTab_ == 1;
    stopAt(page, wall ? 1 : 2);
    const int inUse = int(DataGame::num(equipKey(wall), salon_));
    for (int i = 1; i <= 6; ++i) {
        auto* tile = dynamic_cast<ui::BmpButton*>(clipIn(page, (wall ? "oWall" : "oFloor") + num(i)));
        if (!tile) continue;
        const bool owned = DataGame::num(tileKey(wall) + num(salon_), i) == 2;
        ui::Global::setMouseEnabled(tile, true);
        tile->addEventListener(rt::MouseEvent::CLICK, this, &Shop::onClickTile);
        if (!owned) {
            stopAt(tile, "idle" + num(salon_) + num(i));
            tile->bolCek = true;
        } else if (i == inUse) {
            stopAt(tile, "buy" + num(salon_) + num(i));
            tile->nextFrame();  // the in-use look
            tile->bolCek = false;
        } else {
            stopAt(tile, "buy" + num(salon_) + num(i));
            tile->bolCek = true;
        }
    }
}

void Shop::onClickTile(rt::MouseEvent& e) {
    auto* tile = dynamic_cast<rt::MovieClip*>(e.currentTarget());
    if (!tile || leaving_ || winSpeedUp || winNotEnoughCoin || windowCoin || windowCoinPopUp) return;
    // Over another box the panel's own cover takes the press; a call from
    // elsewhere changes nothing either.
    if (buyOpen() && openBox().box != kBoxDecor) return;
    const bool wall = tile->name.rfind("oWall", 0) == 0;
    const std::string label = tile->currentLabel();
    const int design = designOf(label);
    if (!design) return;
    clickSound();
    if (label.rfind("idl", 0) == 0) {
        rt::MovieClip* b = showBox(kBoxDecor, 0);
        openBox_.wall = wall;
        openBox_.design = design;
        playFrom(b, wall ? "wall" : "floor");
        setPrice(b, "txtHarga", hargaFloorWall);
        stopAt(clipIn(b, wall ? "oWall" : "oFloor"), label);
        showDesign(wall, design);  // a preview until another design shows
        return;
    }
    data::Actions::useDecor(wall, salon_, design);
    loadPage();
    showDesign(wall, design);
}

void Shop::showDesign(bool wall, int design) {
    stopAt(clipIn(oBG.get(), (wall ? "oDinding" : "oLantai") + num(salon_)), design);
}

void Shop::buyDesign(bool wall) {
    if (openBox_.box != kBoxDecor || openBox_.wall != wall) return;
    const int design = openBox_.design;
    if (!paid(data::Actions::buyDecor(wall, salon_, design, data::Price::gold(hargaFloorWall)), false)) return;
    showBalances();
    bought();
    if (oPilih && oPilih->currentFrame() != kClosed && (pickerTab_ == 1) == wall) loadPage();
    showDesign(wall, design);
}

}  // namespace shop
