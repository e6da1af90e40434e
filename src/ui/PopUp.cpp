/*
 * Makes pop-ups from library symbols, puts them above a screen and takes them down at a click on
 * their own button. The share pop-ups chain the steps: open() fills the slot, part() finds the
 * button, and closeOnClick() ties it to close(). Their click handlers hold references to the
 * screen and the slot, so both must outlive the pop-up.
 */
#include "ui/PopUp.h"

#include "data/DataGame.h"
#include "ui/SoundGame.h"
#include "runtime/Event.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace ui {

rt::DisplayObjectPtr PopUp::open(rt::DisplayObjectContainer& screen, const std::string& symbol,
                                 const std::string& name) {
    rt::DisplayObjectPtr popUp = rt::Library::create(symbol);
    if (!popUp) return nullptr;
    popUp->name = name;
    popUp->setPosition(0, 0);
    screen.addChild(popUp);
    return popUp;
}

// A null pop-up also gives null, and closeOnClick() accepts that, so the two can follow a failed
// open() without checks.
rt::MovieClip* PopUp::part(const rt::DisplayObjectPtr& popUp, const std::string& name) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(popUp.get());
    return container ? dynamic_cast<rt::MovieClip*>(container->getChildByName(name).get()) : nullptr;
}

void PopUp::close(rt::DisplayObjectContainer& screen, rt::DisplayObjectPtr& popUp) {
    // A pop-up no longer on this screen is not removed again, but the slot is emptied either way.
    if (popUp && popUp->parent() == &screen) screen.removeChild(popUp.get());
    popUp.reset();
}

void PopUp::closeOnClick(rt::MovieClip* button, std::function<void()> action) {
    if (!button) return;
    button->addEventListener(rt::MouseEvent::CLICK, [action = std::move(action)](rt::Event&) {
        SoundGame::playSFX("SOUNDCLICK", data::DataGame::CLICKSOUND, data::DataGame::CLICKVOL);
        action();
    });
}

void PopUp::openShareFailed(rt::DisplayObjectContainer& screen, rt::DisplayObjectPtr& slot) {
    if (slot) return;
    slot = open(screen, "WINDOWCONNECTSETTING", "windowConnect");
    closeOnClick(part(slot, "bOkInternet"), [&screen, &slot] { close(screen, slot); });
}

void PopUp::openGemReward(rt::DisplayObjectContainer& screen, rt::DisplayObjectPtr& slot, int gems) {
    slot = open(screen, "WINDOWREWARDGEM", "winRewardGemMuncul");
    auto* pop = dynamic_cast<rt::DisplayObjectContainer*>(slot.get());
    // A pop-up without this text field shows no number but can still be closed.
    if (auto* text = pop ? dynamic_cast<rt::TextField*>(pop->getChildByName("oText").get()) : nullptr) {
        text->setFont("myFont");
        text->setText(std::to_string(gems));
    }
    closeOnClick(part(slot, "bOkGetReward"), [&screen, &slot] { close(screen, slot); });
}

}  // namespace ui
