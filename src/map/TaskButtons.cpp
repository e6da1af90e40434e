// The day map's buttons: a day, the start and the tutorial buttons lead into
// a day; a cleared day asks first in the replay pop-up; the salon-completion
// notice closes, scrolls on or shares the salon for gems.
#include "data/Actions.h"
#include "data/DataGame.h"
#include "ui/FacebookMain.h"
#include "ui/FacebookShare.h"
#include "ui/Global.h"
#include "ui/PopUp.h"
#include "ui/SoundGame.h"
#include "map/Task.h"
#include "runtime/Event.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"

namespace daymap {

using data::DataGame;
using ui::PopUp;

namespace {

void clickSound() {
    ui::SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
}

}  // namespace

void Task::hookButtons() {
    auto onClick = [](const std::shared_ptr<rt::MovieClip>& button, std::function<void()> action) {
        if (!button) return;
        button->addEventListener(rt::MouseEvent::CLICK, [action = std::move(action)](rt::Event&) { action(); });
    };
    onClick(bStart, [this] { onClickStart(); });
    onClick(bTutGame, [this] { onClickTutorial(); });
    onClick(oAtas, [this] { onClickAtas(); });
    onClick(oBawah, [this] { onClickBawah(); });
    for (int s = 1; s <= 3; ++s)
        for (int d = 1; d <= 15; ++d) {
            auto b = dayButton(s, d);
            // Locked days take no input at all, so no click reaches them.
            if (b) onClick(b, [this, name = b->name] { onClickDay(name); });
        }
}

void Task::toWindow(const std::string& name) {
    shell::Main* main = shell::Main::GetInstance();
    // One way out: a second press during the fade changes nothing.
    if (!main || leaving_) return;
    leaving_ = true;
    // A salon whose shop is not drawn (an install without it) opens its day directly.
    const bool ready = shell::WindowRegistry::instance().has(name);
    main->changeWindowFromTo("Task", ready ? name : "GameStep3");
}

void Task::onClickDay(const std::string& buttonName) {
    clickSound();
    // "oLvl" + salon + day: the fifth character is the salon.
    if (buttonName.size() < 6) return;
    const int salon = buttonName[4] - '0';
    const int day = ui::Global::getNumber(buttonName.substr(5));
    if (salon < 1 || salon > 3 || day < 1 || day > 15) return;
    DataGame::stageNow = salon;
    DataGame::levelNow = day;
    const bool open = salon == DataGame::num("stageBuka") && day == DataGame::num("levelBuka");
    if (!open) return openReplay(salon, day);
    if (salon == 1 && day == 1) return toWindow("Tutorial");
    if (salon == 3 && day == 15 && DataGame::num("moneyLvl", 45) > 0) return openReplay(salon, day);
    toWindow("Shop" + std::to_string(salon));
}

void Task::onClickStart() {
    clickSound();
    DataGame::stageNow = int(DataGame::num("stageBuka"));
    DataGame::levelNow = int(DataGame::num("levelBuka"));
    if (DataGame::stageNow == 1 && DataGame::levelNow == 1) toWindow("Tutorial");
    else toWindow("Shop" + std::to_string(DataGame::stageNow));
}

void Task::onClickTutorial() {
    clickSound();
    DataGame::DARIBUTTONTUTOR = true;
    toWindow("Tutorial");
}

void Task::openReplay(int salon, int day) {
    if (winReplay || leaving_) return;
    winReplay = PopUp::open(*this, "WINREPLAYLEVEL", "winReplay");
    if (!winReplay) return;
    // Above every button of the map, so none shows or takes a press through
    // it, and beneath the notice.
    if (oNotif) {
        const int at = getChildIndex(oNotif.get());
        const int from = getChildIndex(winReplay.get());
        if (at >= 0 && from >= 0) setChildIndex(winReplay.get(), from > at ? at : at - 1);
    }
    rt::MovieClip* box = PopUp::part(winReplay, "oBox");
    if (auto* money = box ? dynamic_cast<rt::TextField*>(box->getChildByName("tUang").get()) : nullptr) {
        money->setFont("fontCalibri");
        money->setText(std::to_string(DataGame::num("moneyLvl", overall(salon, day))));
    }
    auto inBox = [box](const char* name) {
        return box ? dynamic_cast<rt::MovieClip*>(box->getChildByName(name).get()) : nullptr;
    };
    PopUp::closeOnClick(inBox("bSilangReplay"), [this] { closeReplay(); });
    PopUp::closeOnClick(inBox("bOKReplay"), [this] { playReplay(); });
}

void Task::closeReplay() { PopUp::close(*this, winReplay); }

void Task::playReplay() {
    if (!winReplay) return;
    toWindow("Shop" + std::to_string(DataGame::stageNow));
}

void Task::closeNotice() {
    if (!oNotif) return;
    oNotif->setVisible(false);
    ui::Global::setMouseEnabled(oNotif.get(), false);
}

void Task::shareStage() {
    if (!oNotif) return;
    if (!ui::FacebookShare::isLogin()) {
        ui::FacebookMain::show(*this);
        return;
    }
    // The outcome goes to the map on screen when it arrives, if any.
    ui::FacebookShare::postFacebook(10, ui::Global::getNumber(oNotif->currentLabel()), [](bool success) {
        if (Task* map = GetInstance()) map->checkShareFB(success, 10);
    });
}

void Task::checkShareFB(bool success, int gems) {
    if (!success) return PopUp::openShareFailed(*this, windowConnect);
    // Two posts started before the first came back still pay once.
    if (shareRewarded_) return;
    shareRewarded_ = true;
    totalGemShare = gems;
    if (rt::MovieClip* share = PopUp::part(oNotif, "bShareTen")) share->setVisible(false);
    data::Actions::grantGems(gems);
    PopUp::openGemReward(*this, winRewardGemMuncul, gems);
}

}  // namespace daymap
