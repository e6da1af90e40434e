/*
 * Writes a run as JSON lines, each stamped with the stage's tick count after the first. open reads
 * the data folder and keeps the start in pending_; attach adds seed and clock, writes it and hooks
 * the recorder into the application, the stage and some protocol commands; finish writes the end
 * and takes the observers off again. The calls must come in that order. Input callbacks sample the
 * clock before writing, so a clock change stands ahead of the input that follows it.
 */
#include "app/Recorder.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CommandRegistry.h"
#include "app/RecordFile.h"
#include "app/ReplayFormat.h"
#include "platform/ScriptedClock.h"
#include "platform/Services.h"

namespace app {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const char* actionName(rt::Stage::PointerAction a) {
    switch (a) {
        case rt::Stage::PointerAction::Down:
            return "down";
        case rt::Stage::PointerAction::Move:
            return "move";
        case rt::Stage::PointerAction::Up:
            return "up";
    }
    // Reached only by a value the switch does not name; without it control would run off the end
    // of the function.
    return "move";
}

// The data folder's plain files as they are before the run: the saved
// record, its backup and the settings decide how the run goes.
json folderFiles(const std::string& dir) {
    // An explicit object, so that an empty or unreadable folder is recorded as {} and not as null,
    // which the replay check refuses.
    json files = json::object();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        // When the size cannot be read, file_size returns the largest value, so that file is
        // skipped as well.
        if (!entry.is_regular_file(ec) || entry.file_size(ec) > replay::kMaxFileBytes) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        json content = text.str();
        // dump throws on bytes that are not UTF-8. Trying it per file loses that file alone;
        // otherwise the exception would come when the start line is written.
        try {
            (void)content.dump();  // JSON carries text only
        } catch (const json::exception&) {
            std::cerr << "salon: --record: " << entry.path().string()
                      << " is not text and is left out of the recording\n";
            continue;
        }
        files[entry.path().filename().string()] = std::move(content);
    }
    return files;
}

}  // namespace

// Takes over out; the destructor closes it.
Recorder::Recorder(std::FILE* out, const std::string& file) : out_(out), file_(file) {}

Recorder::~Recorder() { std::fclose(out_); }

std::unique_ptr<Recorder> Recorder::open(const Options& o, std::string& error) {
    std::FILE* out = RecordFile::open(o.record, o.dataDir, error);
    if (!out) return nullptr;
    std::unique_ptr<Recorder> r(new Recorder(out, o.record));
    // Kept in memory for now. A run with scripted services in a window is marked headless too, and
    // no --day gives a null "day".
    json start = {{"salon_replay", replay::kFormat},
                  {"version", SALON_VERSION},
                  {"headless", o.headless || o.scriptedServices},
                  {"fps", o.fps},
                  {"showcase", o.showcase},
                  {"day", o.daySalon > 0 ? json::array({o.daySalon, o.dayNumber}) : json(nullptr)},
                  {"frames", o.frames},
                  {"files", folderFiles(o.dataDir)}};
    // Settings kept apart from the record go with it: a replay keeps both in
    // its data folder.
    if (o.settingsFolder() != o.dataDir) {
        // Only the settings file is taken from this folder, and it replaces one of the same name
        // from the data folder.
        json settings = folderFiles(o.settingsFolder());
        if (settings.contains(platform::Settings::kFileName))
            start["files"][platform::Settings::kFileName] = settings[platform::Settings::kFileName];
    }
    // The seed is written once the Application has chosen it (attach).
    r->pending_ = std::move(start);
    return r;
}

void Recorder::attach(Application& app, CommandRegistry& registry) {
    app_ = &app;
    json start = std::move(pending_);
    start["seed"] = app.seed();
    auto& services = platform::Services::get();
    auto* scripted = dynamic_cast<platform::ScriptedClock*>(services.clock.get());
    if (!scripted) {
        // A window run reads a clock that moves with the ticks and follows
        // the system's when that jumps, so that the replay reads the same.
        systemClock_ = std::move(services.clock);
        // Starts at the system clock's reading and offset, so the game sees no jump at the swap.
        // services.clock owns it; clock_ is a plain pointer and relies on it staying installed.
        auto ticked = std::make_unique<platform::ScriptedClock>();
        ticked->setUtcMs(systemClock_->nowUtcMs());
        ticked->setTimezoneOffsetMin(systemClock_->timezoneOffsetMin());
        scripted = ticked.get();
        services.clock = std::move(ticked);
        followSystemClock_ = true;
    }
    clock_ = scripted;
    clockMs_ = clock_->nowUtcMs();
    clockTz_ = clock_->timezoneOffsetMin();
    clockSince_ = app.stage().tickCount();
    start["clock"] = {{"utc_ms", clockMs_}, {"tz_min", clockTz_}, {"ticked", followSystemClock_}};
    // Written before the observers are set, so that the start is the first line.
    write(std::move(start));
    app.setObserver(this);
    app.stage().setInputObserver(this);
    for (const char* name : replay::kRecordedCommands) {
        const CommandHandler* found = registry.find(name);
        if (!found) continue;
        // A copy, since add is then called under the same name with the wrapper that calls it. The
        // wrapper writes its line before the handler runs, so inputs the handler queues come after
        // it. It captures this, so the recorder must outlive its use.
        CommandHandler original = *found;
        registry.add(name, [this, original](const json& c) {
            sampleClock();
            write({{"t", app_->stage().tickCount()}, {"command", c}});
            return original(c);
        });
    }
}

void Recorder::finish() {
    // A second call, or one without attach, writes nothing.
    if (finished_ || !app_) return;
    finished_ = true;
    sampleClock();
    write({{"t", app_->stage().tickCount()}, {"end", true}});
    app_->setObserver(nullptr);
    app_->stage().setInputObserver(nullptr);
}

// After the first failed write every later line is dropped, so the recording stops there and does
// not go on with a gap.
void Recorder::write(json line) {
    if (failed_) return;
    const std::string text = line.dump() + '\n';
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0) {
        failed_ = true;
        std::cerr << "salon: --record: writing '" << file_ << "' failed; the recording ends here\n";
    }
}

// Brings the game's clock up to date and writes a clock line only when a replay could not work out
// the reading by itself.
void Recorder::sampleClock() {
    if (!clock_) return;
    const std::uint64_t t = app_->stage().tickCount();
    if (followSystemClock_) {
        const int fps = app_->stage().frameRate();
        const std::int64_t ticked = replay::tickedClockMs(clockMs_, clockSince_, t, fps);
        const std::int64_t system = systemClock_->nowUtcMs();
        const int tz = systemClock_->timezoneOffsetMin();
        // With a ticked reading of 100000, a system reading of 102000 is still within the slack,
        // while 102001 starts a new base. A changed offset does so at any distance.
        if (std::llabs(system - ticked) > kClockSlackMs || tz != clockTz_) {
            clockMs_ = system;
            clockTz_ = tz;
            clockSince_ = t;
            write({{"t", t}, {"clock", {{"utc_ms", clockMs_}, {"tz_min", clockTz_}}}});
        }
        // Set from the base and the ticks, not from the system's reading, so small drift that is
        // not recorded does not reach the game either.
        clock_->setUtcMs(replay::tickedClockMs(clockMs_, clockSince_, t, fps));
        if (clock_->timezoneOffsetMin() != clockTz_) clock_->setTimezoneOffsetMin(clockTz_);
        return;
    }
    // Headless: the clock moves only by command; each change is a line.
    const std::int64_t now = clock_->nowUtcMs();
    const int tz = clock_->timezoneOffsetMin();
    if (now != clockMs_ || tz != clockTz_) {
        clockMs_ = now;
        clockTz_ = tz;
        write({{"t", t}, {"clock", {{"utc_ms", clockMs_}, {"tz_min", clockTz_}}}});
    }
}

void Recorder::beforeTick() {
    sampleClock();
    inTick_ = true;
}

void Recorder::noticed(const std::string& event) {
    sampleClock();
    write({{"t", app_->stage().tickCount()}, {"notice", event}});
}

void Recorder::pointerQueued(rt::Stage::PointerAction action, double x, double y) {
    sampleClock();
    write({{"t", app_->stage().tickCount()}, {"pointer", actionName(action)}, {"x", x}, {"y", y}});
}

void Recorder::keyQueued(const std::string& key) {
    sampleClock();
    write({{"t", app_->stage().tickCount()}, {"key", key}});
}

void Recorder::delivered() {
    // Phase 0 delivers on every tick by itself; only a delivery between
    // ticks (a protocol command's) is part of the run.
    if (inTick_) return;
    write({{"t", app_->stage().tickCount()}, {"deliver", true}});
}

}  // namespace app
