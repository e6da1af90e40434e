// The end of the day: the win and lose windows, the stored best with its
// gold, sharing the result, and the ways back to the day map.
#include <nlohmann/json.hpp>

#include "actors/animasistartendday.h"
#include "data/Actions.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/DayEnd.h"
#include "day/screen/GameStep3.h"
#include "day/screen/StationLoops.h"
#include "day/parts/Progression.h"
#include "ui/FacebookMain.h"
#include "ui/FacebookShare.h"
#include "ui/Global.h"
#include "ui/PopUp.h"
#include "ui/SoundGame.h"
#include "runtime/FieldSink.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "shell/WindowPause.h"

namespace day {

using data::DataGame;
using ui::SoundGame;

namespace {

constexpr int kPortraitsPerRow = 11;
constexpr double kPortraitScale = 0.45;


void setNumber(rt::MovieClip* box, const std::string& name, std::int64_t value) {
    auto* field = box ? dynamic_cast<rt::TextField*>(box->getChildByName(name).get()) : nullptr;
    if (!field) return;
    field->setFont("myFont");
    field->setText(std::to_string(value));
}

std::string portraitSymbol(int salon, const std::string& orang) {
    if (salon == 1) return "LEVEL1CUSTOMERWIN";
    const std::string stem = "LEVEL" + num(salon) + "CUSTOMER";
    return orang == "cowok" ? stem + "COWOKWIN" : stem + "WIN";
}


}  // namespace

void DayEnd::endOfDay() {
    if (dayEnded_) return;
    const int goal = DataGame::day(day_.stage_, day_.level_).goal;
    if (DayResult::won(day_.takings_.total(), goal)) {
        if (!day_.layout_.oStart) {
            dayEnded_ = true;
            addWindowWin();
            return;
        }
        // The salon closes with the end-of-day animation, which opens the win
        // window on its frame 30.
        if (day_.layout_.oStart->currentFrame() != actors::animasistartendday::kOpenFrame) return;
        dayEnded_ = true;
        day_.putOnTop(day_.layout_.oStart);
        day_.layout_.oStart->gotoAndStop(1);
        auto anim = std::dynamic_pointer_cast<actors::animasistartendday>(day_.layout_.oStart);
        if (!anim) {
            addWindowWin();  // a drawing without the animation's class
            return;
        }
        anim->addWindowWin = [this] { addWindowWin(); };
        anim->AddDispatcher();
        return;
    }
    if (day_.layout_.windowLose) return;
    dayEnded_ = true;
    stopStationLoops();
    day_.layout_.windowLose = rt::Library::create("animasiLose");
    if (!day_.layout_.windowLose) return;
    day_.layout_.windowLose->name = "windowLose";
    day_.layout_.windowLose->setPosition(0, 0);
    day_.addChildAt(day_.layout_.windowLose, day_.numChildren() > 0 ? day_.numChildren() - 1 : 0);
    ui::PopUp::stack(day_, day_.layout_.windowLose);
    DataGame::lost = 0;
    DataGame::served = 0;
}

void DayEnd::addWindowWin() {
    if (!result_.showWin()) return;
    stopStationLoops();
    auto win = rt::Library::create<rt::MovieClip>("animasiWin");
    if (!win) return;
    day_.layout_.windowWin = win;
    win->name = "windowWin";
    win->setPosition(0, 0);
    day_.addChild(win);
    ui::PopUp::stack(day_, win);
    rt::MovieClip* box = ui::PopUp::part(win, "oBox");
    setNumber(box, "tTotal", day_.takings_.total());
    setNumber(box, "tLost", DataGame::lost);
    setNumber(box, "tServed", DataGame::served);

    // From the stored best and grade before anything is stored; the result
    // itself is stored at frame 20, and the rule gives the same answer then.
    const int n = day_.overallDay();
    const int gems = DayResult::shareGems(day_.takings_.total(), DataGame::day(day_.stage_, day_.level_).expertGoal,
                                          DataGame::num("moneyLvl", n), DataGame::num("expert", n));
    if (rt::MovieClip* one = ui::PopUp::part(win, "bShareOne")) one->setVisible(gems == 1);
    if (rt::MovieClip* two = ui::PopUp::part(win, "bShareTwo")) two->setVisible(gems == 2);

    const auto& payers = day_.takings_.payers();
    for (size_t i = 0; box && i < payers.size(); ++i) {
        const Takings::Payer& who = payers[i];
        auto portrait = rt::Library::create<rt::MovieClip>(portraitSymbol(day_.stage_, who.orang));
        if (!portrait) continue;
        portrait->name = "portrait" + num(int(i));
        portrait->setScaleX(kPortraitScale);
        portrait->setScaleY(kPortraitScale);
        portrait->setPosition(27.5 * double(i % kPortraitsPerRow) + 81, 212 + 46 * double(i / kPortraitsPerRow));
        for (const char* part : {"oHead", "oBaju"})
            if (rt::MovieClip* c = ui::PopUp::part(portrait, part)) c->gotoAndStop(who.kepala);
        for (const char* part : {"oHairA", "oHairB"})
            if (rt::MovieClip* c = ui::PopUp::part(portrait, part)) c->gotoAndStop(who.rambut);
        if (rt::MovieClip* ears = ui::PopUp::part(portrait, "oKuping")) {
            if (day_.stage_ == 1) ears->setVisible(who.kepala == 6);
            else ears->gotoAndStop(who.kepala);
        }
        box->addChild(portrait);
    }
    DataGame::lost = 0;
    DataGame::served = 0;

    rt::MovieClip* w = win.get();
    win->addFrameScript(20, [this, w] {
        w->stop();
        clearExpertGoal();
    });
    win->addFrameScript(25, [] { SoundGame::playSFX("SOUNDGAMECLEARED", DataGame::CLEARCONG, DataGame::CLEARCONGVOL); });
    win->addFrameScript(36, [w] { w->stop(); });
    win->addFrameScript(41, [] { SoundGame::playSFX("SOUNDTRUE", DataGame::TRUE, DataGame::TRUEVOL); });
    win->addFrameScript(55, [w] { w->stop(); });
    win->gotoAndPlay(1);
}

void DayEnd::clearExpertGoal() {
    // Stored and paid once, whatever replays the window's frame 20.
    if (!day_.layout_.windowWin || !result_.store()) return;
    auto* win = dynamic_cast<rt::MovieClip*>(day_.layout_.windowWin.get());
    const bool perfect = DayResult::perfect(day_.takings_.total(), DataGame::day(day_.stage_, day_.level_).expertGoal);
    if (win) win->gotoAndPlay(perfect ? "perfect" : "clear");
    // recordWin reads the best again: gold is the improvement on what is
    // stored now, never paid twice for the same takings.
    DataGame::recordWin(day_.stage_, day_.level_, day_.takings_.total(), perfect ? 31 : 15);
}

void DayEnd::checkShareFB(bool success, int gems) {
    if (!day_.layout_.windowWin) return;
    if (!success) return ui::PopUp::openShareFailed(day_, day_.layout_.windowConnect);
    // Two posts started before the first came back still pay once.
    if (!result_.grantShare(gems)) return;
    for (const char* name : {"bShareOne", "bShareTwo"})
        if (rt::MovieClip* b = ui::PopUp::part(day_.layout_.windowWin, name)) b->setVisible(false);
    DataGame::setNum("totalGem", DataGame::num("totalGem") + gems);
    DataGame::store();
    ui::PopUp::openGemReward(day_, day_.layout_.winRewardGemMuncul, gems);
}

void DayEnd::shareDay(int gems) {
    if (!day_.layout_.windowWin || result_.shareGranted()) return;
    if (!ui::FacebookShare::isLogin()) {
        ui::FacebookMain::show(day_);
        return;
    }
    // The outcome goes to the salon day running when it arrives; a day left
    // meanwhile takes nothing.
    ui::FacebookShare::postFacebook(gems, DataGame::dayNow(), [gems](bool success) {
        if (GameStep3* game = GameStep3::GetInstance()) game->end().checkShareFB(success, gems);
    });
}

void DayEnd::addPopUpWarning() {
    // The tutorial's way out is its skip button; its pause leaves nothing.
    if (day_.isTutorial()) return;
    // Only over the pause window at rest, not while it closes.
    rt::MovieClip* pause = day_.pauseScreen();
    if (!pause || pause->currentFrame() > shell::WindowPause::kRestFrame || day_.layout_.winWarning || result_.leaving()) return;
    day_.layout_.winWarning = rt::Library::create("WARNINGREPLAY");
    if (!day_.layout_.winWarning) return;
    day_.layout_.winWarning->name = "winWarning";
    day_.layout_.winWarning->setPosition(0, 0);
    day_.addChild(day_.layout_.winWarning);
    // One window at a time: the pause waits hidden beneath it.
    ui::PopUp::stack(day_, day_.layout_.winWarning);
}

void DayEnd::removePopUpWarning() {
    if (day_.layout_.winWarning && day_.layout_.winWarning->parent() == &day_) day_.removeChild(day_.layout_.winWarning.get());
    day_.layout_.winWarning.reset();
}

namespace {
void toDayMap() {
    if (shell::Main* main = shell::Main::GetInstance()) main->changeWindowFromTo("GameStep3", "Task");
}
}  // namespace

void DayEnd::tryAgain() {
    if (!day_.layout_.windowLose || !result_.leave()) return;
    toDayMap();
}

void DayEnd::leaveDay() {
    // The day is abandoned: nothing is stored, its takings are lost.
    if (!day_.layout_.winWarning || !result_.leave()) return;
    toDayMap();
}

void DayEnd::continueToMap(rt::DisplayObject* button) {
    // Only once the result is stored, and only once: the rule is given the
    // day that was played, which a first press may already have moved on from.
    if (!day_.layout_.windowWin || !result_.stored() || !result_.leave()) return;
    if (button) ui::Global::setMouseEnabled(button, false);
    toDayMap();
    Progression::apply(day_.stage_, day_.level_);
}

void DayEnd::describe(rt::FieldSink& sink) const {
    sink.object("windowWin", day_.layout_.windowWin.get());
    sink.object("windowLose", day_.layout_.windowLose.get());
    sink.object("winWarning", day_.layout_.winWarning.get());
    sink.object("winRewardGemMuncul", day_.layout_.winRewardGemMuncul.get());
    sink.object("windowConnect", day_.layout_.windowConnect.get());
    result_.describe(sink);
}

}  // namespace day
