#include "shell/Main.h"

#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"
#include "runtime/Library.h"
#include "runtime/Timer.h"
#include "shell/BaseClip.h"
#include "shell/WindowRegistry.h"

namespace shell {

namespace {
Main* instance = nullptr;
// Pixels decoded ahead a frame: about 10 ms of PNG decoding on a slow core,
// so a frame of a fade stays well inside its tick.
constexpr std::size_t kAheadBytesPerFrame = 4u << 20;

bool isScreen(const std::string& name) { return name != "Transisi" && name != "Confirmation"; }
}  // namespace

Main::Main() {
    instance = this;
    name = "root";
    // The root's top-most entry, above every window: the fade cover goes just
    // beneath it, so it covers every window.
    auto overlay = std::make_shared<rt::Sprite>();
    overlay->name = "overlay";
    overlay->setMouseEnabled(false);
    addChild(overlay);
    // Memory no longer in use is released every second, for the whole run.
    memoryTimer_ = std::make_unique<rt::Timer>(1000);
    memoryTimer_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { cleanMemory(); });
    memoryTimer_->start();
}

Main::~Main() {
    if (instance == this) instance = nullptr;
}

Main* Main::GetInstance() { return instance; }

rt::DisplayObjectPtr Main::slot(const std::string& slotName) const {
    auto it = slots_.find(slotName);
    return it == slots_.end() ? nullptr : it->second;
}

void Main::ShowWindow(const std::string& name, int position) {
    const std::string key = "window" + name;
    if (slot(key)) return;
    if (!WindowRegistry::isWindowName(name)) return;
    // A screen (not the fade's cover or the exit question over one) is the
    // runtime's scene: the art it uses is its own, released once it is gone.
    // Each salon's day or shop is a scene of its own (its symbol).
    const bool screen = isScreen(name) && rt::Library::current();
    if (screen) rt::Library::current()->leaveScene();
    rt::DisplayObjectPtr window = WindowRegistry::instance().create(name);
    if (!window) return;
    if (screen) {
        auto* clip = dynamic_cast<rt::MovieClip*>(window.get());
        rt::Library::current()->openScene(clip ? name + ":" + clip->symbolName() : name);
    }
    slots_[key] = window;
    addChildAt(window, position);
}

void Main::KillWindow(const std::string& name, bool endSubscription, bool removeFromList) {
    const std::string key = "window" + name;
    rt::DisplayObjectPtr window = slot(key);
    if (!window) return;
    if (removeFromList && window->parent() == this) removeChild(window);
    if (endSubscription)
        if (auto* clip = dynamic_cast<BaseClip*>(window.get())) clip->dispose();
    slots_.erase(key);
}

void Main::changeWindowFromTo(const std::string& from, const std::string& to) {
    windowKe = to;
    toWindow = to;
    windowDari = from;
    fromWindow = from;
    state = STATE_FADEIN;
    prepareWindow(to);
}

void Main::prepareWindow(const std::string& name) {
    auto& library = rt::Library::current();
    if (!library || !isScreen(name)) return;
    const std::string symbol = WindowRegistry::instance().symbolOf(name);
    // The scene's key as ShowWindow opens it.
    if (!symbol.empty()) library->queueAhead(name + ":" + symbol, symbol);
}

void Main::cleanMemory() {
    if (releaseMemory) releaseMemory();
}

void Main::start(const std::string& firstWindow) {
    if (started_) return;
    started_ = true;
    if (!firstWindow.empty()) ShowWindow(firstWindow);
    addEventListener(rt::Event::ENTER_FRAME, this, &Main::onEnterFrame);
    if (firstFrame) firstFrame();
}

void Main::onEnterFrame(rt::Event&) {
    if (advanceDelayedSounds) advanceDelayedSounds();
    switch (state) {
        case STATE_GAME: RunStateGame(); break;
        case STATE_PAUSED: {
            rt::Event pause("pause");
            dispatchEvent(pause);
            break;
        }
        case STATE_FADEIN: windowFadeIN(); break;
        case STATE_FADEOUT: windowFadeOUT(); break;
        default: break;
    }
    if (auto& library = rt::Library::current(); library && library->aheadQueued())
        library->decodeAhead(kAheadBytesPerFrame);
    // The reward shows in the frame a fade into a shop ends, never during one.
    bool intoShop = windowKe == "Shop1" || windowKe == "Shop2" || windowKe == "Shop3";
    if (isRewardDue && state != STATE_FADEIN && state != STATE_FADEOUT && intoShop && !slot("windowTransisi") &&
        isRewardDue()) {
        if (showReward) showReward();
    }
}

void Main::RunStateGame() {
    rt::Event update("update");
    dispatchEvent(update);
}

void Main::windowFadeIN() {
    auto cover = slot("windowTransisi");
    if (!cover) {
        ShowWindow("Transisi", std::max(0, numChildren() - 1));
        cover = slot("windowTransisi");
        if (!cover) {
            // Without a cover the change still has to happen.
            KillWindow(fromWindow);
            ShowWindow(toWindow);
            state = toWindow == "MainMenu" ? STATE_MENU : STATE_GAME;
            return;
        }
        cover->setAlpha(0);
    }
    if (cover->alpha() >= 1) {
        KillWindow(fromWindow);
        ShowWindow(toWindow, 0);
        state = STATE_FADEOUT;
        return;
    }
    cover->setAlpha(cover->alpha() + 0.1);
}

void Main::windowFadeOUT() {
    auto cover = slot("windowTransisi");
    if (!cover) {
        state = toWindow == "MainMenu" ? STATE_MENU : STATE_GAME;
        return;
    }
    cover->setAlpha(cover->alpha() - 0.1);
    if (cover->alpha() <= 0) {
        if (cover->parent() == this) removeChild(cover);
        slots_.erase("windowTransisi");
        state = toWindow == "MainMenu" ? STATE_MENU : STATE_GAME;
    }
}

void Main::describe(rt::FieldSink& sink) const {
    sink.field("state", state);
    sink.field("tempstate", tempstate);
    sink.field("windowKe", windowKe);
    sink.field("windowDari", windowDari);
    sink.field("toWindow", toWindow);
    sink.field("fromWindow", fromWindow);
    for (const auto& n : WindowRegistry::windowNames()) sink.object("window" + n, slot("window" + n).get());
}

}  // namespace shell
