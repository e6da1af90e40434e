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
    R::add("btnSilang", true, onShop([](Shop& s, rt::MovieClip&) { s.closeBuy(); }));
    R::add("btnCloseKet", true, onShop([](Shop& s, rt::MovieClip&) { s.closeKet(); }));
    R::add("oBuyFloorWall", true, onShop([](Shop& s, rt::MovieClip&) { s.buyFloorWall(); }));
    R::add("oBuyKursi", true, onShop([](Shop& s, rt::MovieClip&) { s.beliKursi(); }));
    // These four play the click sound themselves.
    R::add("btnStatCoin", false, onShop([](Shop& s, rt::MovieClip&) { s.beliStationCoin(); }));
    R::add("btnStatIM", false, onShop([](Shop& s, rt::MovieClip&) { s.beliStationIM(); }));
    R::add("btnClerkCoin", false, onShop([](Shop& s, rt::MovieClip&) { s.beliClerkCoin(); }));
    R::add("btnClerkIM", false, onShop([](Shop& s, rt::MovieClip&) { s.beliClerkIM(); }));
    R::add("btnDoneSkip", true, onShop([](Shop& s, rt::MovieClip& b) { s.cekSpeedUpWaktu(b); }));
    R::add("oRightTutShop", true, onShop([](Shop& s, rt::MovieClip&) { s.showTutorialPage(2); }));
    R::add("oLeftTutShop", true, onShop([](Shop& s, rt::MovieClip&) { s.showTutorialPage(1); }));
    R::add("oContTutShop", true, onShop([](Shop& s, rt::MovieClip&) { s.continueTutorial(); }));
}

}  // namespace shop
