/*
 * Puts a library symbol over a screen under a given name, finds clips inside it, wires its buttons
 * and takes it away again. The caller keeps the pointer that open returns and hands the same one
 * to close, which empties it.
 */
#include "frontend/PopUp.h"

#include "data/DataGame.h"
#include "frontend/SoundGame.h"
#include "runtime/Event.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"

namespace frontend {

rt::DisplayObjectPtr PopUp::open(rt::DisplayObjectContainer& screen, const std::string& symbol,
                                 const std::string& name) {
    rt::DisplayObjectPtr popUp = rt::Library::create(symbol);
    if (!popUp) return nullptr;
    popUp->name = name;
    popUp->setPosition(0, 0);
    screen.addChild(popUp);
    return popUp;
}

rt::MovieClip* PopUp::part(const rt::DisplayObjectPtr& popUp, const std::string& name) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(popUp.get());
    return container ? dynamic_cast<rt::MovieClip*>(container->getChildByName(name).get()) : nullptr;
}

void PopUp::close(rt::DisplayObjectContainer& screen, rt::DisplayObjectPtr& popUp) {
    // The parent check leaves a pop-up alone that has already left this screen; the pointer is
    // emptied either way.
    if (popUp && popUp->parent() == &screen) screen.removeChild(popUp.get());
    popUp.reset();
}

// The click closes nothing by itself: the action has to call close.
void PopUp::closeOnClick(rt::MovieClip* button, std::function<void()> action) {
    if (!button) return;
    button->addEventListener(rt::MouseEvent::CLICK, [action = std::move(action)](rt::Event&) {
        SoundGame::playSFX("SOUNDCLICK", data::DataGame::CLICKSOUND, data::DataGame::CLICKVOL);
        action();
    });
}

}  // namespace frontend
