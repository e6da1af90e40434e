#include "app/Application.h"

#include <chrono>

#include "runtime/Renderer.h"
#include "runtime/SharedObject.h"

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
}

Application::~Application() {
    // Children go while the stage still exists, so their removal events see it.
    stage_->removeChildren();
}

void Application::setRoot(std::shared_ptr<rt::DisplayObjectContainer> root) {
    if (!root || root == root_) return;
    stage_->removeChild(root_);
    root_ = std::move(root);
    stage_->addChild(root_);
}

void Application::tick() {
    stage_->tick();
    monotonicMs_ += 1000.0 / stage_->frameRate();
    if (options_.frames >= 0 && stage_->tickCount() >= std::uint64_t(options_.frames)) quit_ = true;
}

void Application::notice(const std::string& event) {
    if (event == "exiting") {
        if (exited_) return;
        exited_ = true;
    }
    rt::Event e(event);
    stage_->dispatchEvent(e);
}

void Application::render(rt::Renderer& renderer, const rt::Matrix& stageToTarget) {
    renderer.clear(0xFF000000u | kBackground);
    stage_->render(renderer, stageToTarget, 1.0);
}

}  // namespace app
