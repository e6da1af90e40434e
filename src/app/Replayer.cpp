/*
 * Reads a recording into memory and feeds its lines back into a running game by tick number. open
 * checks the recording, puts the recorded options and data files in place and keeps the remaining
 * lines; attach then sets the recorded clock and plays what is due at once. From there beforeTick
 * moves the clock, plays the lines whose tick has come and asks the game to quit at the last
 * line's tick. next_ is the shared cursor into lines_ and moves forward only.
 */
#include "app/Replayer.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/CommandRegistry.h"
#include "app/ReplayFormat.h"
#include "data/DataGame.h"
#include "platform/ScriptedClock.h"
#include "platform/Services.h"
#include "runtime/SharedObject.h"

namespace app {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// open joins the name to the data folder's path, so it has to pass here before a file is created
// under it.
bool safeFileName(const std::string& name) {
    // The recording names files of one folder, nothing else.
    return rt::SharedObject::validName(name);
}

}  // namespace

std::unique_ptr<Replayer> Replayer::open(Options& o, std::string& error) {
    std::ifstream in(o.replay);
    if (!in) {
        error = "--replay: cannot read '" + o.replay + "'";
        return nullptr;
    }
    std::unique_ptr<Replayer> r(new Replayer());
    json start;
    std::string text;
    for (std::size_t n = 1; std::getline(in, text); ++n) {
        if (text.empty()) continue;
        // With exceptions turned off, text that is not JSON gives a discarded value, which
        // isObject catches.
        json line = json::parse(text, nullptr, false);
        const bool isObject = !line.is_discarded() && line.is_object();
        if (n == 1) {
            if (!isObject || line.value("salon_replay", 0) != replay::kFormat) {
                error = "--replay: '" + o.replay + "' is no recording of this game (made by --record)";
                return nullptr;
            }
            start = std::move(line);
            continue;
        }
        // playDue and endTick_ read "t" as an unsigned number without looking again, so a line
        // without one must not get into lines_.
        if (!isObject || !line.contains("t") || !line["t"].is_number_unsigned()) {
            error = "--replay: '" + o.replay + "' line " + std::to_string(n) + " is damaged";
            return nullptr;
        }
        r->lines_.push_back(std::move(line));
    }
    if (start.is_null()) {
        error = "--replay: '" + o.replay + "' is empty";
        return nullptr;
    }
    if (r->lines_.empty() || !r->lines_.back().contains("end")) {
        // A recording cut short (the game crashed while it was written)
        // plays up to its last input: that is where the problem is.
        std::cerr << "salon: --replay: the recording has no end; playing it up to its last line\n";
    }
    // The last line's tick ends the replay whether or not that line is the end. With nothing after
    // the start it is 0, and the first beforeTick asks to quit.
    r->endTick_ = r->lines_.empty() ? 0 : r->lines_.back()["t"].get<std::uint64_t>();

    try {
        if (start.value("version", "") != SALON_VERSION)
            std::cerr << "salon: --replay: recorded by salon " << start.value("version", "?") << ", played by "
                      << SALON_VERSION << "; it may play differently\n";
        // at() throws when the field is missing, so seed and fps are required; the fields read
        // with value() fall back to a default.
        o.seed = start.at("seed").get<std::uint64_t>();
        o.fps = start.at("fps").get<int>();
        o.showcase = start.value("showcase", false);
        o.frames = start.value("frames", -1LL);
        // Cleared first, so that a day already in the options does not survive when the recording
        // names none.
        o.daySalon = o.dayNumber = 0;
        if (start.contains("day") && start["day"].is_array()) {
            o.daySalon = start["day"].at(0).get<int>();
            o.dayNumber = start["day"].at(1).get<int>();
        }
        o.scriptedServices = start.value("headless", false);
        o.script.clear();
        r->startClock_ = start.at("clock");
        // The json errors do not derive from std::out_of_range, so the two handlers tell a missing
        // or mistyped field ("damaged") from a readable one out of range.
        if (o.fps < 1 || o.fps > 1000 || o.daySalon < 0 || o.daySalon > 3 || o.dayNumber < 0 || o.dayNumber > 15)
            throw std::out_of_range("options");
    } catch (const json::exception&) {
        error = "--replay: the start of '" + o.replay + "' is damaged";
        return nullptr;
    } catch (const std::out_of_range&) {
        error = "--replay: the start of '" + o.replay + "' holds options the game does not take";
        return nullptr;
    }

    // The data folder as the recorded run found it.
    std::error_code ec;
    fs::create_directories(o.dataDir, ec);
    const fs::path dir = o.dataDir;
    // Looked for before the first recorded file is written, so that a refusal leaves the saved
    // game as it was.
    if (fs::exists(dir / (std::string(data::DataGame::STORE_KEY) + ".json"), ec)) {
        error = "--replay: the data folder '" + o.dataDir +
                "' already holds a saved game; give an empty folder with --data-dir";
        return nullptr;
    }
    const json files = start.value("files", json::object());
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (!safeFileName(it.key()) || !it.value().is_string()) {
            error = "--replay: the start of '" + o.replay + "' names a file '" + it.key() + "' it may not";
            return nullptr;
        }
        // Binary mode keeps the recorded bytes as they are, without line-end conversion.
        std::ofstream out(dir / it.key(), std::ios::binary | std::ios::trunc);
        out << it.value().get<std::string>();
        if (!out) {
            error = "--replay: cannot write '" + (dir / it.key()).string() + "'";
            return nullptr;
        }
    }
    return r;
}

// The clock is set before playDue, because lines recorded at the current tick are played right
// here, before the next tick begins.
void Replayer::attach(Application& app, CommandRegistry& registry) {
    app_ = &app;
    registry_ = &registry;
    auto& services = platform::Services::get();
    clock_ = dynamic_cast<platform::ScriptedClock*>(services.clock.get());
    if (!clock_) {
        // A window plays on the recorded clock, not the system's.
        auto ticked = std::make_unique<platform::ScriptedClock>();
        // The plain pointer is taken before the move empties ticked; the services own the clock
        // from then on, and clock_ only points at it.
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
    // Re-entrant: a recorded command may run ticks itself ("show").
    while (next_ < lines_.size() && lines_[next_]["t"].get<std::uint64_t>() <= app_->stage().tickCount()) {
        // next_ moves on before the line is played, so a playDue started from inside play goes on
        // with the following line and does not repeat this one. The reference stays valid because
        // lines_ does not change after open.
        const json& line = lines_[next_++];
        play(line);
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
            // A clock line becomes the new base for tickedClockMs. With utc_ms 5000 at tick 100
            // and 50 frames a second, tick 150 reads 5000 + 50 * 1000 / 50 = 6000.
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
    // Set before playDue so that the due lines run at this tick's time, and again after it because
    // a clock line among them may have moved the base.
    if (tickedClock_) clock_->setUtcMs(replay::tickedClockMs(clockMs_, clockSince_, t, app_->stage().frameRate()));
    playDue();
    if (tickedClock_) clock_->setUtcMs(replay::tickedClockMs(clockMs_, clockSince_, t, app_->stage().frameRate()));
    // Tested after playDue, so the lines of the last tick are played before the quit is asked for.
    if (t >= endTick_) app_->requestQuit();
}

int Replayer::runHeadless() {
    while (!app_->quitRequested()) app_->tick();
    // Takes up lines that came due after the last beforeTick, ahead of the exit notice.
    playDue();
    app_->notice("exiting");
    return 0;
}

}  // namespace app
