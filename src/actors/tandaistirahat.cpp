#include "actors/tandaistirahat.h"

#include "runtime/MovieClip.h"

namespace actors {

tandaistirahat::tandaistirahat() {
    for (const Stretch& s : kStretches) {
        // Every idle frame holds, salon 2's too: a sign that played on from
        // its idle frame would end a rest nobody takes.
        addFrameScript(s.idle, [this] { hold(); });
        addFrameScript(s.last, [this] {
            hold();
            if (finishRest) finishRest();
        });
        addFrameScript(s.last + 1, [this, idle = s.idle] { gotoAndStop(idle); });
    }
    addFrameScript(kSalon1Jump, [this] {
        gotoAndStop("stg 1 rest over");
        AddDispatcher();
    });
}

void tandaistirahat::Update() {
    CAnim::Update();
    auto* who = dynamic_cast<rt::MovieClip*>(getChildByName("oWho").get());
    if (who && who->currentFrame() != resting) who->gotoAndStop(resting);
}

}  // namespace actors
