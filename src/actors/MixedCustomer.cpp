/*
 * Draws a customer's look from the girls' or boys' bag, applies the salon's rules for the day, and
 * later removes a look from the bags. chooseLookAndHair leaves drawn_ and turned_ for
 * cekCustomerBaru, so it has to run first. The frameNow they arrive at then picks the ears' frame
 * and decides whether the customer spreads hearts.
 */
#include "actors/MixedCustomer.h"

#include <algorithm>

#include "data/DataGame.h"

namespace actors {

using data::DataGame;

void MixedCustomer::chooseLookAndHair() {
    const int day = DataGame::levelNow;
    std::vector<int> none;
    std::vector<int>* drawnFrom = isCowok() ? boysBag() : bag();
    const auto& table = DataGame::lookBag(salon(), day, isCowok());
    if (isCowok()) {
        // Before the day the boys' looks are drawn, every boy has the first.
        const DataGame::Boys boys = DataGame::boys(salon());
        // The larger value wins: with a firstLook of 4, a draw of 2 becomes 4.
        drawn_ = day >= boys.drawnFromDay ? std::max(boys.firstLook, drawFrom(drawnFrom ? *drawnFrom : none, table))
                                          : boys.firstLook;
    } else {
        drawn_ = std::max(1, drawFrom(drawnFrom ? *drawnFrom : none, table));
    }
    const DataGame::Turn turn = DataGame::turn(salon(), isCowok(), drawn_, day);
    // A turn.look of 0 means no turn, so the drawn look stays and hairOf gives its hair.
    turned_ = turn.look != 0;
    frameNow = turned_ ? turn.look : drawn_;
    frameHair = turned_ ? turn.hair : hairOf(drawn_, day);
}

void MixedCustomer::cekCustomerBaru() {
    if (DataGame::stageNow != salon()) return;
    const int day = DataGame::levelNow;
    bool newcomer = false;
    for (const auto& n : DataGame::newcomers(salon(), day)) {
        // The loop has no break, so the last matching entry wins.
        if (n.boy != isCowok() || n.before != createdBefore()) continue;
        frameNow = n.look;
        frameHair = n.hair;
        newcomer = true;
    }
    // A look that turned into another gives back the one she drew.
    const int value = turned_ && !newcomer ? drawn_ : frameNow;
    // A newcomer passes the look set above, even if the draw had turned.
    if (auto* girls = bag()) removeOnce(*girls, value, DataGame::lookBag(salon(), day));
    if (auto* boys = boysBag()) removeOnce(*boys, value, DataGame::lookBag(salon(), day, true));
}

void MixedCustomer::setUpFigure() {
    Customer::setUpFigure();
    if (auto* ears = part("oKuping")) {
        ears->setVisible(true);
        ears->gotoAndStop(frameNow);
    }
}

bool MixedCustomer::heartSpreader() const { return DataGame::heartSpreader(salon(), isCowok(), frameNow); }

void MixedCustomer::onOneHeart() {
    if (heartSpreader()) spreadHearts();
}

}  // namespace actors
