#include "app/Options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

bool parseWhole(const std::string& s, long long min, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || v < min) return false;
    out = v;
    return true;
}

}  // namespace

const char* Options::usage() {
    return "usage: salon [options]\n"
           "  --data-dir DIR   folder of the saved record and settings\n"
           "  --seed N         seed of the game's random numbers (default: clock; 1 headless)\n"
           "  --fps N          logic ticks per second (default 20)\n"
           "  --window WxH     window size (default 800x480)\n"
           "  --headless       no window: read automation commands (JSON lines)\n"
           "  --script FILE    read the commands from FILE (- or none: standard input)\n"
           "  --showcase       show the runtime showcase scene\n"
           "  --day S-D        open day D (1-15) of salon S (1-3) at start\n"
           "  --frames N       quit after N logic ticks\n"
           "  --record FILE    write the seed, the start and every input to FILE for a replay\n"
           "  --replay FILE    play the run recorded in FILE again, into a new or empty --data-dir\n"
           "                   (none: a fresh folder of its own)\n"
           "  --replay-overwrite  let --replay write the recorded files over a data folder's\n"
           "  --version        print the version\n"
           "  --help           print this help\n";
}

std::optional<Options> Options::parse(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--replay-overwrite") {
            o.replayOverwrite = true;
        } else if (a == "--showcase") {
            o.showcase = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) return error = "--data-dir needs a folder", std::nullopt;
        } else if (a == "--record" || a == "--replay") {
            std::string& file = a == "--record" ? o.record : o.replay;
            if (!value(file)) return std::nullopt;
            if (file.empty()) return error = std::string(a) + " needs a file", std::nullopt;
            if (!o.record.empty() && !o.replay.empty())
                return error = "--record and --replay cannot be used together", std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseWhole(v, 0, n)) return error = "--seed wants a whole number >= 0, not '" + v + "'", std::nullopt;
            o.seed = std::uint64_t(n);
        } else if (a == "--fps") {
            if (!value(v)) return std::nullopt;
            if (!parseWhole(v, 1, n) || n > 1000)
                return error = "--fps wants a whole number from 1 to 1000, not '" + v + "'", std::nullopt;
            o.fps = int(n);
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!parseWhole(v, 0, n)) return error = "--frames wants a whole number >= 0, not '" + v + "'", std::nullopt;
            o.frames = n;
        } else if (a == "--day") {
            if (!value(v)) return std::nullopt;
            size_t dash = v.find('-');
            long long salon = 0, day = 0;
            if (dash == std::string::npos || !parseWhole(v.substr(0, dash), 1, salon) ||
                !parseWhole(v.substr(dash + 1), 1, day) || salon > 3 || day > 15)
                return error = "--day wants SALON-DAY, salon 1-3 and day 1-15, such as 2-5, not '" + v + "'",
                       std::nullopt;
            o.daySalon = int(salon);
            o.dayNumber = int(day);
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !parseWhole(v.substr(0, x), 1, w) || !parseWhole(v.substr(x + 1), 1, h) ||
                w > 16384 || h > 16384)
                return error = "--window wants WIDTHxHEIGHT, such as 1600x960, not '" + v + "'", std::nullopt;
            o.windowWidth = int(w);
            o.windowHeight = int(h);
        } else {
            error = "unknown option '" + std::string(a) + "' (see --help)";
            return std::nullopt;
        }
    }
    if (o.replayOverwrite && o.replay.empty()) return error = "--replay-overwrite goes with --replay", std::nullopt;
    return o;
}

}  // namespace app
