#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string dataDir;  // empty: the platform's preferences folder
    // Not an option: the settings' folder when it is not the data folder
    // (the XDG configuration folder of a start without --data-dir).
    std::string settingsDir;
    std::optional<std::uint64_t> seed;
    int fps = 20;
    int windowWidth = 800, windowHeight = 480;
    bool headless = false;
    std::string script;  // empty: standard input
    bool showcase = false;
    int daySalon = 0, dayNumber = 0;  // --day S-D; 0: none
    bool version = false;
    bool help = false;
    long long frames = -1;  // quit after this many logic ticks; -1: run on
    std::string record;  // --record FILE: write the run's inputs for a replay
    std::string replay;  // --replay FILE: play a recorded run again
    bool replayOverwrite = false;  // --replay-overwrite: into a data folder that holds files
    bool scriptedServices = false;  // a replay of a headless run keeps its services in a window

    bool deterministic() const { return !record.empty() || !replay.empty(); }
    const std::string& settingsFolder() const { return settingsDir.empty() ? dataDir : settingsDir; }

    // Parses argv; on a bad command line returns nullopt and sets error.
    static std::optional<Options> parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};

}  // namespace app
