/*
 * Links button instance names to the shop's methods in the click routing table. A row holds no
 * shop: its handler looks the shop up when the press comes, so the rows stay valid while shops
 * come and go.
 */
#include "shop/ShopRouting.h"

#include "shop/Shop.h"
#include "ui/ClickRouting.h"

namespace shop {

namespace {

// Each row acts on the live shop; with none it does nothing.
ui::ClickRouting::Action onShop(void (*act)(Shop&, rt::MovieClip&)) {
    return [act](rt::MovieClip& button) {
        if (Shop* s = Shop::GetInstance()) act(*s, button);
    };
}

}  // namespace

void registerShopRoutes() {
    using R = ui::ClickRouting;
    R::add("btnSilang", onShop([](Shop& s, rt::MovieClip&) { s.closeBuy(); }));
    R::add("btnCloseKet", onShop([](Shop& s, rt::MovieClip&) { s.closeKet(); }));
    R::add("oBuyFloorWall", onShop([](Shop& s, rt::MovieClip&) { s.buyFloorWall(); }));
    R::add("oBuyKursi", onShop([](Shop& s, rt::MovieClip&) { s.beliKursi(); }));
    // These four play the click sound themselves.
    R::add("btnStatCoin", onShop([](Shop& s, rt::MovieClip&) { s.beliStationCoin(); }), R::OwnSound);
    R::add("btnStatIM", onShop([](Shop& s, rt::MovieClip&) { s.beliStationIM(); }), R::OwnSound);
    R::add("btnClerkCoin", onShop([](Shop& s, rt::MovieClip&) { s.beliClerkCoin(); }), R::OwnSound);
    R::add("btnClerkIM", onShop([](Shop& s, rt::MovieClip&) { s.beliClerkIM(); }), R::OwnSound);
    // This row needs the pressed button itself: cekSpeedUpWaktu climbs from it through its
    // count-down to the item being delivered.
    R::add("btnDoneSkip", onShop([](Shop& s, rt::MovieClip& b) { s.cekSpeedUpWaktu(b); }));
    // The number is a frame of oBox, so right shows page 2 and left goes back to page 1.
    R::add("oRightTutShop", onShop([](Shop& s, rt::MovieClip&) { s.showTutorialPage(2); }));
    R::add("oLeftTutShop", onShop([](Shop& s, rt::MovieClip&) { s.showTutorialPage(1); }));
    R::add("oContTutShop", onShop([](Shop& s, rt::MovieClip&) { s.continueTutorial(); }));
}

}  // namespace shop
