/*
 * Makes pop-ups from library symbols and lets one stacked window of a screen show at a time.
 * Stacked windows of all screens share one static list of weak pointers, so being listed keeps
 * none alive. When a window is stacked or leaves its screen, restack works out from the display
 * order which one is on top, hides the others and shows again only what it hid itself.
 */
#include "ui/PopUp.h"

#include "data/DataGame.h"
#include "ui/SoundGame.h"
#include "runtime/Event.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

namespace {

struct Stacked {
    std::weak_ptr<rt::DisplayObject> window;
    // Tells a window hidden here from one that its screen hid for its own reasons.
    bool hiddenByStack = false;
};

std::vector<Stacked>& stacked() {
    static std::vector<Stacked> all;
    return all;
}

// Every window of the screen but `leaving`, bottom to top.
std::vector<Stacked*> windowsOf(const rt::DisplayObjectContainer& screen, const rt::DisplayObject* leaving) {
    std::vector<Stacked*> out;
    // The result points into the shared list, so it holds only until an entry is added or erased.
    for (Stacked& s : stacked()) {
        auto w = s.window.lock();
        if (w && w.get() != leaving && w->parent() == &screen) out.push_back(&s);
    }
    // The list is in order of registration; the child index gives the order on screen.
    std::sort(out.begin(), out.end(), [&](Stacked* a, Stacked* b) {
        return screen.getChildIndex(a->window.lock().get()) < screen.getChildIndex(b->window.lock().get());
    });
    return out;
}

// A window being removed is still a child when its event arrives, so it is passed as `leaving`;
// otherwise it would count as the top one and nothing beneath would show.
void restack(const rt::DisplayObjectContainer& screen, const rt::DisplayObject* leaving) {
    // Must come before windowsOf, since erasing moves entries that its pointers refer to.
    std::erase_if(stacked(), [](const Stacked& s) { return s.window.expired(); });
    std::vector<Stacked*> windows = windowsOf(screen, leaving);
    for (size_t i = 0; i < windows.size(); ++i) {
        auto w = windows[i]->window.lock();
        // With A, B and C stacked in that order, A and B are hidden. When C leaves, B is last and
        // shows again, while A stays hidden.
        if (i + 1 < windows.size()) {
            if (w->visible()) {
                w->setVisible(false);
                windows[i]->hiddenByStack = true;
            }
        } else if (windows[i]->hiddenByStack) {
            w->setVisible(true);
            windows[i]->hiddenByStack = false;
        }
    }
}

}  // namespace

void PopUp::stack(rt::DisplayObjectContainer& screen, const rt::DisplayObjectPtr& window) {
    if (!window || window->parent() != &screen) return;
    const bool known = std::any_of(stacked().begin(), stacked().end(),
                                   [&](const Stacked& s) { return s.window.lock() == window; });
    // Stacking a known window again only sorts out the order, without a second entry or listener.
    if (!known) {
        stacked().push_back({window, false});
        // A raw pointer, because a shared one held by the window's own listener would keep the
        // window alive.
        rt::DisplayObject* self = window.get();
        // "removed" bubbles up from the window's own parts: only its own counts.
        window->addEventListener(rt::Event::REMOVED, [self](rt::Event& e) {
            if (e.target() != self || !self->parent()) return;
            restack(*self->parent(), self);
        });
    }
    restack(screen, nullptr);
}

rt::DisplayObjectPtr PopUp::top(const rt::DisplayObjectContainer& screen) {
    std::vector<Stacked*> windows = windowsOf(screen, nullptr);
    return windows.empty() ? nullptr : windows.back()->window.lock();
}

rt::DisplayObjectPtr PopUp::open(rt::DisplayObjectContainer& screen, const std::string& symbol,
                                 const std::string& name) {
    rt::DisplayObjectPtr popUp = rt::Library::create(symbol);
    if (!popUp) return nullptr;
    popUp->name = name;
    popUp->setPosition(0, 0);
    // Added before stacking, as stack() ignores a window that is not on the given screen.
    screen.addChild(popUp);
    stack(screen, popUp);
    return popUp;
}

// Takes a null pop-up and may return null, which closeOnClick accepts, so the two can be chained
// without checks.
rt::MovieClip* PopUp::part(const rt::DisplayObjectPtr& popUp, const std::string& name) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(popUp.get());
    return container ? dynamic_cast<rt::MovieClip*>(container->getChildByName(name).get()) : nullptr;
}

// Empties the caller's pointer even when the pop-up has already left the screen.
void PopUp::close(rt::DisplayObjectContainer& screen, rt::DisplayObjectPtr& popUp) {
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
    // The handler keeps references to the screen and the slot, so the slot must be a field that
    // outlives the pop-up, not a local variable.
    closeOnClick(part(slot, "bOkInternet"), [&screen, &slot] { close(screen, slot); });
}

void PopUp::openGemReward(rt::DisplayObjectContainer& screen, rt::DisplayObjectPtr& slot, int gems) {
    slot = open(screen, "WINDOWREWARDGEM", "winRewardGemMuncul");
    auto* pop = dynamic_cast<rt::DisplayObjectContainer*>(slot.get());
    if (auto* text = pop ? dynamic_cast<rt::TextField*>(pop->getChildByName("oText").get()) : nullptr) {
        text->setFont("myFont");
        text->setText(std::to_string(gems));
    }
    closeOnClick(part(slot, "bOkGetReward"), [&screen, &slot] { close(screen, slot); });
}

}  // namespace ui
