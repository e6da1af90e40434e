/*
 * Picks the look and hair of a salon 3 customer from the current day and a bag of looks, then
 * takes the used look out of the bags. chooseLookAndHair keeps the drawn value in drawn_ and
 * cekCustomerBaru reads it, so the draw must come first. In between, girlLook may turn the draw
 * into another look, and the newcomer table may replace look and hair altogether.
 */
#include "actors/Customer3.h"

#include "data/DataGame.h"

namespace actors {

using data::DataGame;

namespace {

// Gives 0 when the look has no fixed hair yet and the caller must draw one: look 10 gets 0 on day
// 5 and 26 from day 6.
int boyHair(int look, int day) {
    if (day >= 3 && look == 9) return 19;
    if (day >= 6 && look == 10) return 26;
    if (day >= 9 && look == 11) return 13;
    if (day >= 12 && look == 12) return 31;
    return 0;
}

int boyRange(int day) { return day <= 2 ? 18 : day <= 5 ? 24 : day <= 8 ? 30 : 36; }

struct Newcomer {
    int day, look, hair, boyLook, boyHair;
};
constexpr Newcomer kNewcomers3[] = {{3, 5, 26, 9, 19}, {6, 3, 17, 10, 26}, {9, 4, 22, 11, 13}, {12, 6, 36, 12, 31}};

}  // namespace

void Customer3::girlLook(int drawn, int day) {
    frameNow = drawn;
    if (day <= 2) {
        frameHair = oneTo(18);
    } else if (day <= 5) {
        if (drawn == 3) {
            frameNow = 5;
            frameHair = 26;
        } else {
            // 1-18 or 25-30: the styles 19-24 are the newcomers'.
            frameHair = oneTo(24);
            // Steps over the gap: 18 stays, 19 becomes 25 and 24 becomes 30.
            if (frameHair > 18) frameHair += 6;
        }
    } else if (day <= 8) {
        if (drawn == 4) frameNow = 5, frameHair = 26;
        else if (drawn == 3) frameHair = 17;
        else frameHair = oneTo(30);
    } else {
        static const int fixed[] = {0, 0, 0, 17, 22, 26, 36};
        // Look 6 has its fixed hair 36 only from day 12; on days 9 to 11 it draws from 1-36, as
        // looks 1 and 2 do.
        const int top = day <= 11 ? 5 : 6;
        frameHair = drawn >= 3 && drawn <= top ? fixed[drawn] : oneTo(36);
    }
}

void Customer3::chooseLookAndHair() {
    const int day = DataGame::levelNow;
    const std::string suffix = "3" + std::to_string(day);
    std::vector<int> none;
    if (isCowok()) {
        std::vector<int>* boys = boysBag();
        frameNow = drawFrom(boys ? *boys : none, DataGame::table("arrRandCustCowok" + suffix));
        // Lifts a draw below the boys' range to 7 before drawn_ records it.
        if (frameNow < 7) frameNow = 7;
        drawn_ = frameNow;
        const int fixed = boyHair(frameNow, day);
        frameHair = fixed ? fixed : oneTo(boyRange(day));
        return;
    }
    std::vector<int>* girls = bag();
    drawn_ = std::max(1, drawFrom(girls ? *girls : none, DataGame::table("arrRandCust" + suffix)));
    girlLook(drawn_, day);
}

void Customer3::cekCustomerBaru() {
    if (DataGame::stageNow != 3) return;
    const int day = DataGame::levelNow;
    bool forced = false;
    for (const auto& n : kNewcomers3) {
        if (n.day != day) continue;
        // On day 3 this gives look 5 with hair 26 to a girl with none created before her, whatever
        // she drew.
        if (!isCowok() && createdBefore() == 0) frameNow = n.look, frameHair = n.hair, forced = true;
        if (isCowok() && createdBefore() == 1) frameNow = n.boyLook, frameHair = n.boyHair, forced = true;
    }
    // A girl turned to look 5 gives back the value she drew.
    const bool turned = !isCowok() && !forced && frameNow == 5 &&
                        ((day >= 3 && day <= 5 && drawn_ == 3) || (day >= 6 && day <= 8 && drawn_ == 4));
    // A forced newcomer takes out the look she was given: drawing 2 on day 3 but forced to 5, she
    // removes 5.
    const int value = turned ? drawn_ : frameNow;
    const std::string suffix = "3" + std::to_string(day);
    if (auto* girls = bag()) removeOnce(*girls, value, DataGame::table("arrRandCust" + suffix));
    if (auto* boys = boysBag()) removeOnce(*boys, value, DataGame::table("arrRandCustCowok" + suffix));
}

void Customer3::setUpFigure() {
    Customer::setUpFigure();
    if (auto* ears = part("oKuping")) {
        ears->setVisible(true);
        ears->gotoAndStop(frameNow);
    }
}

bool Customer3::heartSpreader() const { return (!isCowok() && frameNow == 6) || (isCowok() && frameNow == 11); }

void Customer3::onOneHeart() {
    if (heartSpreader()) spreadHearts();
}

}  // namespace actors
