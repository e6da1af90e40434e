// The end of the day: the win and lose windows, the stored best with its
// gold, sharing the result, and the ways back to the day map.
#include <nlohmann/json.hpp>

#include "actors/animasistartendday.h"
#include "data/Actions.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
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

void GameStep3::endOfDay() {
    if (dayEnded_) return;
    const int goal = DataGame::day(stage_, level_).goal;
    if (DayResult::won(takings_.total(), goal)) {
        if (!oStart_) {
            dayEnded_ = true;
            addWindowWin();
            return;
        }
        // The salon closes with the end-of-day animation, which opens the win
        // window on its frame 30.
        if (oStart_->currentFrame() != actors::animasistartendday::kOpenFrame) return;
        dayEnded_ = true;
        putOnTop(oStart_);
        oStart_->gotoAndStop(1);
        auto anim = std::dynamic_pointer_cast<actors::animasistartendday>(oStart_);
        if (!anim) {
            addWindowWin();  // a drawing without the animation's class
            return;
        }
        anim->addWindowWin = [this] { addWindowWin(); };
        anim->AddDispatcher();
        return;
    }
    if (windowLose_) return;
    dayEnded_ = true;
    stopStationLoops();
    windowLose_ = rt::Library::create("animasiLose");
    if (!windowLose_) return;
    windowLose_->name = "windowLose";
    windowLose_->setPosition(0, 0);
    addChildAt(windowLose_, numChildren() > 0 ? numChildren() - 1 : 0);
    ui::PopUp::stack(*this, windowLose_);
    DataGame::lost = 0;
    DataGame::served = 0;
}

void GameStep3::addWindowWin() {
    if (!result_.showWin()) return;
    stopStationLoops();
    auto win = rt::Library::create<rt::MovieClip>("animasiWin");
    if (!win) return;
    windowWin_ = win;
    win->name = "windowWin";
    win->setPosition(0, 0);
    addChild(win);
    ui::PopUp::stack(*this, win);
    rt::MovieClip* box = ui::PopUp::part(win, "oBox");
    setNumber(box, "tTotal", takings_.total());
    setNumber(box, "tLost", DataGame::lost);
    setNumber(box, "tServed", DataGame::served);

    // From the stored best and grade before anything is stored; the result
    // itself is stored at frame 20, and the rule gives the same answer then.
    const int n = overallDay();
    const int gems = DayResult::shareGems(takings_.total(), DataGame::day(stage_, level_).expertGoal,
                                          DataGame::num("moneyLvl", n), DataGame::num("expert", n));
    if (rt::MovieClip* one = ui::PopUp::part(win, "bShareOne")) one->setVisible(gems == 1);
    if (rt::MovieClip* two = ui::PopUp::part(win, "bShareTwo")) two->setVisible(gems == 2);

    const auto& payers = takings_.payers();
    for (size_t i = 0; box && i < payers.size(); ++i) {
        const Takings::Payer& who = payers[i];
        auto portrait = rt::Library::create<rt::MovieClip>(portraitSymbol(stage_, who.orang));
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
            if (stage_ == 1) ears->setVisible(who.kepala == 6);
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

void GameStep3::clearExpertGoal() {
    // Stored and paid once, whatever replays the window's frame 20.
    if (!windowWin_ || !result_.store()) return;
    auto* win = dynamic_cast<rt::MovieClip*>(windowWin_.get());
    const bool perfect = DayResult::perfect(takings_.total(), DataGame::day(stage_, level_).expertGoal);
    if (win) win->gotoAndPlay(perfect ? "perfect" : "clear");
    // recordWin reads the best again: gold is the improvement on what is
    // stored now, never paid twice for the same takings.
    DataGame::recordWin(stage_, level_, takings_.total(), perfect ? 31 : 15);
}

void GameStep3::checkShareFB(bool success, int gems) {
    if (!windowWin_) return;
    if (!success) return ui::PopUp::openShareFailed(*this, windowConnect_);
    // Two posts started before the first came back still pay once.
    if (!result_.grantShare(gems)) return;
    for (const char* name : {"bShareOne", "bShareTwo"})
        if (rt::MovieClip* b = ui::PopUp::part(windowWin_, name)) b->setVisible(false);
    DataGame::setNum("totalGem", DataGame::num("totalGem") + gems);
    DataGame::store();
    ui::PopUp::openGemReward(*this, winRewardGemMuncul_, gems);
}

void GameStep3::shareDay(int gems) {
    if (!windowWin_ || result_.shareGranted()) return;
    if (!ui::FacebookShare::isLogin()) {
        ui::FacebookMain::show(*this);
        return;
    }
    // The outcome goes to the salon day running when it arrives; a day left
    // meanwhile takes nothing.
    ui::FacebookShare::postFacebook(gems, DataGame::dayNow(), [gems](bool success) {
        if (GameStep3* game = GetInstance()) game->checkShareFB(success, gems);
    });
}

void GameStep3::addPopUpWarning() {
    // The tutorial's way out is its skip button; its pause leaves nothing.
    if (isTutorial()) return;
    // Only over the pause window at rest, not while it closes.
    rt::MovieClip* pause = pauseScreen();
    if (!pause || pause->currentFrame() > shell::WindowPause::kRestFrame || winWarning_ || result_.leaving()) return;
    winWarning_ = rt::Library::create("WARNINGREPLAY");
    if (!winWarning_) return;
    winWarning_->name = "winWarning";
    winWarning_->setPosition(0, 0);
    addChild(winWarning_);
    // One window at a time: the pause waits hidden beneath it.
    ui::PopUp::stack(*this, winWarning_);
}

void GameStep3::removePopUpWarning() {
    if (winWarning_ && winWarning_->parent() == this) removeChild(winWarning_.get());
    winWarning_.reset();
}

namespace {
void toDayMap() {
    if (shell::Main* main = shell::Main::GetInstance()) main->changeWindowFromTo("GameStep3", "Task");
}
}  // namespace

void GameStep3::tryAgain() {
    if (!windowLose_ || !result_.leave()) return;
    toDayMap();
}

void GameStep3::leaveDay() {
    // The day is abandoned: nothing is stored, its takings are lost.
    if (!winWarning_ || !result_.leave()) return;
    toDayMap();
}

void GameStep3::continueToMap(rt::DisplayObject* button) {
    // Only once the result is stored, and only once: the rule is given the
    // day that was played, which a first press may already have moved on from.
    if (!windowWin_ || !result_.stored() || !result_.leave()) return;
    if (button) ui::Global::setMouseEnabled(button, false);
    toDayMap();
    Progression::apply(stage_, level_);
}

void GameStep3::describeResults(rt::FieldSink& sink) const {
    sink.object("windowWin", windowWin_.get());
    sink.object("windowLose", windowLose_.get());
    sink.object("winWarning", winWarning_.get());
    sink.object("winRewardGemMuncul", winRewardGemMuncul_.get());
    sink.object("windowConnect", windowConnect_.get());
    sink.field("bolSoundLoop", std::vector<int>(bolSoundLoop_.begin(), bolSoundLoop_.end()));
    result_.describe(sink);
}

}  // namespace day
