// --replay FILE through real headless runs. A recording made here by
// --record is changed one field at a time into a table of bad files: each is
// refused with one line naming the line and the field, status 2, before
// anything is written. Many steps at one tick play in a loop, not by the
// replay re-entering itself; and a replay never writes over a player's files
// unless asked with --replay-overwrite.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "app/SalonProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using salontest::readText;

struct Outcome {
    // Stays below zero when the run did not end by a normal exit; an exit status is 0 to 255, so
    // -1 can match neither the 0 nor the 2 the tests expect.
    int status = -1;
    std::string err;
};

// The game in dir with args; standard error kept.
Outcome salon(const fs::path& dir, const std::string& args, const std::string& input = "") {
    // The run starts inside dir, so names such as run.jsonl, R and stderr.txt resolve there and a
    // refusal quotes the bare name. TMPDIR points at dir too, so a folder the game makes for
    // itself lands where the test can find it. The input goes between single quotes, so it must
    // hold none itself. A run that hangs is stopped after 60 seconds and then gives a status other
    // than 0 or 2.
    const std::string cmd = "cd '" + dir.string() + "' && " + (input.empty() ? "" : "printf '%s' '" + input + "' | ") +
                            "TMPDIR='" + dir.string() + "' timeout 60 '" + SALON_BINARY + "' --headless " + args +
                            (input.empty() ? " </dev/null" : "") + " >/dev/null 2>stderr.txt";
    Outcome r;
    // The result is a wait status, not the exit status: an exit with 2 has to be unpacked by the
    // macros before it can be compared with 2.
    const int st = std::system(cmd.c_str());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = readText(dir / "stderr.txt");
    return r;
}

// A blank or broken line throws from the parse and fails the test; a file that cannot be opened
// gives an empty list.
std::vector<json> readLines(const fs::path& p) {
    std::vector<json> lines;
    std::ifstream in(p);
    for (std::string l; std::getline(in, l);) lines.push_back(json::parse(l));
    return lines;
}

void writeLines(const fs::path& p, const std::vector<json>& lines) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    // Without an indent, dump keeps a value on one line and escapes a line break inside a string,
    // so each element is exactly one line of the file.
    for (const auto& l : lines) out << l.dump() << "\n";
}

// A short day recorded once: a customer dragged and tapped, a key, a notice
// and a clock change, so the recording holds every kind of line.
class ReplayFile : public ::testing::Test {
protected:
    // Runs once before the tests of a suite, and again for the derived suite of bad files, so one
    // real run serves all tests of a suite.
    static void SetUpTestSuite() {
        dir_ = new fs::path(salontest::scratchDir("replay-recorded"));
        // One command to a line. The table of bad files changes lines by kind, so a command
        // dropped here can take its kind out of the recording and make those cases throw.
        const std::string script =
            R"({"cmd":"show","window":"GameStep3","stage":1,"level":1}
{"cmd":"step","frames":150}
{"cmd":"drag","from":"GameStep3/cust0","to":"GameStep3/oStation1"}
{"cmd":"tap","path":"GameStep3/cust0"}
{"cmd":"key","key":"back"}
{"cmd":"lifecycle","event":"deactivate"}
{"cmd":"clock","advance_ms":5000}
{"cmd":"step","frames":40}
)";
        std::ofstream(*dir_ / "script.jsonl") << script;
        Outcome r = salon(*dir_, "--seed 1 --data-dir D --script script.jsonl --record run.jsonl");
        // Returns from the setup before the recording is read, with the game's own message in the
        // failure.
        ASSERT_EQ(r.status, 0) << r.err;
        // The recorded run found a player's settings in its folder.
        lines_ = new std::vector<json>(readLines(*dir_ / "run.jsonl"));
    }
    // Frees the two objects only; the folder on disk stays until the test program ends, when the
    // scratch folders are removed.
    static void TearDownTestSuite() {
        delete lines_;
        delete dir_;
    }
    static const std::vector<json>& recording() { return *lines_; }
    static const fs::path& recordedDir() { return *dir_; }
    // Static because the suite's setup runs before any fixture object exists, and each test gets a
    // fixture of its own. Tests that change lines must work on a copy.
    static fs::path* dir_;
    static std::vector<json>* lines_;
};
fs::path* ReplayFile::dir_ = nullptr;
std::vector<json>* ReplayFile::lines_ = nullptr;

TEST_F(ReplayFile, TheRecordingHoldsEveryKindOfLineAndPlaysToTheSameRecord) {
    std::set<std::string> kinds;
    for (std::size_t i = 1; i < recording().size(); ++i)
        for (auto it = recording()[i].begin(); it != recording()[i].end(); ++it)
            if (it.key() != "t" && it.key() != "x" && it.key() != "y") kinds.insert(it.key());
    EXPECT_EQ(kinds, (std::set<std::string>{"command", "pointer", "deliver", "key", "notice", "clock", "end"}));
    const fs::path dir = salontest::scratchDir("replay-good");
    writeLines(dir / "run.jsonl", recording());
    Outcome r = salon(dir, "--replay run.jsonl --data-dir R");
    ASSERT_EQ(r.status, 0) << r.err;
    // Compares the bytes of the record saved by the recorded run in D with those saved by the
    // replay in R.
    EXPECT_EQ(readText(dir / "R" / "WenaSalonSO.json"), readText(recordedDir() / "D" / "WenaSalonSO.json"));
}

struct BadFile {
    std::string label;
    // Gets the test's own copy of the good recording and spoils it in one place.
    std::function<void(std::vector<json>&)> change;
    std::string why;  // in the refusal
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.label; }

// Adds the parameter to the existing fixture, so each case has both recording() and GetParam().
class BadReplayFile : public ReplayFile, public ::testing::WithParamInterface<BadFile> {};

// The first line of this kind after the start.
json& first(std::vector<json>& lines, const char* kind) {
    // The start line has to be skipped: it has a "clock" field too, so a search from 0 for the
    // clock step would return the start line instead.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].contains(kind)) return lines[i];
    // Without the throw, a kind gone from the recording would leave a case with nothing to spoil.
    throw std::logic_error(std::string("no ") + kind + " line");
}

TEST_P(BadReplayFile, IsRefusedInOneLineBeforeAnythingIsWritten) {
    const BadFile& c = GetParam();
    std::vector<json> lines = recording();
    c.change(lines);
    const fs::path dir = salontest::scratchDir("replay-bad-" + c.label);
    {
        std::ofstream out(dir / "run.jsonl", std::ios::binary | std::ios::trunc);
        // An element that is a JSON string stands for a raw line and is written without quotes.
        // This is how text that is not JSON gets into the file; writeLines would write it as a
        // quoted, valid string.
        for (const auto& l : lines) out << (l.is_string() ? l.get<std::string>() : l.dump()) << "\n";
    }
    Outcome r = salon(dir, "--replay run.jsonl --data-dir R");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with these words.
    EXPECT_EQ(r.err.rfind("salon: --replay: 'run.jsonl'", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "R")) << "nothing is written for a refused replay";
    // The name used by the "commandNotRecorded" case, whose screenshot must not have been taken.
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}

std::vector<BadFile> badFiles() {
    // The value is captured by copy, as the change runs long after this function has returned; the
    // key is a literal and outlives it.
    auto start = [](const char* key, json value) {
        return [key, value](std::vector<json>& l) { l[0][key] = value; };
    };
    auto step = [](const char* kind, const char* key, json value) {
        // Indexing adds the field when the line lacks it: setting "deliver" on the key line gives
        // a line of two kinds.
        return [kind, key, value](std::vector<json>& l) { first(l, kind)[key] = value; };
    };
    // Inserts before index at, so text(2, ...) becomes the third line of the file, after the start
    // and one step.
    auto text = [](std::size_t at, const std::string& line) {
        return [at, line](std::vector<json>& l) { l.insert(l.begin() + long(at), json(line)); };
    };
    // Several values sit just past a limit: 1441 minutes is one more than the 1440 of a day, and
    // 9223372036854775808 is 2^63, one more than a signed 64-bit number holds, so it is parsed
    // from text. 1e300 is a valid number that fits no integer, and 100 brackets go beyond the 64
    // levels allowed.
    return {
        {"filesList", start("files", json::array({1})), R"(its "files" is not an object)"},
        {"fileNotText", start("files", {{"settings.json", 5}}), R"(its file "settings.json" is not text)"},
        {"fileNameAPath", start("files", {{"../escape.json", "{}"}}), R"(names a file "../escape.json")"},
        {"clockNumber", start("clock", 5), R"(its "clock" is not an object)"},
        {"clockUtcText", start("clock", {{"utc_ms", "now"}, {"tz_min", 0}}), R"("utc_ms" is not a whole number)"},
        {"clockUtcHuge", start("clock", {{"utc_ms", 1e300}, {"tz_min", 0}}), R"("utc_ms" is not a whole number)"},
        {"clockTzBeyondADay", start("clock", {{"utc_ms", 0}, {"tz_min", 1441}}), R"("tz_min" is not a whole)"},
        {"clockTickedText", start("clock", {{"utc_ms", 0}, {"tz_min", 0}, {"ticked", "yes"}}), R"("ticked")"},
        {"seedText", start("seed", "1"), R"(its "seed" is not a whole number)"},
        {"seedNegative", start("seed", -1), R"(its "seed" is not a whole number)"},
        {"seedMissing", [](std::vector<json>& l) { l[0].erase("seed"); }, R"(it has no "seed")"},
        {"fpsZero", start("fps", 0), R"(its "fps" is not a whole number from 1 to 1000)"},
        {"fpsFraction", start("fps", 20.5), R"(its "fps")"},
        {"framesText", start("frames", "all"), R"(its "frames")"},
        {"showcaseNumber", start("showcase", 1), R"(its "showcase" is not true or false)"},
        {"headlessText", start("headless", "yes"), R"(its "headless")"},
        {"daySalonFour", start("day", json::array({4, 1})), R"(its "day")"},
        {"dayShort", start("day", json::array({1})), R"(its "day")"},
        {"versionNumber", start("version", 1), R"(its "version" is not text)"},
        {"startUnknownField", start("speed", 2), R"(unknown field "speed")"},
        {"tBeyondUint63", step("end", "t", json::parse("9223372036854775808")), R"("t" is not a whole number of ticks)"},
        {"tNegative", step("pointer", "t", -1), R"("t" is not a whole number of ticks)"},
        {"tFraction", step("pointer", "t", 171.5), R"("t" is not a whole number of ticks)"},
        {"tBackwards", step("end", "t", 3), "comes before the tick of the line before"},
        {"tMissing", [](std::vector<json>& l) { first(l, "key").erase("t"); }, R"(it has no "t")"},
        {"pointerPress", step("pointer", "pointer", "press"), R"("pointer" is not "down")"},
        {"pointerXHuge", step("pointer", "x", 1e300), R"("x" is not a stage coordinate)"},
        {"pointerNoY", [](std::vector<json>& l) { first(l, "pointer").erase("y"); }, R"("y" is not a stage)"},
        {"keyNumber", step("key", "key", 5), R"("key" is not a key's name)"},
        {"keyEmpty", step("key", "key", ""), R"("key" is not a key's name)"},
        {"deliverFalse", step("deliver", "deliver", false), R"("deliver" is not true)"},
        {"noticeUnknown", step("notice", "notice", "boom"), R"("notice" is not "activate")"},
        {"clockLineNoTz", step("clock", "clock", {{"utc_ms", 0}}), R"(lacks "utc_ms" or "tz_min")"},
        {"clockLineTicked", step("clock", "clock", {{"utc_ms", 0}, {"tz_min", 0}, {"ticked", true}}),
         R"(unknown field "ticked")"},
        {"commandNotRecorded", step("command", "command", {{"cmd", "screenshot"}, {"file", "x.png"}}),
         R"(its command "screenshot" is none a recording holds)"},
        {"commandNoCmd", step("command", "command", {{"window", "MainMenu"}}), R"("command" has no "cmd")"},
        {"twoKinds", step("key", "deliver", true), R"(is both a "key" and a "deliver" step)"},
        {"noKind", text(2, R"({"t":0})"), "no step a recording holds"},
        {"stepUnknownField", step("key", "shift", true), R"(unknown field "shift")"},
        {"notAnObject", text(2, "[1]"), "it is not an object"},
        {"notJson", text(2, "{\"t\":"), "it is not JSON"},
        {"tooDeep", text(2, std::string(100, '[') + std::string(100, ']')), "nests deeper than 64"},
        {"afterTheEnd", [](std::vector<json>& l) { l.push_back(l[1]); }, "it comes after the end"},
    };
}

// The label becomes part of the test's name and of its scratch folder, so it must be unique and
// made of letters, digits or underscores. The table is built before the recording exists; the
// changes touch it only once a test runs.
INSTANTIATE_TEST_SUITE_P(Fields, BadReplayFile, ::testing::ValuesIn(badFiles()),
                         [](const auto& info) { return info.param.label; });

TEST_F(ReplayFile, ManyCommandsAtOneTickPlayInALoop) {
    // Each "show" runs ticks of its own; a replay that played the next show
    // from inside them would nest 15,000 deep and exhaust the stack.
    std::vector<json> lines = {recording()[0]};
    // The nested pairs become objects: {"t":0,"command":{"cmd":"show","window":"MainMenu"}}.
    for (int i = 0; i < 15000; ++i) lines.push_back({{"t", 0}, {"command", {{"cmd", "show"}, {"window", "MainMenu"}}}});
    lines.push_back({{"t", 5}, {"end", true}});
    const fs::path dir = salontest::scratchDir("replay-many");
    writeLines(dir / "run.jsonl", lines);
    Outcome r = salon(dir, "--replay run.jsonl --data-dir R");
    // An overflowing stack would end the run with another status. The message is cut so that a
    // failure does not flood the log.
    EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
}

// These differ from what withFiles records, {} here and 5 gold for the backup, so a file written
// over shows up in the comparison.
const std::string kPlayersSettings = R"({"music":false,"sound":true})";
const std::string kPlayersBackup = R"({"totalUang":7777,"totalGem":4})";

// A player's folder: a backup of 7,777 gold and settings, no record.
void playersFolder(const fs::path& data) {
    fs::create_directories(data);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the game starts.
    std::ofstream(data / "WenaSalonSO.json.bak") << kPlayersBackup;
    std::ofstream(data / "settings.json") << kPlayersSettings;
}

// The recording with files of its own for the folder.
std::vector<json> withFiles(std::vector<json> lines) {
    // Replaces the start line's "files" as a whole. The lines came by value, so the shared
    // recording keeps its own.
    lines[0]["files"] = {{"WenaSalonSO.json.bak", R"({"totalUang":5})"}, {"settings.json", "{}"}};
    return lines;
}

TEST_F(ReplayFile, AFolderWithAPlayersFilesIsRefusedAndKeptWhole) {
    const fs::path dir = salontest::scratchDir("replay-players");
    playersFolder(dir / "P");
    writeLines(dir / "run.jsonl", withFiles(recording()));
    Outcome r = salon(dir, "--replay run.jsonl --data-dir P");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("already holds"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--replay-overwrite"), std::string::npos) << r.err;
    EXPECT_EQ(readText(dir / "P" / "WenaSalonSO.json.bak"), kPlayersBackup);
    EXPECT_EQ(readText(dir / "P" / "settings.json"), kPlayersSettings);
    // The replayed day would have saved its record under this name, so its absence shows that
    // nothing was played into the folder.
    EXPECT_FALSE(fs::exists(dir / "P" / "WenaSalonSO.json"));
}

TEST_F(ReplayFile, AskedToOverwriteItWritesTheRecordedFilesAndNoLinkIsFollowed) {
    const fs::path dir = salontest::scratchDir("replay-overwrite");
    playersFolder(dir / "P");
    // A link at a recorded file's name is replaced, not written through.
    fs::remove(dir / "P" / "settings.json");
    std::ofstream(dir / "outside.json") << kPlayersSettings;
    fs::create_symlink(dir / "outside.json", dir / "P" / "settings.json");
    writeLines(dir / "run.jsonl", withFiles(recording()));
    Outcome r = salon(dir, "--replay run.jsonl --data-dir P --replay-overwrite");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::is_symlink(dir / "P" / "settings.json"));
    // Had the write gone through the link, the player's settings would be gone from this file
    // outside the folder.
    EXPECT_EQ(readText(dir / "outside.json"), kPlayersSettings);
    EXPECT_TRUE(fs::exists(dir / "P" / "WenaSalonSO.json"));
}

TEST_F(ReplayFile, WithNoFolderGivenItPlaysIntoAFreshOneOfItsOwn) {
    const fs::path dir = salontest::scratchDir("replay-fresh");
    writeLines(dir / "run.jsonl", withFiles(recording()));
    Outcome r = salon(dir, "--replay run.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string said = "playing into the fresh data folder ";
    const auto at = r.err.find(said);
    ASSERT_NE(at, std::string::npos) << r.err;
    // Takes the rest of the line after the announcement. With the 35 characters of said found at
    // 40 and the line break at 95, the path starts at 75 and is 95 - 40 - 35 = 20 characters long.
    const fs::path fresh = r.err.substr(at + said.size(), r.err.find('\n', at) - at - said.size());
    EXPECT_EQ(fresh.parent_path(), dir) << "made under TMPDIR";
    // The recorded files are laid out in the fresh folder too: this is the text withFiles put into
    // the start line.
    EXPECT_EQ(readText(fresh / "settings.json"), "{}");
    EXPECT_TRUE(fs::exists(fresh / "WenaSalonSO.json"));
}

TEST_F(ReplayFile, OverwriteGoesOnlyWithAReplay) {
    const fs::path dir = salontest::scratchDir("replay-option");
    Outcome r = salon(dir, "--data-dir P --replay-overwrite");
    EXPECT_EQ(r.status, 2) << r.err;
    // A refused replay ends with status 2 as well, so the message is what tells this mistake in
    // the options apart.
    EXPECT_NE(r.err.find("--replay-overwrite goes with --replay"), std::string::npos) << r.err;
}

}  // namespace
