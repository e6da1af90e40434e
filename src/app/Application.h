#pragma once
// What every run shares, window or headless: the stage, the application root
// beneath it (the game's Main takes its place later), the logic clock and the
// device lifecycle notices.
#include <cstdint>
#include <memory>
#include <string>

#include "app/Options.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"

namespace rt {
class Renderer;
class SteppedTimeSource;
}

namespace app {

class Application {
public:
    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const Options& options() const { return options_; }
    rt::Stage& stage() { return *stage_; }
    // The application root: the stage's child from which protocol paths start.
    rt::DisplayObjectContainer& root() { return *root_; }
    // Puts another root in the place of the current one (the game's Main).
    void setRoot(std::shared_ptr<rt::DisplayObjectContainer> root);
    std::uint64_t seed() const { return seed_; }

    // Monotonic logic time: 1000 / fps ms per tick, from 0 at start.
    double monotonicMs() const { return monotonicMs_; }

    // One logic tick of the stage, then the clock moves on; asks to quit
    // once --frames ticks have run.
    void tick();

    // Device notices: "activate", "deactivate", "exiting", posted to the
    // platform's Device (delivered to the game in phase 0) and dispatched on
    // the stage. Going to the background or exiting first writes record
    // changes still waiting for a store. "exiting" is sent once.
    void notice(const std::string& event);

    // Sees every tick and notice (a replay's recorder or player). A tick
    // begins with beforeTick, which may ask to quit instead (the tick is then
    // not run), and ends with afterTick.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void beforeTick() {}
        virtual void afterTick() {}
        virtual void noticed(const std::string&) {}
    };
    void setObserver(Observer* observer) { observer_ = observer; }
    // A replay plays: the window's own input and focus changes are ignored.
    bool replaying() const { return replaying_; }
    void setReplaying(bool on) { replaying_ = on; }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Draws the stage into a target of w x h pixels, placed as the stage's
    // fit says, on the game's background colour.
    void render(rt::Renderer& renderer, int w, int h);
    // Clears to the background and draws the stage through stageToTarget.
    void render(rt::Renderer& renderer, const rt::Matrix& stageToTarget);
    static constexpr std::uint32_t kBackground = 0xFFF4E2;

private:
    void installLayers();

    Options options_;
    std::shared_ptr<rt::Stage> stage_;
    std::shared_ptr<rt::DisplayObjectContainer> root_;
    std::uint64_t seed_ = 1;
    double monotonicMs_ = 0;
    std::shared_ptr<rt::SteppedTimeSource> steppedTime_;  // headless only
    bool quit_ = false;
    bool exited_ = false;
    Observer* observer_ = nullptr;
    bool replaying_ = false;
};

}  // namespace app
