#pragma once
// The application root: the window manager (every screen is a window created
// by name, shown, and destroyed again, with a fade over a full-screen cover
// between two windows), the application states and the per-frame handler that
// broadcasts "update" to every subscribed BaseClip while the game plays.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace rt {
class Timer;
}

namespace shell {

class Main : public rt::Sprite {
public:
    static constexpr int STATE_PRELOADER = 0;
    static constexpr int STATE_GAME = 1;
    static constexpr int STATE_MENU = 2;
    static constexpr int STATE_PAUSED = 3;
    static constexpr int STATE_FADEIN = 4;
    static constexpr int STATE_FADEOUT = 5;

    Main();
    ~Main() override;
    static Main* GetInstance();

    int state = STATE_PRELOADER;
    int tempstate = 0;
    std::string windowKe;
    std::string windowDari;
    std::string toWindow;
    std::string fromWindow;

    // The slot "window" + name: the live window of that name, or nullptr.
    rt::DisplayObjectPtr slot(const std::string& slotName) const;
    rt::DisplayObjectPtr windowOf(const std::string& windowName) const { return slot("window" + windowName); }

    void ShowWindow(const std::string& name, int position = 0);
    void KillWindow(const std::string& name, bool endSubscription = true, bool removeFromList = true);
    void changeWindowFromTo(const std::string& from, const std::string& to);
    // Starts decoding the art the named screen will want, a slice a frame,
    // while the screen on show stays (a fade, a closing animation).
    void prepareWindow(const std::string& name);
    void cleanMemory();

    // The first frame: show the start-up screen and start the per-frame
    // handler. `firstWindow` is "Preloader" in the game.
    void start(const std::string& firstWindow = "Preloader");

    // One display frame (the per-frame handler).
    void onEnterFrame(rt::Event& e);
    void RunStateGame();
    void windowFadeIN();
    void windowFadeOUT();

    // Seams for the layers the handler drives: delayed sound effects (first,
    // in every state), the daily reward (last), memory release; firstFrame
    // runs once as the root starts (the notification wrapper is set up there).
    std::function<void()> firstFrame;
    std::function<void()> advanceDelayedSounds;
    std::function<bool()> isRewardDue;
    std::function<void()> showReward;
    std::function<void()> releaseMemory;

    std::string className() const override { return "Main"; }
    void describe(rt::FieldSink& sink) const override;

private:
    std::map<std::string, rt::DisplayObjectPtr> slots_;
    std::unique_ptr<rt::Timer> memoryTimer_;
    bool started_ = false;
};

}  // namespace shell
