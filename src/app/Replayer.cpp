/*
 * Loads a recording, turns its first non-blank line into options and a data folder, and then feeds
 * the remaining lines back to the running application by tick number. open has to succeed first;
 * attach then hooks the object in as observer, and beforeTick hands out the due lines as the run
 * goes on. next_ is the one cursor through lines_, shared by nested calls, while clockMs_ and
 * clockSince_ are the base a ticked clock is worked out from.
 */
#include "app/Replayer.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/CommandRegistry.h"
#include "app/HeadlessDriver.h"
#include "app/ReplayCheck.h"
#include "app/ReplayFolder.h"
#include "app/ReplayFormat.h"
#include "platform/ScriptedClock.h"
#include "platform/Services.h"
#include "runtime/JsonDepth.h"

namespace app {

using nlohmann::json;
namespace fs = std::filesystem;

std::unique_ptr<Replayer> Replayer::open(Options& o, std::string& error) {
    const std::string named = "--replay: '" + o.replay + "'";
    std::ifstream in(o.replay);
    std::error_code ec;
    if (!in || fs::is_directory(o.replay, ec)) {
        error = named + " cannot be read";
        return nullptr;
    }
    std::unique_ptr<Replayer> r(new Replayer());
    json start;
    std::string text;
    std::uint64_t lastT = 0;
    bool ended = false;
    // Every line is checked before anything plays or is written.
    for (std::size_t n = 1; std::getline(in, text); ++n) {
        if (text.empty()) continue;
        const std::string where = named + " line " + std::to_string(n);
        // The depth is measured on the raw text, before parsing. Too deep and unparsable lines
        // both become a discarded value, so no parse exception arises and one test catches both.
        json line = rt::JsonDepth::of(text) > HeadlessDriver::kMaxDepth ? json(json::value_t::discarded)
                                                        : json::parse(text, nullptr, false);
        if (start.is_null()) {
            if (line.is_discarded() || !line.is_object() || line.value("salon_replay", json()) != replay::kFormat) {
                error = named + " is no recording of this game (made by --record)";
                return nullptr;
            }
            if (std::string why = replay::checkStart(line); !why.empty()) {
                error = where + ", the start, cannot be played: " + why;
                return nullptr;
            }
            start = std::move(line);
            continue;
        }
        // The order matters: checkStep is reached only with parsed JSON and only while no end line
        // has been seen.
        std::string why = line.is_discarded() ? "it is not JSON (or nests deeper than 64)"
                          : ended             ? "it comes after the end"
                                              : replay::checkStep(line, lastT);
        if (!why.empty()) {
            error = where + " cannot be played: " + why;
            return nullptr;
        }
        // Both are read before the move below empties line. The end line is stored too; play has
        // no branch for it, so it merely advances next_.
        lastT = line["t"].get<std::uint64_t>();
        ended = line.contains("end");
        r->lines_.push_back(std::move(line));
    }
    // getline also stops on a read error, which must not pass for the end of the file.
    if (in.bad()) {
        error = named + " cannot be read";
        return nullptr;
    }
    if (start.is_null()) {
        error = named + " is empty";
        return nullptr;
    }
    if (!ended) {
        // A recording cut short (the game crashed while it was written)
        // plays up to its last input: that is where the problem is.
        std::cerr << "salon: --replay: the recording has no end; playing it up to its last line\n";
    }
    // Without an end line this is the tick of the last step, or 0 when there are no steps, which
    // makes beforeTick ask to quit at once.
    r->endTick_ = lastT;

    if (start.value("version", "") != SALON_VERSION)
        std::cerr << "salon: --replay: recorded by salon " << start.value("version", "?") << ", played by "
                  << SALON_VERSION << "; it may play differently\n";
    o.seed = start["seed"].get<std::uint64_t>();
    o.fps = start["fps"].get<int>();
    o.showcase = start.value("showcase", false);
    o.frames = start.value("frames", -1LL);
    // Zeroed first so that a day already in the options does not survive a recording without one.
    o.daySalon = o.dayNumber = 0;
    if (start.contains("day") && start["day"].is_array()) {
        o.daySalon = start["day"][0].get<int>();
        o.dayNumber = start["day"][1].get<int>();
    }
    o.scriptedServices = start.value("headless", false);
    o.script.clear();
    r->startClock_ = start["clock"];

    // The data folder as the recorded run found it.
    error = ReplayFolder::prepare(o.dataDir, o.replayOverwrite, start.value("files", json::object()));
    if (!error.empty()) return nullptr;
    return r;
}

void Replayer::attach(Application& app, CommandRegistry& registry) {
    app_ = &app;
    registry_ = &registry;
    auto& services = platform::Services::get();
    clock_ = dynamic_cast<platform::ScriptedClock*>(services.clock.get());
    if (!clock_) {
        // A window plays on the recorded clock, not the system's.
        auto ticked = std::make_unique<platform::ScriptedClock>();
        // The raw pointer is taken before the move; services owns the clock from then on.
        clock_ = ticked.get();
        services.clock = std::move(ticked);
    }
    tickedClock_ = startClock_.value("ticked", false);
    clockMs_ = startClock_.value("utc_ms", platform::ScriptedClock::kStartUtcMs);
    clockSince_ = app.stage().tickCount();
    clock_->setUtcMs(clockMs_);
    clock_->setTimezoneOffsetMin(startClock_.value("tz_min", 0));
    app.setObserver(this);
    app.setReplaying(true);
    playDue();
}

void Replayer::playDue() {
    // A recorded command may run ticks itself ("show"), and each tick comes
    // here again: those ticks play the input due in them, but a command only
    // ever plays from the outermost loop, once the one before has returned.
    // A recording holds no command inside another's ticks, so it plays as it
    // was recorded, and the steps never stack up however many there are.
    const bool inCommand = playingCommand_;
    while (next_ < lines_.size() && lines_[next_]["t"].get<std::uint64_t>() <= app_->stage().tickCount()) {
        const json& line = lines_[next_];
        const bool command = line.contains("command");
        // Say a command due at tick 10 runs up to tick 15: a pointer line at 12 plays inside it,
        // but a command at 12 stops this inner loop, and the outer loop plays it afterwards since
        // 12 <= 15.
        if (command && inCommand) break;
        // Advanced before playing, or a tick run by the command would find the same line due and
        // play it again.
        ++next_;
        playingCommand_ = command;
        play(line);
        playingCommand_ = inCommand;
    }
}

void Replayer::play(const json& line) {
    rt::Stage& stage = app_->stage();
    try {
        if (line.contains("pointer")) {
            const std::string a = line["pointer"].get<std::string>();
            auto action = a == "down" ? rt::Stage::PointerAction::Down
                                      : a == "up" ? rt::Stage::PointerAction::Up : rt::Stage::PointerAction::Move;
            stage.queuePointer(action, line.at("x").get<double>(), line.at("y").get<double>());
        } else if (line.contains("key")) {
            stage.queueKey(line["key"].get<std::string>());
        } else if (line.contains("deliver")) {
            stage.deliverInput();
        } else if (line.contains("notice")) {
            app_->notice(line["notice"].get<std::string>());
        } else if (line.contains("clock")) {
            // The new base for a ticked clock: later readings count from this line's own tick.
            clockMs_ = line["clock"].at("utc_ms").get<std::int64_t>();
            clockSince_ = line["t"].get<std::uint64_t>();
            clock_->setUtcMs(clockMs_);
            const int tz = line["clock"].at("tz_min").get<int>();
            if (clock_->timezoneOffsetMin() != tz) clock_->setTimezoneOffsetMin(tz);
        } else if (line.contains("command")) {
            const json& c = line["command"];
            const CommandHandler* handler =
                c.contains("cmd") && c["cmd"].is_string() ? registry_->find(c["cmd"].get<std::string>()) : nullptr;
            // A command that failed when recorded fails again, changing nothing.
            if (handler) try {
                    (*handler)(c);
                } catch (const std::exception&) {
                }
        }
    } catch (const json::exception& e) {
        std::cerr << "salon: --replay: a damaged line is skipped: " << line.dump() << "\n";
    }
}

void Replayer::beforeTick() {
    const std::uint64_t t = app_->stage().tickCount();
    // Set before the steps so that they see this tick's time, and again after them because a clock
    // line may have moved the base. At 24 fps, 3 ticks after the base give 3 * 1000 / 24 = 125 ms;
    // working from the total keeps rounding from adding up (3 * 41 would be 123).
    if (tickedClock_) clock_->setUtcMs(replay::tickedClockMs(clockMs_, clockSince_, t, app_->stage().frameRate()));
    playDue();
    if (tickedClock_) clock_->setUtcMs(replay::tickedClockMs(clockMs_, clockSince_, t, app_->stage().frameRate()));
    // Tested after playDue, so the steps of the last tick are played before the quit.
    if (t >= endTick_) app_->requestQuit();
}

int Replayer::runHeadless() {
    while (!app_->quitRequested()) app_->tick();
    // The last tick may have made further lines due; they play before the exit notice.
    playDue();
    app_->notice("exiting");
    return 0;
}

}  // namespace app
