#pragma once
// The style choice boxes of the salon day on screen: a cut, colour or
// manicure box opened for the customer being served, its arrows stepping
// through the styles with the face reacting, the pick, and the close that
// starts the service with the chosen style. The box's own state (its
// customer, styles, faces and pick) is the ChoiceBox part's; this class draws
// it and wires the box's buttons.
#include <string>

#include "runtime/DisplayObject.h"

namespace rt {
class FieldSink;
class MovieClip;
}  // namespace rt

namespace day {

class GameStep3;

class StyleBoxes {
public:
    explicit StyleBoxes(GameStep3& day) : day_(day) {}
    StyleBoxes(const StyleBoxes&) = delete;
    StyleBoxes& operator=(const StyleBoxes&) = delete;

    void addBoxPilih(const rt::DisplayObjectPtr& customer);
    void addBoxManicure(const rt::DisplayObjectPtr& customer);
    void onClickLeft();
    void onClickRight();
    void onClickLeftBox();
    void onClickRightBox();
    void pilihModelRambut();
    void pilihManicure();
    void removeBoxPilih();
    void removeBoxPilihManicure();
    // A box's panel part ("oHead", "oLeft", ...), or nullptr.
    rt::MovieClip* boxPart(const std::string& name) const;
    // The face the shown style drew (the choice box keeps it).
    int shownFace() const;
    // The face the box's drawing shows now.
    int drawnFace() const;
    void showColour(int colour);
    void showCut(int cut);
    void showNail(int nail);

    // The choice box's inspect fields and the face the box draws.
    void describe(rt::FieldSink& sink) const;

private:
    // The shared opening of every box, the arrows' wiring, the pick and the close.
    bool openBox(const rt::DisplayObjectPtr& customer, const std::string& symbol);
    void connectArrows(bool manicure);
    void pickShown();
    void closeBox(bool manicure);

    GameStep3& day_;
};

}  // namespace day
