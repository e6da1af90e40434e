// The gold exchange's pop-ups, and what every shop pop-up shares: made on
// top of the shop at (0, 0) with a cover that takes every press, so nothing
// beneath an open pop-up answers.
#include "shop/Shop.h"

#include "runtime/Shape.h"
#include "shop/GoldExchange.h"
#include "shop/ShopParts.h"
#include "ui/PopUp.h"

namespace shop {

using data::DataGame;
using namespace parts;

namespace {

// An invisible stage-sized shape: it takes every press that reaches it.
rt::DisplayObjectPtr coverShape(const std::string& name) {
    auto cover = std::make_shared<rt::Shape>();
    cover->name = name;
    cover->graphics.beginFill(0x000000, 0);
    cover->graphics.drawRect(0, 0, 800, 480);
    cover->graphics.endFill();
    return cover;
}

}  // namespace

rt::DisplayObjectPtr Shop::inputCover(const rt::DisplayObject& above) {
    // Right beneath it, in the shop itself: a clip's own timeline would move
    // it above its later children.
    auto cover = coverShape(above.name + "Cover");
    const int at = getChildIndex(&above);
    addChildAt(cover, at < 0 ? numChildren() : at);
    return cover;
}

rt::DisplayObjectPtr Shop::openPopUp(const std::string& symbol, const std::string& field) {
    rt::DisplayObjectPtr popUp = ui::PopUp::open(*this, symbol, field);
    if (popUp) inputCover(*popUp);
    return popUp;
}

void Shop::closePopUp(rt::DisplayObjectPtr& popUp) {
    if (!popUp) return;
    if (auto cover = getChildByName(popUp->name + "Cover")) removeChild(cover.get());
    ui::PopUp::close(*this, popUp);
    settle();
}

void Shop::settle() {
    // Above everything, pop-ups too: the press that closed is the last one
    // this frame takes, whatever follows it in the same frame.
    if (!settleGuard_) settleGuard_ = coverShape("settleCover");
    if (settleGuard_->parent() == this) removeChild(settleGuard_.get());
    addChild(settleGuard_);
    settleFrames_ = kSettleFrames;
}

void Shop::Update() {
    // Count-downs that ended during their own tick go on the next frame.
    retired_.clear();
    if (settleGuard_ && --settleFrames_ <= 0) {
        if (settleGuard_->parent() == this) removeChild(settleGuard_.get());
        settleGuard_.reset();
    }
}

void Shop::openExchange() {
    if (windowCoin || winSpeedUp || winNotEnoughCoin || leaving_) return;
    clickSound();
    // From an open box (its not-enough page above all) the exchange opens over
    // it; the box comes back without the page, its price to try again.
    if (buyOpen()) stopAt(clipIn(oBuy.get(), "oKet"), 1);
    windowCoin = openPopUp("WINDOWTAMBAHCOIN", "windowCoin");
    if (!windowCoin) return;
    for (int offer = 1; offer <= 4; ++offer)
        ui::PopUp::closeOnClick(ui::PopUp::part(windowCoin, "oCol" + num(offer)), [this, offer] { chooseOffer(offer); });
    ui::PopUp::closeOnClick(ui::PopUp::part(windowCoin, "bSilangCoin"), [this] { closeExchange(); });
}

void Shop::chooseOffer(int offer) {
    if (!windowCoin || windowCoinPopUp || offer < 1 || offer > 4) return;
    windowCoinPopUp = openPopUp("WINDOWTAMBAHCOINPOPUP", "windowCoinPopUp");
    if (!windowCoinPopUp) return;
    offer_ = offer;
    tampungHargaGem = GoldExchange::kOffers[offer].gems;
    tampungHargaUang = GoldExchange::kOffers[offer].gold;
    setText(textIn(windowCoinPopUp.get(), "oText"), GoldExchange::kOffers[offer].text, "myFont");
    ui::PopUp::closeOnClick(ui::PopUp::part(windowCoinPopUp, "bOKCoin"), [this] { confirmOffer(); });
    ui::PopUp::closeOnClick(ui::PopUp::part(windowCoinPopUp, "bCancelCoin"), [this] { cancelOffer(); });
}

void Shop::confirmOffer() {
    // Once per confirmation: a second tap finds it closed.
    if (!windowCoinPopUp || winNotEnoughCoin) return;
    if (DataGame::num("totalGem") < tampungHargaGem) {
        winNotEnoughCoin = openPopUp("WINDOWNOTCOINPOPUP", "winNotEnoughCoin");
        ui::PopUp::closeOnClick(ui::PopUp::part(winNotEnoughCoin, "bCloseNotEnough"), [this] { closeNotEnough(); });
        return;
    }
    closePopUp(windowCoinPopUp);
    closePopUp(windowCoin);
    GoldExchange::exchange(offer_);
    offer_ = 0;
    showBalances();
}

void Shop::cancelOffer() {
    if (winNotEnoughCoin) return;
    closePopUp(windowCoinPopUp);
    offer_ = 0;
}

void Shop::closeExchange() {
    if (windowCoinPopUp || winNotEnoughCoin) return;
    closePopUp(windowCoin);
}

}  // namespace shop
