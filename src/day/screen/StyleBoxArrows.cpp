// The arrows of the choice boxes: stepping through the styles, the face
// reacting to each one.
#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "day/screen/StyleBoxes.h"
#include "ui/Global.h"
#include "ui/SoundGame.h"
#include "runtime/Event.h"

namespace day {

using data::DataGame;

// Runs once for each opened box, after openBox, because boxPart searches the box that is open now.
// The manicure flag is captured by the listeners, so the kind of box is settled here and not at
// each tap.
void StyleBoxes::connectArrows(bool manicure) {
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

// The head clip holds one child per customer look, and that child's frames are the faces. A
// missing head or look is passed over silently.
void showFaceIn(rt::MovieClip* head, int look, int face) {
    auto* clip = head ? dynamic_cast<rt::MovieClip*>(head->getChildByName("oHead" + num(look)).get()) : nullptr;
    if (clip) clip->gotoAndStop(face);
}

}  // namespace

void StyleBoxes::showColour(int m) {
    const std::string label = day_.choiceBox_.colourStem() + num(m);
    for (const char* p : {"oHairA", "oHairB"})
        if (auto* hair = boxPart(p)) hair->gotoAndStop(label);
    // A full hair label has at least seven characters: "style35" is "style", cut 3 and colour 5. A
    // shorter one, left when the customer has no known style, passes false, the same length test
    // addBoxPilih makes for startOn.
    day_.choiceBox_.show(m, day_.choiceBox_.colourFace(m), label.size() >= 7);
    if (auto* c = asCustomer(day_.choiceBox_.customer())) showFaceIn(boxPart("oHead"), c->frameNow, day_.choiceBox_.colourFace(m));
    if (auto* pick = boxPart("oPick")) pick->gotoAndStop("style" + num(m));
}

void StyleBoxes::showCut(int m) {
    // Only the cut digit changes and the colour is carried over as the suffix: from "style35",
    // stepping to cut 4 gives "style45".
    const std::string label = "style" + num(m) + day_.choiceBox_.cutSuffix();
    for (const char* p : {"oHairA", "oHairB"})
        if (auto* hair = boxPart(p)) hair->gotoAndStop(label);
    day_.choiceBox_.show(m, day_.choiceBox_.cutFace(m), label.size() >= 7);
    if (auto* c = asCustomer(day_.choiceBox_.customer())) showFaceIn(boxPart("oHead"), c->frameNow, day_.choiceBox_.cutFace(m));
    // Cuts use the "styles" labels of oPick and colours the "style" ones, so the two rows of one
    // clip stay apart.
    if (auto* pick = boxPart("oPick")) pick->gotoAndStop("styles" + num(m));
}

void StyleBoxes::showNail(int m) {
    for (const char* p : {"oTangan1", "oTangan2", "oNail", "oPick"})
        if (auto* clip = boxPart(p)) clip->gotoAndStop("style" + num(m));
    day_.choiceBox_.show(m, day_.choiceBox_.nailFace(m));
    if (auto* c = asCustomer(day_.choiceBox_.customer())) showFaceIn(boxPart("oHead"), c->frameNow, day_.choiceBox_.nailFace(m));
}

namespace {

// A hair box's arrow: shows the pick button and the style it steps to.
struct HairStep {
    GameStep3& day;
    StyleBoxes& boxes;
    void operator()(bool right) const {
        const ChoiceBox& box = day.choiceBox();
        // Once a style is picked the arrows do nothing, so the style that closeBox reads is still
        // the picked one.
        if (!box.isOpen() || box.picked()) return;
        const bool colour = day.cekCutCat() == "Cat";
        if (colour) ui::SoundGame::playSFX("SOUNDKANKIRIDYE", DataGame::KANANDYE, DataGame::KANDYEVOL);
        else ui::SoundGame::playSFX("SOUNDKANANKIRICUT", DataGame::KANANCUT, DataGame::KANCUTVOL);
        // A box without a full style still plays the sound but stops here. It never reaches
        // afterHairArrow, so its pick button stays hidden and pickShown refuses.
        if (!box.steps()) return;
        // Read before showColour or showCut, which hand the new style to the choice box.
        const int n = box.shownStyle();
        if (colour) {
            const int m = right ? ChoiceBox::styleRight(n, box.presentColour(), box.colours())
                                : ChoiceBox::styleLeft(n, box.presentColour(), box.colours());
            boxes.showColour(m);
        } else {
            const int m = right ? ChoiceBox::styleRight(n, box.presentCut(), box.cuts())
                                : ChoiceBox::styleLeft(n, box.presentCut(), box.cuts());
            boxes.showCut(m);
        }
        day.afterHairArrow();
    }
};

// The manicure box's arrow: from the bare hand right goes to 1 and left to 6.
struct NailStep {
    GameStep3& day;
    StyleBoxes& boxes;
    void operator()(bool right) const {
        if (!day.choiceBox().isOpen() || day.choiceBox().picked()) return;
        if (auto* pilih = boxes.boxPart("oPilihBox")) {
            pilih->gotoAndStop(3);
            pilih->setVisible(true);
        }
        ui::SoundGame::playSFX("SOUNDKANANKIRINAIL", DataGame::KANANNAIL, DataGame::KANNAILVOL);
        if (!boxes.boxPart("oTangan1")) return;
        const int n = day.choiceBox().shownStyle();
        // Six nail styles form a ring: right from 3 gives 4, right from 6 gives 1, and left from 1
        // gives 6.
        const int m = n == 0 ? (right ? 1 : 6) : right ? (n >= 6 ? 1 : n + 1) : (n <= 1 ? 6 : n - 1);
        boxes.showNail(m);
    }
};

}  // namespace

// Makes the pick button visible, which pickShown requires. addBoxPilih opens the box with it
// hidden, so a hair style can be picked only after an arrow has stepped. Frame 1 is for colours
// and 2 for cuts; the manicure box uses 3.
void GameStep3::afterHairArrow() {
    if (auto* pilih = boxes_.boxPart("oPilihBox")) {
        pilih->gotoAndStop(cekCutCat_ == "Cat" ? 1 : 2);
        pilih->setVisible(true);
    }
}

// The step object lives for one tap and holds only references; the current style is kept in the
// choice box between taps.
void StyleBoxes::onClickLeft() { HairStep{day_, *this}(false); }
void StyleBoxes::onClickRight() { HairStep{day_, *this}(true); }
void StyleBoxes::onClickLeftBox() { NailStep{day_, *this}(false); }
void StyleBoxes::onClickRightBox() { NailStep{day_, *this}(true); }

}  // namespace day
