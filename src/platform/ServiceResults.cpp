/*
 * Queues callbacks and runs them in the order posted when the stage reaches phase 0.
 */
#include "platform/ServiceResults.h"

#include "runtime/Stage.h"

namespace platform {

void ServiceResults::post(std::function<void()> result) { queue_.push_back(std::move(result)); }

void ServiceResults::deliver() {
    std::deque<std::function<void()>> now;
    // Emptying queue_ first lets a callback post without disturbing the loop below.
    now.swap(queue_);
    for (auto& result : now) result();
}

void ServiceResults::installOn(rt::Stage& stage) {
    // The source holds this, so the object must outlive its use by the stage.
    stage.addPhase0Source([this] { deliver(); });
}

}  // namespace platform
