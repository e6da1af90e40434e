// The arrows of the choice boxes: stepping through the styles, the face
// reacting to each one.
#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "ui/Global.h"
#include "ui/SoundGame.h"
#include "runtime/Event.h"

namespace day {

using data::DataGame;

// Next style to the right, skipping c, the one the customer already has, and wrapping past count.
// With count 6 and c 3, 2 goes to 4 and 6 to 1. With c 1, 6 goes to 2, and with c 6, 5 goes to 1.
int GameStep3::styleRight(int n, int c, int count) {
    if (n + 1 == c) return n + 2 > count ? 1 : n + 2;
    if (n + 1 > count) return c == 1 ? 2 : 1;
    return n + 1;
}

// Mirror of styleRight. With count 6 and c 3, 4 goes to 2 and 1 to 6. With c 6, 1 goes to 5, and
// with c 1, 2 goes to 6.
int GameStep3::styleLeft(int n, int c, int count) {
    if (n - 1 == c) return n - 2 < 1 ? count : n - 2;
    if (n - 1 < 1) return c == count ? count - 1 : count;
    return n - 1;
}

// The manicure flag is captured by value, so each listener keeps the kind of box it was connected
// for. A box without one of the arrows just gets no listener for it.
void GameStep3::connectArrows(bool manicure) {
    auto left = boxPart("oLeft") ? boxPart("oLeft")->shared_from_this() : nullptr;
    auto right = boxPart("oRight") ? boxPart("oRight")->shared_from_this() : nullptr;
    if (left)
        left->addEventListener(rt::MouseEvent::CLICK, [this, manicure](rt::Event&) {
            manicure ? onClickLeftBox() : onClickLeft();
        });
    if (right)
        right->addEventListener(rt::MouseEvent::CLICK, [this, manicure](rt::Event&) {
            manicure ? onClickRightBox() : onClickRight();
        });
}

namespace {

// The head holds one child clip per look, named oHead plus the look number, and the face is a
// frame inside that clip. A missing head or look changes nothing.
void showFaceIn(rt::MovieClip* head, int look, int face) {
    auto* clip = head ? dynamic_cast<rt::MovieClip*>(head->getChildByName("oHead" + num(look)).get()) : nullptr;
    if (clip) clip->gotoAndStop(face);
}

}  // namespace

void GameStep3::showColour(int m) {
    const std::string label = choiceBox_.colourStem() + num(m);
    for (const char* p : {"oHairA", "oHairB"})
        if (auto* hair = boxPart(p)) hair->gotoAndStop(label);
    // Recording the shown style is what lets the next arrow click step on from it.
    choiceBox_.show(m, choiceBox_.colourFace(m), label.size() >= 7);
    if (auto* c = asCustomer(choiceBox_.customer())) showFaceIn(boxPart("oHead"), c->frameNow, choiceBox_.colourFace(m));
    if (auto* pick = boxPart("oPick")) pick->gotoAndStop("style" + num(m));
}

// Same steps as showColour, but the pick clip uses other labels: cut 3 is "styles3" there, colour
// 3 is "style3".
void GameStep3::showCut(int m) {
    const std::string label = "style" + num(m) + choiceBox_.cutSuffix();
    for (const char* p : {"oHairA", "oHairB"})
        if (auto* hair = boxPart(p)) hair->gotoAndStop(label);
    // The last argument depends on label length: "style3" has 6 characters and gives false, while
    // a suffix or a two-digit number such as "style12" gives true.
    choiceBox_.show(m, choiceBox_.cutFace(m), label.size() >= 7);
    if (auto* c = asCustomer(choiceBox_.customer())) showFaceIn(boxPart("oHead"), c->frameNow, choiceBox_.cutFace(m));
    if (auto* pick = boxPart("oPick")) pick->gotoAndStop("styles" + num(m));
}

// The hands, the nail and the pick clip share one label, so they change together; clips the box
// lacks are skipped.
void GameStep3::showNail(int m) {
    for (const char* p : {"oTangan1", "oTangan2", "oNail", "oPick"})
        if (auto* clip = boxPart(p)) clip->gotoAndStop("style" + num(m));
    choiceBox_.show(m, choiceBox_.nailFace(m));
    if (auto* c = asCustomer(choiceBox_.customer())) showFaceIn(boxPart("oHead"), c->frameNow, choiceBox_.nailFace(m));
}

namespace {

// A hair box's arrow: shows the pick button and the style it steps to.
struct HairStep {
    GameStep3& day;
    void operator()(bool right) const {
        const ChoiceBox& box = day.choiceBox();
        // Once a style has been picked the arrows do nothing, not even play their sound.
        if (!box.isOpen() || box.picked()) return;
        const bool colour = day.cekCutCat() == "Cat";
        if (colour) ui::SoundGame::playSFX("SOUNDKANKIRIDYE", DataGame::KANANDYE, DataGame::KANDYEVOL);
        else ui::SoundGame::playSFX("SOUNDKANANKIRICUT", DataGame::KANANCUT, DataGame::KANCUTVOL);
        // Checked after the sound, so an arrow still clicks in a box that cannot step, but the
        // style and the pick button stay as they are.
        if (!box.steps()) return;
        const int n = box.shownStyle();
        if (colour) {
            const int m = right ? GameStep3::styleRight(n, box.presentColour(), box.colours())
                                : GameStep3::styleLeft(n, box.presentColour(), box.colours());
            day.showColour(m);
        } else {
            const int m = right ? GameStep3::styleRight(n, box.presentCut(), box.cuts())
                                : GameStep3::styleLeft(n, box.presentCut(), box.cuts());
            day.showCut(m);
        }
        day.afterHairArrow();
    }
};

// The manicure box's arrow: from the bare hand right goes to 1 and left to 6.
struct NailStep {
    GameStep3& day;
    void operator()(bool right) const {
        if (!day.choiceBox().isOpen() || day.choiceBox().picked()) return;
        // The pick button appears on the first arrow click, even if the box has no hand clip to
        // show a style on.
        if (auto* pilih = day.boxPart("oPilihBox")) {
            pilih->gotoAndStop(3);
            pilih->setVisible(true);
        }
        ui::SoundGame::playSFX("SOUNDKANANKIRINAIL", DataGame::KANANNAIL, DataGame::KANNAILVOL);
        if (!day.boxPart("oTangan1")) return;
        const int n = day.choiceBox().shownStyle();
        // Wraps within 1 to 6 and skips no style, unlike the hair arrows: right from 6 gives 1,
        // left from 1 gives 6.
        const int m = n == 0 ? (right ? 1 : 6) : right ? (n >= 6 ? 1 : n + 1) : (n <= 1 ? 6 : n - 1);
        day.showNail(m);
    }
};

}  // namespace

// Frame 1 is the pick button for a colour and 2 for a cut; the manicure arrow uses frame 3 of the
// same clip.
void GameStep3::afterHairArrow() {
    if (auto* pilih = boxPart("oPilihBox")) {
        pilih->gotoAndStop(cekCutCat_ == "Cat" ? 1 : 2);
        pilih->setVisible(true);
    }
}

void GameStep3::onClickLeft() { HairStep{*this}(false); }
void GameStep3::onClickRight() { HairStep{*this}(true); }
void GameStep3::onClickLeftBox() { NailStep{*this}(false); }
void GameStep3::onClickRightBox() { NailStep{*this}(true); }

}  // namespace day
