/*
 * Holds stateless helpers for names, clock text and figures, plus the one shared state, the reward
 * pop-up and the callback that shows it.
 */
#include "ui/Global.h"

#include <climits>

#include "platform/Services.h"
#include "runtime/DisplayObjectContainer.h"

namespace ui {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Pads but never cuts, so 5 gives "05" and 100 stays "100".
std::string twoDigits(long long v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}
}  // namespace

int Global::getNumber(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        if (!isDigit(c)) continue;
        value = value * 10 + (c - '0');
        // Tested after each digit: the value was at most INT_MAX before, so the next step still
        // fits a long long.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

std::string Global::getString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isDigit(c)) out += c;
    return out;
}

std::string Global::convertToMinuteSeconds(int seconds) {
    // The classic "100 + n, drop the first character" trick turns 100 minutes
    // into "00"; padding to two digits gives the same text below that and
    // stays right above it.
    long long s = seconds < 0 ? 0 : seconds;
    // 125 seconds give 2 and 5, hence "02:05"; 6000 give "100:00".
    return twoDigits(s / 60) + ":" + twoDigits(s % 60);
}

void Global::setMouseEnabled(rt::DisplayObject* clip, bool flag) {
    if (!clip) return;
    clip->setMouseEnabled(flag);
    // The clip's own flag does not cover its children, so a container needs the second switch.
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(clip)) container->setMouseChildren(flag);
}

bool Global::hitBox(const rt::DisplayObject* a, const rt::DisplayObject* b) {
    if (!a || !b) return false;
    return a->hitTestObject(*b);
}

void Global::moreGames() {
    if (!platform::Services::installed()) return;
    auto& services = platform::Services::get();
    services.browser->open(services.settings.moreGamesAddress());
}

void Global::androidGames() { moreGames(); }

std::shared_ptr<rt::DisplayObject> Global::windowReward;
std::function<void()> Global::rewardOnShop;

void Global::addWindowReward() {
    // An empty callback must not be called: it would throw. The pop-up pointer is only read here.
    if (windowReward || !rewardOnShop) return;
    rewardOnShop();
}

}  // namespace ui
