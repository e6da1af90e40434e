#include "app/Application.h"

#include <chrono>

#include "app/PlatformCommands.h"
#include "data/DataGame.h"
#include "platform/Services.h"
#include "runtime/Renderer.h"
#include "runtime/SharedObject.h"
#include "runtime/SoundMixer.h"
#include "runtime/SteppedTimeSource.h"
#include "runtime/TimerScheduler.h"
#include "ui/PlayerOptions.h"

namespace app {

Application::Application(const Options& options)
    : options_(options), stage_(std::make_shared<rt::Stage>()), root_(std::make_shared<rt::Sprite>()) {
    // Input and the hover looks reach the root's children only through the
    // root, so it is a Sprite that takes part in hit tests like any other.
    stage_->setFrameRate(options.fps);
    root_->name = "root";
    stage_->addChild(root_);
    if (options.seed)
        seed_ = *options.seed;
    else
        seed_ = options.headless
                    ? 1
                    : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) & 0x7fffffffu;
    if (!options.dataDir.empty()) rt::SharedObject::setDataDir(options.dataDir);
    installLayers();
}

void Application::installLayers() {
    // Headless runs get the scripted services and a monotonic clock that moves
    // 1000 / fps ms per tick; a window gets the desktop set and the steady clock.
    const std::string dir = options_.dataDir.empty() ? rt::SharedObject::dataDir() : options_.dataDir;
    const bool scripted = options_.headless || options_.scriptedServices;
    const std::string& settings = options_.settingsDir;
#ifdef __EMSCRIPTEN__
    // The browser keeps the settings beside the record, in its own storage.
    platform::Services::install(scripted ? platform::Services::scripted(dir, seed_, settings)
                                         : platform::Services::web(dir, seed_));
#else
    platform::Services::install(scripted ? platform::Services::scripted(dir, seed_, settings)
                                         : platform::Services::desktop(dir, seed_, settings));
#endif
    // A recorded or replayed window run counts time in ticks too, so that
    // it plays the same again.
    if (options_.headless || options_.deterministic()) steppedTime_ = std::make_shared<rt::SteppedTimeSource>();
    rt::TimerScheduler::instance().setTimeSource(steppedTime_);
    // Phase 0 after input: due Timers, sound end notices, service results.
    rt::TimerScheduler::instance().installOn(*stage_);
    // The window run opens the audio device once its window is open, so that
    // a machine with no display hears about that first and only.
    rt::SoundMixer::install(*stage_, true);
    platform::Services::installOn(*stage_);
    registerPlatformCommands();
    auto& device = *platform::Services::get().device;
    device.keepScreenAwake(true);
    device.suppressSystemBack();
    // The player's sound levels and remembered mute, before any sound plays.
    ui::PlayerOptions::applyAtStart();
}

Application::~Application() {
    // Children go while the stage still exists, so their removal events see it.
    stage_->removeChildren();
    rt::SoundMixer::uninstall();
    rt::TimerScheduler::instance().setTimeSource(nullptr);
    platform::Services::uninstall();
}

void Application::setRoot(std::shared_ptr<rt::DisplayObjectContainer> root) {
    if (!root || root == root_) return;
    stage_->removeChild(root_);
    root_ = std::move(root);
    stage_->addChild(root_);
}

void Application::tick() {
    if (observer_) {
        observer_->beforeTick();
        if (quit_) return;
    }
    if (steppedTime_) steppedTime_->advanceFrame(stage_->frameRate());
    stage_->tick();
    if (platform::Services::get().device->quitRequested()) quit_ = true;
    monotonicMs_ += 1000.0 / stage_->frameRate();
    if (options_.frames >= 0 && stage_->tickCount() >= std::uint64_t(options_.frames)) quit_ = true;
    if (observer_) observer_->afterTick();
}

void Application::notice(const std::string& event) {
    if (event == "exiting") {
        if (exited_) return;
        exited_ = true;
    }
    if (observer_) observer_->noticed(event);
    if (event == "deactivate" || event == "exiting") {
        data::DataGame::storePending();
        rt::SharedObject::flushAll();
    }
    platform::Services::get().device->post(event);
    rt::Event e(event);
    stage_->dispatchEvent(e);
}

void Application::render(rt::Renderer& renderer, int w, int h) { stage_->renderInto(renderer, w, h, kBackground); }

void Application::render(rt::Renderer& renderer, const rt::Matrix& stageToTarget) {
    renderer.clear(0xFF000000u | kBackground);
    stage_->render(renderer, stageToTarget, 1.0);
}

}  // namespace app
