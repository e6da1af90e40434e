// The day's opening: the start-of-day animation oStart, or on the first play
// of a day with newcomers (rules/looks.json) the notice oNewCust that
// introduces the new looks.
#include <algorithm>
#include <string>

#include "actors/NEWCUSTOMERBOX.h"
#include "actors/animasistartendday.h"
#include "data/DataGame.h"
#include "day/screen/GameStep3.h"

namespace day {

using data::DataGame;

namespace {

constexpr int kNoticeClosing = 11;

std::string noticeLabel(int salon, int day) { return std::to_string(salon) + "level" + std::to_string(day); }

// Whether the notice's label ("2level6") is of a day with two new looks.
bool twoPagesUnder(const std::string& label) {
    for (int salon = 1; salon <= DataGame::SALONS; ++salon)
        for (int day = 1; day <= DataGame::DAYS_PER_SALON; ++day)
            if (label == noticeLabel(salon, day)) return DataGame::newcomers(salon, day).size() >= 2;
    return false;
}

std::shared_ptr<rt::MovieClip> childClip(const rt::MovieClip& parent, const std::string& name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(parent.getChildByName(name));
}

bool onLabelFrame(const rt::MovieClip& clip) {
    for (const auto& l : clip.currentLabels())
        if (l.name == clip.currentLabel()) return l.frame == clip.currentFrame();
    return false;
}

}  // namespace

bool GameStep3::newCustomerNoticeDue(int salon, int day) {
    if (DataGame::newcomers(salon, day).empty()) return false;
    if (DataGame::num("stageBuka") != salon || DataGame::num("levelBuka") != day) return false;
    return DataGame::num("moneyLvl", DataGame::overallDay(salon, day)) <= 0;
}

// A page for each new look, two at most.
int GameStep3::newCustomerPages(int salon, int day) {
    return std::clamp(int(DataGame::newcomers(salon, day).size()), 1, 2);
}

// The overlays are parts of the day's drawing when their layouts exist; until
// then the day opens without them (dayRunning() holds at once).
void GameStep3::createStartOverlay() {
    oStart_ = clip("oStart");
    if (!oStart_) return;
    oStart_->gotoAndStop("start day");
    if (auto anim = std::dynamic_pointer_cast<shell::BaseClip>(oStart_)) anim->RemoveDispatcher();
    oStart_->setMouseEnabled(false);
    if (auto anim = std::dynamic_pointer_cast<actors::animasistartendday>(oStart_)) anim->startDay = [this] { startDay(); };
}

void GameStep3::createNewCustomerNotice() {
    oNewCust_ = clip("oNewCust");
    if (auto box = std::dynamic_pointer_cast<actors::NEWCUSTOMERBOX>(oNewCust_))
        box->removeBoxNewCustomer = [this] { removeBoxNewCustomer(); };
}

void GameStep3::openDay() {
    createNewCustomerNotice();
    openedWithNotice_ = level_ != 1 && newCustomerNoticeDue(stage_, level_) && oNewCust_;
    if (!openedWithNotice_) {
        if (oNewCust_) removeChild(oNewCust_.get());
        oNewCust_.reset();
        runStart();
        return;
    }
    putOnTop(oNewCust_);
    oNewCust_->gotoAndStop(1);
    if (auto anim = std::dynamic_pointer_cast<shell::BaseClip>(oNewCust_)) anim->AddDispatcher();
    if (auto box = childClip(*oNewCust_, "oBox")) {
        for (const char* part : {"oCust", "oText"})
            if (auto page = childClip(*box, part)) page->gotoAndStop(noticeLabel(stage_, level_));
    }
}

void GameStep3::runStart() {
    if (!oStart_) return;
    if (auto anim = std::dynamic_pointer_cast<shell::BaseClip>(oStart_)) {
        oStart_->gotoAndStop("start day");
        anim->AddDispatcher();
    } else {
        oStart_->gotoAndPlay("start day");
    }
}

bool GameStep3::dayRunning() const { return !oStart_ || oStart_->currentFrame() == 60; }

void GameStep3::continueBoxCustomer() {
    // A press while the notice closes leaves its closing (and the day's
    // clock, which waits for it) running on.
    if (!oNewCust_ || oNewCust_->currentFrame() >= kNoticeClosing) return;
    auto box = childClip(*oNewCust_, "oBox");
    auto picture = box ? childClip(*box, "oCust") : nullptr;
    // Only the first page moves on: the second page still lies under the
    // same label, and moving on from it would show another day's look.
    if (picture && twoPagesUnder(picture->currentLabel()) && onLabelFrame(*picture)) {
        picture->nextFrame();
        if (auto text = childClip(*box, "oText")) text->nextFrame();
        return;
    }
    oNewCust_->gotoAndStop(kNoticeClosing);
    if (auto anim = std::dynamic_pointer_cast<shell::BaseClip>(oNewCust_)) anim->AddDispatcher();
}

void GameStep3::removeBoxNewCustomer() {
    if (oNewCust_ && oNewCust_->parent() == this) removeChild(oNewCust_.get());
    oNewCust_.reset();
    runStart();
}

}  // namespace day
