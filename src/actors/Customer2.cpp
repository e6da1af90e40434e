/*
 * Chooses look and hair for salon 2 from the girls' or the boys' bag. Customer::create() runs the
 * draw first, then the newcomer rule, which may replace it, and only then sets the figure's frames
 * from the result.
 */
#include "actors/Customer2.h"

#include "data/DataGame.h"

namespace actors {

using data::DataGame;

namespace {

// 0 means the look has no fixed hair yet: look 6 on day 7 gets 0, so the caller draws with
// oneTo(25).
int girlHair(int look, int day) {
    if (day >= 3 && look == 4) return 2;
    if (day >= 6 && look == 5) return 6;
    if (day >= 9 && look == 6) return 26;
    if (day >= 9 && look == 7) return 35;
    return 0;
}

int boyHair(int look) { return look == 9 ? 16 : look == 10 ? 6 : 3; }

struct Newcomer {
    int day, look, hair, boyLook, boyHair;
};
// A boyLook of 0 brings no boy. On day 9 a girl created first gets look 6 with hair 26, a boy
// created second look 9 with hair 16.
constexpr Newcomer kNewcomers2[] = {{3, 4, 2, 0, 0}, {6, 5, 6, 8, 3}, {9, 6, 26, 9, 16}, {12, 7, 35, 10, 6}};

}  // namespace

void Customer2::chooseLookAndHair() {
    const int day = DataGame::levelNow;
    const std::string suffix = "2" + std::to_string(day);
    if (isCowok()) {
        // Days 6-8 have the one boy look; later days draw it.
        frameNow = 8;
        if (day >= 9) {
            std::vector<int>* boys = boysBag();
            std::vector<int> none;
            frameNow = drawFrom(boys ? *boys : none, DataGame::table("arrRandCustCowok" + suffix));
            if (frameNow < 8) frameNow = 8;
        }
        frameHair = boyHair(frameNow);
        return;
    }
    std::vector<int>* girls = bag();
    std::vector<int> none;
    frameNow = std::max(1, drawFrom(girls ? *girls : none, DataGame::table("arrRandCust" + suffix)));
    const int fixed = girlHair(frameNow, day);
    frameHair = fixed ? fixed : oneTo(day <= 8 ? 25 : day <= 11 ? 30 : 35);
}

void Customer2::cekCustomerBaru() {
    if (DataGame::stageNow != 2) return;
    const int day = DataGame::levelNow;
    for (const auto& n : kNewcomers2) {
        if (n.day != day) continue;
        if (!isCowok() && createdBefore() == 0) frameNow = n.look, frameHair = n.hair;
        if (isCowok() && createdBefore() == 1 && n.boyLook) frameNow = n.boyLook, frameHair = n.boyHair;
    }
    const std::string suffix = "2" + std::to_string(day);
    // Runs after the override, so the look actually worn leaves the bag, one entry at a time.
    if (auto* girls = bag()) removeOnce(*girls, frameNow, DataGame::table("arrRandCust" + suffix));
    if (auto* boys = boysBag(); boys && day >= 6) removeOnce(*boys, frameNow, DataGame::table("arrRandCustCowok" + suffix));
}

void Customer2::setUpFigure() {
    // The base shows the ears for look 6 alone, so this must follow it.
    Customer::setUpFigure();
    if (auto* ears = part("oKuping")) {
        ears->setVisible(true);
        ears->gotoAndStop(frameNow);
    }
}

bool Customer2::heartSpreader() const { return !isCowok() && frameNow == 6; }

void Customer2::onOneHeart() {
    if (heartSpreader()) spreadHearts();
}

}  // namespace actors
