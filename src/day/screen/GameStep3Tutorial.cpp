// The tutorial's salon: salon 1 with one hair wash, one cut-and-colour and
// one blow-dry station and two waiting chairs, in the first wall and floor,
// whatever the saved record holds; no clock, employees or opening.
#include "data/Actions.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "day/effects/HudScale.h"
#include "ui/Global.h"
#include "ui/PlayerOptions.h"
#include "ui/SoundGame.h"
#include "shell/DayScreen.h"

namespace day {

using data::DataGame;

// Lays the tutorial day out in one pass. setUpScreen runs before the layout_ parts are used, and
// layTutorialSalon runs before the depth sort because it fills much of the list being sorted.
GameStep3::GameStep3(TutorialDay) : tutorial_(true) {
    stage_ = 1;
    level_ = DataGame::levelNow;
    becomeInstance();
    AddDispatcher();
    // The shared stage number is overwritten along with stage_, and before setUpScreen, so
    // whatever reads it from here on sees salon 1.
    DataGame::stageNow = 1;
    ui::SoundGame::playBGM("BGMUSIC", DataGame::BGM, DataGame::BGMVOL);
    setUpScreen();
    // The desk always takes taps: there is no cashier employee.
    if (layout_.oKasir) ui::Global::setMouseEnabled(layout_.oKasir.get(), true);
    layTutorialSalon();
    HudScale::apply(*this, ui::PlayerOptions::hudScale());
    arrivals_.open(DataGame::arrivalFrames(1), 0);
    if (layout_.oChar) layout_.oChar->gotoAndPlay("place1");
    if (layout_.oRest) layout_.oRest->gotoAndStop("stg 1 rest idle");
    for (const auto& part : {layout_.oChar, layout_.oKasir, clip("oCheck11")})
        if (part) arrSetChildIdx_.push_back(part);
    // Sorts once, after the stations, their checks, the owner and the desk are all in
    // arrSetChildIdx_; a part added later would miss this sort.
    sortChildIndex();
}

void GameStep3::layTutorialSalon() {
    for (int p = 1; p <= 10; ++p) {
        auto station = clip("oStation" + num(p));
        if (!station) continue;
        auto check = clip("oCheck" + num(p));
        // Places 7 to 10 are hidden and parked off the corner, and they never join the depth list.
        if (p > 6) {
            station->setVisible(false);
            station->setPosition(-120, -120);
            continue;
        }
        // Of places 1 to 6 only 1, 3 and 5 show. The even ones are still placed and listed for
        // sorting, just invisible.
        station->setVisible(p % 2 == 1);
        station->gotoAndStop("stage1" + num(data::Actions::stationLevel(p, 1)));
        const rt::Point at = DataGame::stationSpot(p);
        station->setPosition(at.x, at.y);
        // The check sits at a fixed offset from its station: a station at (200, 150) puts it at
        // (264, 195).
        if (check) check->setPosition(at.x + 64, at.y + 45);
        arrSetChildIdx_.push_back(station);
        if (check) arrSetChildIdx_.push_back(check);
    }
    for (int e = 1; e <= 4; ++e)
        if (auto clerk = clip("oClerk" + num(e))) clerk->setVisible(false);
    const rt::Point shift = DataGame::chairOffset(1);
    for (int c = 0; c <= 3; ++c) {
        auto chair = clip("oKursi" + num(c));
        if (!chair) continue;
        chair->setVisible(c <= 1);
        chair->gotoAndStop(1);
        // The shift is added to where the chair already stands, so running this method twice on
        // the same chairs would move them twice. Hidden chairs 2 and 3 move as well.
        chair->setPosition(chair->x() + shift.x, chair->y() + shift.y);
    }
    if (layout_.oKasir) layout_.oKasir->gotoAndStop(1);
    if (layout_.oBG) {
        layout_.oBG->gotoAndStop(1);
        for (const char* part : {"oDinding1", "oLantai1"})
            if (auto design = std::dynamic_pointer_cast<rt::MovieClip>(layout_.oBG->getChildByName(part))) design->gotoAndStop(1);
    }
    if (layout_.oClose) {
        const rt::Point p = DataGame::closedSign(1);
        layout_.oClose->setPosition(p.x, p.y);
        if (auto sign = std::dynamic_pointer_cast<rt::MovieClip>(layout_.oClose->getChildByName("oSign"))) sign->gotoAndStop(1);
    }
}

}  // namespace day
