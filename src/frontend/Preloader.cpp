#include "frontend/Preloader.h"

#include "ui/Global.h"
#include "runtime/Event.h"
#include "shell/Main.h"

namespace frontend {

Preloader::Preloader() {
    addFrameScript(1, [this] {
        if (auto url = getChildByName("mURL")) {
            url->addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) { ui::Global::moreGames(); });
        }
    });
    addFrameScript(kWaitFrame, [this] {
        stop();
        waitForPlay();
    });
    addFrameScript(kMenuFrame, [] {
        // Beneath the start-up screen, uncovered as it goes.
        if (shell::Main* main = shell::Main::GetInstance()) main->ShowWindow("MainMenu", 0);
    });
    addFrameScript(kLastFrame, [] {
        if (shell::Main* main = shell::Main::GetInstance()) main->KillWindow("Preloader");
    });
}

void Preloader::waitForPlay() {
    auto play = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("bPlay"));
    // A missing button leaves hooked_ false, so a later pass over the wait frame can try again;
    // once hooked, a pass adds no second set of listeners.
    if (!play || hooked_) return;
    hooked_ = true;
    play->buttonMode = true;
    // A raw pointer, so the button's own listeners do not hold a shared reference to it.
    rt::MovieClip* button = play.get();
    over_ = play->addEventListener(rt::MouseEvent::ROLL_OVER, [button](rt::Event&) { button->gotoAndPlay("hover"); });
    out_ = play->addEventListener(rt::MouseEvent::ROLL_OUT, [button](rt::Event&) { button->gotoAndPlay("idle"); });
    // The click stays: a further press runs the closing again from its start.
    play->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { playGame(); });
}

void Preloader::playGame() {
    gotoAndPlay(kClosingFrame);
    // The menu's art decodes during the closing, not in the frame it shows.
    if (shell::Main* main = shell::Main::GetInstance()) main->prepareWindow("MainMenu");
    if (auto play = getChildByName("bPlay")) {
        if (over_) play->removeEventListener(rt::MouseEvent::ROLL_OVER, over_);
        if (out_) play->removeEventListener(rt::MouseEvent::ROLL_OUT, out_);
        over_ = out_ = 0;
    }
}

}  // namespace frontend
