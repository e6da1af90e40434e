// The pause of the salon day: the pause button stops the day's frame step and
// opens the pause window; its closing lets the day go on. The station loops
// are stopped with it and restarted after it.
#include <string>

#include "data/DataGame.h"
#include "day/screen/GameStep3.h"
#include "day/screen/StationLoops.h"
#include "ui/PopUp.h"
#include "ui/SoundGame.h"
#include "runtime/Library.h"
#include "shell/Main.h"

namespace day {

using data::DataGame;
using ui::SoundGame;


rt::MovieClip* GameStep3::pauseScreen() const { return dynamic_cast<rt::MovieClip*>(layout_.PauseScreen.get()); }

void GameStep3::connectPause() {
    if (!layout_.bPause) return;
    rt::MovieClip* button = layout_.bPause.get();
    button->buttonMode = true;
    button->addEventListener(rt::MouseEvent::ROLL_OVER, [button](rt::Event&) { button->gotoAndStop(2); });
    button->addEventListener(rt::MouseEvent::ROLL_OUT, [button](rt::Event&) { button->gotoAndStop(1); });
    button->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onPause(); });
}

void GameStep3::standFiguresWhilePaused() {
    auto paused = [] {
        const shell::Main* main = shell::Main::GetInstance();
        return main && main->state == shell::Main::STATE_PAUSED;
    };
    if (layout_.oChar) layout_.oChar->holdTimelinesWhile(paused);
    for (int e = 1; e <= 4; ++e)
        if (auto clerk = clip("oClerk" + std::to_string(e))) clerk->holdTimelinesWhile(paused);
}

bool GameStep3::customersTakeInput() const {
    shell::Main* main = shell::Main::GetInstance();
    return !layout_.PauseScreen && (!main || main->state == shell::Main::STATE_GAME);
}

void GameStep3::forgetPausedSounds() {
    SoundGame::arrPosition.clear();
    bolSoundLoop_.assign(5, false);
}

void GameStep3::onPause() {
    // Only the running day pauses: not during a fade, nor over another pause,
    // an employee's window (which pauses the state itself), the end of the day
    // or its result windows.
    shell::Main* main = shell::Main::GetInstance();
    if (!main || main->state != shell::Main::STATE_GAME) return;
    if (layout_.PauseScreen || end_.dayEnded() || layout_.windowWin || layout_.windowLose || layout_.winWarning || end_.result().leaving()) return;
    SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
    main->state = shell::Main::STATE_PAUSED;
    layout_.PauseScreen = rt::Library::create("WindowPause");
    layout_.PauseScreen->name = "PauseScreen";
    layout_.PauseScreen->setPosition(0, 0);
    addChild(layout_.PauseScreen);
    ui::PopUp::stack(*this, layout_.PauseScreen);
    if (isTutorial()) offerNoWayToTheMap();
    SoundGame::pauseSFX();
    for (int i = 1; i <= 4; ++i) {
        bolSoundLoop_[i] = SoundGame::SFX.soundIsPlaying(loopSoundOf(i));
        if (bolSoundLoop_[i]) SoundGame::stopSFXLoop(loopSoundOf(i));
    }
}

void GameStep3::offerNoWayToTheMap() {
    // The tutorial's way out is its skip button: its pause window shows no
    // map button, and the resume button stands alone in the middle.
    auto* window = dynamic_cast<rt::DisplayObjectContainer*>(layout_.PauseScreen.get());
    auto* panel = window ? dynamic_cast<rt::DisplayObjectContainer*>(window->getChildByName("oPanel").get()) : nullptr;
    if (!panel) return;
    auto map = panel->getChildByName("bBacktoMap");
    if (!map) return;
    map->setVisible(false);
    map->setMouseEnabled(false);
    if (auto resume = panel->getChildByName("bResumeGame")) {
        const rt::Rectangle box = resume->getBounds(panel);
        resume->setX(resume->x() - (box.x + box.width / 2));
    }
}

void GameStep3::onContinue() {
    if (layout_.PauseScreen && layout_.PauseScreen->parent() == this) removeChild(layout_.PauseScreen.get());
    layout_.PauseScreen.reset();
    resumePausedPlay();
}

void GameStep3::resumePausedPlay() {
    if (shell::Main* root = shell::Main::GetInstance()) root->state = shell::Main::STATE_GAME;
    SoundGame::resumeSFX();
    for (int i = 1; i <= 4; ++i) {
        if (!bolSoundLoop_[i]) continue;
        playLoopOfPlace(loopPlace(i));
        bolSoundLoop_[i] = false;
    }
}

}  // namespace day
