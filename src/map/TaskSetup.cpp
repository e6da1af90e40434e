// The day map's entry: every day button locked, then the open days unlocked
// from the saved record, the page of the open salon, the owner on the open
// day, the totals, the clearing animation of the day just opened and the
// salon-completion notices.
#include "map/Task.h"

#include <nlohmann/json.hpp>

#include "data/DataGame.h"
#include "ui/Global.h"
#include "ui/MobileMain.h"
#include "ui/SoundGame.h"
#include "runtime/FieldSink.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "ui/PopUp.h"

namespace daymap {

using data::DataGame;

namespace {

// The map built last, or null once that one is destroyed; a share outcome arriving after that
// finds null and is dropped.
Task* instance = nullptr;

std::string num(long long n) { return std::to_string(n); }

rt::TextField* textIn(rt::DisplayObjectContainer* box, const std::string& name) {
    return box ? dynamic_cast<rt::TextField*>(box->getChildByName(name).get()) : nullptr;
}

}  // namespace

Task::Task() {
    instance = this;
    // Must come first: enter() and hookButtons() pass over a part whose pointer is null, so the
    // arrows, the owner and the notice would silently stay untouched.
    findParts();
    enter();
    hookButtons();
}

Task::~Task() {
    // A newer map may already have put itself in instance; an older one going away must leave that
    // alone.
    if (instance == this) instance = nullptr;
}

Task* Task::GetInstance() { return instance; }

std::shared_ptr<rt::MovieClip> Task::clip(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(name));
}

// Salon 2, day 13 is "oLvl213"; onClickDay() takes such a name apart again, so both must agree on
// the layout.
std::shared_ptr<rt::MovieClip> Task::dayButton(int salon, int day) const {
    return clip("oLvl" + num(salon) + num(day));
}

// Salon 2, day 1 gives salon 1, day 15. Salon 1, day 1 gives salon 0, which the caller must treat
// as no day.
void Task::dayBefore(int salon, int day, int& outSalon, int& outDay) {
    outSalon = day > 1 ? salon : salon - 1;
    outDay = day > 1 ? day - 1 : 15;
}

void Task::findParts() {
    bStart = clip("bStart");
    bTutGame = clip("bTutGame");
    oAtas = clip("oAtas");
    oBawah = clip("oBawah");
    oBG = clip("oBG");
    oMap = clip("oMap");
    oChar = clip("oChar");
    oNotif = clip("oNotif");
    // The notice is a window of the map: a pop-up over it hides it.
    ui::PopUp::stack(*this, getChildByName("oNotif"));
    tMoney = std::dynamic_pointer_cast<rt::TextField>(getChildByName("tMoney"));
}

void Task::enter() {
    shell::Main* main = shell::Main::GetInstance();
    if (main && main->windowDari == "MainMenu") {
        ui::MobileMain::showBannerInGame();
        ui::MobileMain::showInterstitial("ZelvoraFullscreenNewGame");
    }
    AddDispatcher();
    // Lock all days before unlockDays() opens some: it never locks, it only skips days not yet
    // reached.
    for (int s = 1; s <= 3; ++s)
        for (int d = 1; d <= 15; ++d)
            if (auto b = dayButton(s, d)) {
                b->gotoAndStop("pasif");
                ui::Global::setMouseEnabled(b.get(), false);
                if (auto* number = textIn(b.get(), "tLevel")) number->setText(num(overall(s, d)));
            }
    if (oNotif) {
        oNotif->gotoAndStop(1);
        oNotif->setVisible(false);
        ui::Global::setMouseEnabled(oNotif.get(), false);
    }
    if (oChar) ui::Global::setMouseEnabled(oChar.get(), false);
    if (tMoney) tMoney->setFont("fontCalibri");
    if (auto* day = textIn(oMap.get(), "tDay")) day->setFont("fontCalibri");
    // The first showing keeps the music the main menu started.
    if (DataGame::CEKBGM) ui::SoundGame::playBGM("BGMUSIC", DataGame::MENU, DataGame::MENUVOL);
    else DataGame::CEKBGM = true;

    const int stageBuka = int(DataGame::num("stageBuka"));
    const int levelBuka = int(DataGame::num("levelBuka"));
    // Clearing and storing notifKeluar makes the notice a one-time event. With no oNotif the flag
    // stays set, since nothing was shown.
    auto showNotice = [this](const char* label) {
        if (!oNotif) return;
        oNotif->setVisible(true);
        oNotif->gotoAndPlay(label);
        ui::Global::setMouseEnabled(oNotif.get(), true);
        DataGame::setFlag("notifKeluar", false);
        DataGame::store();
    };
    // With no shift the map stands at page 1, so page 2 needs one shift of 400 and page 3 two, 800
    // in all. Under a notice one shift is left out and statPage is one lower, which leaves
    // nextSTagePopUp() exactly 400 to scroll.
    statPage = stageBuka;
    const bool newSalon = levelBuka == 1 && DataGame::flag("notifKeluar");
    // The notice shows over the completed salon's page, and the page count
    // says so: the notice's button scrolls on, and closing it leaves the
    // arrows to move between real pages.
    if (stageBuka == 2) {
        if (newSalon) {
            showNotice("stage 1");
            statPage = 1;
        } else {
            shift(kPage);
        }
    } else if (stageBuka == 3) {
        shift(kPage);
        if (newSalon) {
            showNotice("stage 2");
            statPage = 2;
        } else {
            shift(kPage);
        }
    }

    if (oChar) oChar->gotoAndPlay("place" + num(stageBuka));
    // After the shifts, because it reads the day button's present position, and shift() does not
    // move the owner.
    placeOwner();
    totEarning = 0;
    for (int n = 0; n <= 45; ++n) totEarning += DataGame::num("moneyLvl", n);
    if (tMoney) tMoney->setText(num(totEarning));
    showHeader();  // the salon of the page shown: stageBuka, or the completed one under its notice
    // Before the animations below: it stops each open day on its stored frame, which would cut off
    // a gotoAndPlay() made earlier.
    unlockDays();
    if (auto* day = textIn(oMap.get(), "tDay")) day->setText(num(overall(stageBuka, levelBuka)));

    int prevSalon = 0, prevDay = 0;
    dayBefore(stageBuka, levelBuka, prevSalon, prevDay);
    auto before = prevSalon >= 1 ? dayButton(prevSalon, prevDay) : nullptr;
    // On the very first day prevSalon is 0 and before is null, so the fallback 1 is never used as
    // a frame.
    const int beforeExpert = prevSalon >= 1 ? int(DataGame::num("expert", overall(prevSalon, prevDay))) : 1;
    if (DataGame::bolTambahLvl) {
        if (before) before->gotoAndPlay(beforeExpert - 13);
        DataGame::bolTambahLvl = false;
    }
    // While day 45 has no takings, the open day animates and the day before starts at frame 2 or
    // 16, replacing whatever the step above began.
    if (DataGame::num("moneyLvl", 45) <= 0) {
        if (auto open = dayButton(stageBuka, levelBuka)) open->gotoAndPlay("animpasif");
        if (before) before->gotoAndPlay(beforeExpert == 15 ? 2 : 16);
    }
    if (DataGame::flag("finishStage")) {
        auto last = dayButton(3, 15);
        const int expert45 = int(DataGame::num("expert", 45));
        // showPlay is stored as 1 before the notice starts, so the last notice plays in one
        // showing only; later ones just rest day 45 on its stored frame.
        if (DataGame::num("showPlay") == 0) {
            DataGame::setNum("showPlay", 1);
            DataGame::store();
            if (last) last->gotoAndPlay(expert45 - 13);
            if (oNotif) {
                oNotif->setVisible(true);
                oNotif->gotoAndPlay("stage 3");
                ui::Global::setMouseEnabled(oNotif.get(), true);
            }
        } else if (last) {
            last->gotoAndStop(expert45);
        }
    }
    showArrows();
}

void Task::unlockDays() {
    const int stageBuka = int(DataGame::num("stageBuka"));
    const int levelBuka = int(DataGame::num("levelBuka"));
    for (int s = 1; s <= 3; ++s)
        for (int d = 1; d <= 15; ++d) {
            // With salon 2, day 4 open, all 15 days of salon 1 and days 1 to 4 of salon 2 pass, 19
            // in all.
            const bool open = s < stageBuka || (s == stageBuka && d <= levelBuka);
            auto b = dayButton(s, d);
            if (!open || !b) continue;
            ui::Global::setMouseEnabled(b.get(), true);
            b->buttonMode = true;
            b->gotoAndStop(int(DataGame::num("expert", overall(s, d))));
        }
}

void Task::placeOwner() {
    auto open = dayButton(int(DataGame::num("stageBuka")), int(DataGame::num("levelBuka")));
    if (oChar && open) oChar->setPosition(open->x() + 28, open->y() - 25);
}

// Takes the background and the day buttons of all three pages along, but not the owner: Update()
// moves her by the same step, and enter() places her afterwards.
void Task::shift(double by) {
    if (oBG) oBG->setY(oBG->y() + by);
    for (int s = 1; s <= 3; ++s)
        for (int d = 1; d <= 15; ++d)
            if (auto b = dayButton(s, d)) b->setY(b->y() + by);
}

void Task::dispose() {
    // Undoes the AddDispatcher() of enter() before the base class disposes of the clip.
    RemoveDispatcher();
    shell::BaseClip::dispose();
}

void Task::describe(rt::FieldSink& sink) const {
    sink.field("statPage", statPage);
    sink.field("bolAnimPage", bolAnimPage);
    sink.field("plusPage", plusPage);
    sink.field("counterPage", counterPage);
    sink.field("totEarning", totEarning);
    sink.field("totalGemShare", totalGemShare);
    sink.object("winReplay", winReplay.get());
    sink.object("winRewardGemMuncul", winRewardGemMuncul.get());
    sink.object("windowConnect", windowConnect.get());
}

}  // namespace daymap
