/*
 * Turns the command line into an Options value or a one-line error, and holds the help text. parse
 * walks argv once with getopt_long, fills a local Options and returns at the first bad word, so
 * the caller gets either a complete result or nullopt. Numbers go through parseWhole, which knows
 * only a lower bound; upper bounds are checked at the option itself. Rules about two options hold
 * whatever their order on the command line. Help and version are only flagged here; printing is
 * left to the caller.
 */
#include "app/Options.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Succeeds only when strtoll uses up all of s and the value is at least min; on failure out keeps
// its old value. "12" passes, while "12x" stops at the x and fails. A number too large for long
// long comes back as the largest one, which callers with an upper bound then refuse.
bool parseWhole(const std::string& s, long long min, long long& out) {
    // strtoll turns empty text into 0 with end at the terminator, so without this test "--seed="
    // would count as 0.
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
           "  --help           print this help\n"
           "A value may also follow its option after '=', such as --data-dir=DIR.\n";
}

std::optional<Options> Options::parse(int argc, const char* const* argv, std::string& error) {
    // glibc's getopt_long: every option with a value takes it as the next
    // word or after '=' (--data-dir=DIR), and a unique beginning of a long
    // option's name stands for it, as in GNU programs. '+' stops at the
    // first word that is no option, which is reported like an unknown one.
    enum : int { kDataDir = 256, kSeed, kFps, kWindow, kHeadless, kScript, kShowcase, kDay, kFrames, kRecord,
                 kReplay, kReplayOverwrite, kVersion };
    // The null third member makes getopt_long return the fourth one. The row of zeros ends the
    // table, and --help shares its code with -h.
    static const option kLong[] = {
        {"data-dir", required_argument, nullptr, kDataDir}, {"seed", required_argument, nullptr, kSeed},
        {"fps", required_argument, nullptr, kFps},           {"window", required_argument, nullptr, kWindow},
        {"headless", no_argument, nullptr, kHeadless},       {"script", required_argument, nullptr, kScript},
        {"showcase", no_argument, nullptr, kShowcase},       {"day", required_argument, nullptr, kDay},
        {"frames", required_argument, nullptr, kFrames},     {"record", required_argument, nullptr, kRecord},
        {"replay", required_argument, nullptr, kReplay},     {"replay-overwrite", no_argument, nullptr, kReplayOverwrite},
        {"version", no_argument, nullptr, kVersion},         {"help", no_argument, nullptr, 'h'},
        {nullptr, 0, nullptr, 0}};
    Options o;
    // getopt_long keeps its place in globals: start it afresh, quietly (the
    // messages are ours).
    optind = 0;
    opterr = 0;
    // getopt_long's signature wants this type. With '+' it does not reorder the words, so argv
    // stays as it was.
    char* const* args = const_cast<char* const*>(argv);
    // The ':' after '+' makes a missing value come back as ':' instead of '?', which gives it an
    // error text of its own.
    for (int c; (c = getopt_long(argc, args, "+:h", kLong, nullptr)) != -1;) {
        // The word just read: the option, with its value after '=' if given.
        const std::string word = argv[optind - 1];
        const std::string name = word.substr(0, word.find('='));
        // optarg is null for an option without a value, and a std::string must not be built from
        // null.
        const std::string v = optarg ? optarg : "";
        long long n = 0;
        switch (c) {
            case kHeadless: o.headless = true; break;
            case kReplayOverwrite: o.replayOverwrite = true; break;
            case kShowcase: o.showcase = true; break;
            case kVersion: o.version = true; break;
            case 'h': o.help = true; break;
            case kDataDir:
                o.dataDir = v;
                // The comma operator sets error first and then yields nullopt as the returned
                // value; the other refusals do the same.
                if (o.dataDir.empty()) return error = "--data-dir needs a folder", std::nullopt;
                break;
            case kRecord:
            case kReplay: {
                const char* option = c == kRecord ? "--record" : "--replay";
                (c == kRecord ? o.record : o.replay) = v;
                if (v.empty()) return error = std::string(option) + " needs a file", std::nullopt;
                // Both fields are looked at whichever option came last, so the clash is found in
                // either order.
                if (!o.record.empty() && !o.replay.empty())
                    return error = "--record and --replay cannot be used together", std::nullopt;
                break;
            }
            case kScript: o.script = v; break;
            case kSeed:
                if (!parseWhole(v, 0, n)) return error = "--seed wants a whole number >= 0, not '" + v + "'", std::nullopt;
                o.seed = std::uint64_t(n);
                break;
            case kFps:
                // n is compared only after parseWhole has filled it. The range also makes the cast
                // to int lossless.
                if (!parseWhole(v, 1, n) || n > 1000)
                    return error = "--fps wants a whole number from 1 to 1000, not '" + v + "'", std::nullopt;
                o.fps = int(n);
                break;
            case kFrames:
                if (!parseWhole(v, 0, n)) return error = "--frames wants a whole number >= 0, not '" + v + "'", std::nullopt;
                o.frames = n;
                break;
            case kDay: {
                size_t dash = v.find('-');
                long long salon = 0, day = 0;
                // "2-5" splits into "2" and "5". "2-5-1" leaves "5-1", which parseWhole refuses,
                // and "-5" leaves an empty salon. The npos test must come first, because npos + 1
                // wraps to 0.
                if (dash == std::string::npos || !parseWhole(v.substr(0, dash), 1, salon) ||
                    !parseWhole(v.substr(dash + 1), 1, day) || salon > 3 || day > 15)
                    return error = "--day wants SALON-DAY, salon 1-3 and day 1-15, such as 2-5, not '" + v + "'",
                           std::nullopt;
                o.daySalon = int(salon);
                o.dayNumber = int(day);
                break;
            }
            case kWindow: {
                size_t x = v.find('x');
                long long w = 0, h = 0;
                // Split like --day: "1600x960" gives 1600 and 960. Both sides need at least 1, and
                // the upper bound keeps the casts to int exact.
                if (x == std::string::npos || !parseWhole(v.substr(0, x), 1, w) ||
                    !parseWhole(v.substr(x + 1), 1, h) || w > 16384 || h > 16384)
                    return error = "--window wants WIDTHxHEIGHT, such as 1600x960, not '" + v + "'", std::nullopt;
                o.windowWidth = int(w);
                o.windowHeight = int(h);
                break;
            }
            case ':': return error = name + " needs a value", std::nullopt;
            // '?' lands here: an unknown name, a beginning that fits several options, or a value
            // given to an option that takes none.
            default: return error = "unknown option '" + word + "' (see --help)", std::nullopt;
        }
    }
    if (optind < argc) return error = "unknown option '" + std::string(argv[optind]) + "' (see --help)", std::nullopt;
    // This has to wait for the end of the loop, since --replay may follow --replay-overwrite.
    if (o.replayOverwrite && o.replay.empty()) return error = "--replay-overwrite goes with --replay", std::nullopt;
    return o;
}

}  // namespace app
