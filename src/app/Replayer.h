#pragma once
// --replay FILE: plays a run written by --record again, headless or in a
// window: the same start (seed, options, the data folder's files) and every
// recorded input at its tick, to the same customers, takings and stored
// record. The window's own input is ignored while it plays; the run ends at
// the recording's end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Application.h"

namespace platform {
class ScriptedClock;
}

namespace app {

class CommandRegistry;

class Replayer : public Application::Observer {
public:
    // Reads FILE, every field of it checked (app/ReplayCheck.h), and sets the
    // recorded start into options (seed, fps, the day, headless services)
    // and the recorded files into its data folder (app/ReplayFolder.h): a
    // fresh one of its own when none is given, else a new or empty one
    // unless options ask to overwrite. Returns nullptr and sets error (one
    // line) when it cannot.
    static std::unique_ptr<Replayer> open(Options& options, std::string& error);

    // Plays into app from now on (call once the game and its commands exist).
    void attach(Application& app, CommandRegistry& registry);
    // Runs the whole recording without a window. Returns the exit status.
    int runHeadless();
    bool finished() const { return next_ >= lines_.size(); }

    void beforeTick() override;

private:
    Replayer() = default;
    void playDue();
    void play(const nlohmann::json& line);

    std::vector<nlohmann::json> lines_;  // after the start
    std::size_t next_ = 0;
    std::uint64_t endTick_ = 0;
    Application* app_ = nullptr;
    CommandRegistry* registry_ = nullptr;
    platform::ScriptedClock* clock_ = nullptr;
    bool tickedClock_ = false;
    std::int64_t clockMs_ = 0;
    std::uint64_t clockSince_ = 0;
    nlohmann::json startClock_;
    bool playingCommand_ = false;
};

}  // namespace app
