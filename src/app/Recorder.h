#pragma once
// --record FILE: writes what makes a run what it is, so that --replay plays
// it again to the same customers, takings and stored record. One JSON object
// a line (docs/replays.md): first the start (seed, options, wall clock, the
// data folder's files), then every input with the tick it came after
// (pointer, key, a delivery outside a tick, a device notice, a protocol
// command that changes the game without input, a wall-clock change) and at
// last the end. Each line is flushed as it is written, so a crash keeps
// everything up to it.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "runtime/Stage.h"

namespace platform {
class Clock;
class ScriptedClock;
}  // namespace platform

namespace app {

class CommandRegistry;

class Recorder : public Application::Observer, public rt::Stage::InputObserver {
public:
    // Opens FILE and writes the start; call before the Application exists
    // (the data folder is read as the run finds it). Returns nullptr and sets
    // error when the file is refused (app/RecordFile.h) or cannot be written.
    static std::unique_ptr<Recorder> open(const Options& options, std::string& error);
    ~Recorder() override;

    // Watches app from now on, and the protocol commands of registry that
    // change the game without input (call after they are registered).
    void attach(Application& app, CommandRegistry& registry);
    // Writes the end; call before the Application goes.
    void finish();

    void beforeTick() override;
    void afterTick() override { inTick_ = false; }
    void noticed(const std::string& event) override;
    void pointerQueued(rt::Stage::PointerAction action, double x, double y) override;
    void keyQueued(const std::string& key) override;
    void delivered() override;

    // The wall clock a recorded window run reads: it moves with the ticks
    // and follows the system clock when that jumps by more than this.
    static constexpr std::int64_t kClockSlackMs = 2000;

private:
    Recorder(std::FILE* out, const std::string& file);
    void write(nlohmann::json line);
    void sampleClock();

    std::FILE* out_;
    std::string file_;
    nlohmann::json pending_;  // the start, until attach adds the seed
    Application* app_ = nullptr;
    bool inTick_ = false;
    bool finished_ = false;
    bool failed_ = false;
    bool followSystemClock_ = false;
    platform::ScriptedClock* clock_ = nullptr;  // the clock the game reads
    std::unique_ptr<platform::Clock> systemClock_;  // a window run's own, followed
    std::int64_t clockMs_ = 0;  // the last clock line's reading
    int clockTz_ = 0;
    std::uint64_t clockSince_ = 0;  // its tick
};

}  // namespace app
