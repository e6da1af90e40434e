// The pause of the salon day: the pause button stops the day's frame step and
// opens the pause window; its closing lets the day go on.
#include "data/DataGame.h"
#include "day/GameStep3.h"
#include "frontend/SoundGame.h"
#include "runtime/Library.h"
#include "shell/Main.h"

namespace day {

rt::MovieClip* GameStep3::pauseScreen() const { return dynamic_cast<rt::MovieClip*>(PauseScreen.get()); }

void GameStep3::connectPause() {
    if (!bPause) return;
    rt::MovieClip* button = bPause.get();
    button->buttonMode = true;
    button->addEventListener(rt::MouseEvent::ROLL_OVER, [button](rt::Event&) { button->gotoAndStop(2); });
    button->addEventListener(rt::MouseEvent::ROLL_OUT, [button](rt::Event&) { button->gotoAndStop(1); });
    button->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onPause(); });
}

void GameStep3::onPause() {
    // Only the running day pauses: not during a fade, nor over another pause.
    shell::Main* main = shell::Main::GetInstance();
    if (PauseScreen || (main && main->state != shell::Main::STATE_GAME)) return;
    frontend::SoundGame::playSFX("SOUNDCLICK", data::DataGame::CLICKSOUND, data::DataGame::CLICKVOL);
    if (main) main->state = shell::Main::STATE_PAUSED;
    PauseScreen = rt::Library::create("WindowPause");
    PauseScreen->name = "PauseScreen";
    PauseScreen->setPosition(0, 0);
    addChild(PauseScreen);
    frontend::SoundGame::pauseSFX();
    // The station loops that the pause stops and restarts join with serving.
}

void GameStep3::onContinue() {
    if (shell::Main* root = shell::Main::GetInstance()) root->state = shell::Main::STATE_GAME;
    if (PauseScreen && PauseScreen->parent() == this) removeChild(PauseScreen.get());
    PauseScreen.reset();
    frontend::SoundGame::resumeSFX();
}

}  // namespace day
