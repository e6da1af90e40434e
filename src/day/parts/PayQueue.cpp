// The pay queue's line, the payment playing and the owner's visit count.
#include "day/parts/PayQueue.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "actors/kachinganim.h"
#include "data/DataGame.h"
#include "day/parts/StationsBoard.h"
#include "runtime/FieldSink.h"

namespace day {

bool PayQueue::join(const rt::DisplayObjectPtr& customer) {
    if (!customer || std::find(line_.begin(), line_.end(), customer) != line_.end()) return false;
    line_.push_back(customer);
    return true;
}

bool PayQueue::leave(const rt::DisplayObject* customer) {
    auto it = std::find_if(line_.begin(), line_.end(), [&](const auto& q) { return q.get() == customer; });
    if (it == line_.end()) return false;
    line_.erase(it);
    return true;
}

bool PayQueue::dropIf(const std::function<bool(const rt::DisplayObjectPtr&)>& gone) {
    return std::erase_if(line_, gone) > 0;
}

void PayQueue::startPaying(const rt::DisplayObjectPtr& customer, bool byEmployee) {
    paying_ = customer;
    byEmployee_ = byEmployee;
}

PayQueue::Paid PayQueue::endPaying() {
    Paid paid{std::move(paying_), byEmployee_};
    paying_.reset();
    byEmployee_ = false;
    return paid;
}

void PayQueue::describe(rt::FieldSink& sink) const {
    sink.objects("arrAntrian", line_);
    sink.field("jumAntrian", visit_);
    sink.object("custBayar", paying_.get());
}

int PayQueue::billFor(int salon, int hearts, int bill, int tip) { return data::DataGame::payment(salon, hearts, bill, tip); }

int PayQueue::cashSegment(int hearts) {
    const auto& s = actors::kachinganim::kSegments;
    return hearts >= 5 ? s[2].first : hearts == 4 ? s[1].first : s[0].first;
}

rt::Point PayQueue::spot(std::size_t i) {
    // The desk's spot (610, 300) is where she sits; her feet stand below it.
    constexpr double kLineX = 610, kLineStep = 50, kLineY = 300;
    return {kLineX - kLineStep * double(i), kLineY + StationsBoard::kFootBelowSpot};
}

}  // namespace day
