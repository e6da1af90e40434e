// --record FILE through real headless runs: a name of the data folder's by
// any path (direct, through "..", a link to the folder, a hard link), an
// existing file that is not a plain one (pipe, device, folder) and any link
// are refused with one line and status 2, and the saved record stays whole.
// A plain file outside the folder is written, an old recording over.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "app/SalonProcess.h"

namespace {

namespace fs = std::filesystem;

const std::string kProgress = R"({"totalUang":7777,"totalGem":4,"stageBuka":1,"levelBuka":9})";

using salontest::readText;

struct RecordCase {
    std::string label;
    std::string file;      // --record, from the scratch folder
    std::function<void(const fs::path& dir)> prepare;
    bool refused;
    std::string why = "";  // in the refusal
    std::string dataDir = "D";
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.label; }

class RecordFile : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordFile, NamesOfTheDataFolderAndFilesThatAreNotPlainAreRefused) {
    const RecordCase& c = GetParam();
    const fs::path dir = salontest::scratchDir("record-" + c.label);
    fs::create_directories(dir / "D");
    fs::create_directories(dir / "other");
    std::ofstream(dir / "D" / "WenaSalonSO.json") << kProgress;
    c.prepare(dir);
    // No commands: the run starts, writes its recording's start and ends. A
    // pipe that were opened for writing would hang it (the timeout).
    const std::string cmd = "cd '" + dir.string() + "' && timeout 20 '" + SALON_BINARY + "' --headless --data-dir '" +
                            c.dataDir + "' --record '" + c.file + "' </dev/null >/dev/null 2>stderr.txt";
    const int st = std::system(cmd.c_str());
    const int status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    const std::string err = readText(dir / "stderr.txt");
    EXPECT_EQ(readText(dir / "D" / "WenaSalonSO.json"), kProgress) << "the saved record is untouched";
    if (c.refused) {
        EXPECT_EQ(status, 2) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        EXPECT_EQ(err.rfind("salon: --record: '" + c.file + "'", 0), 0u) << err;
    } else {
        EXPECT_EQ(status, 0) << err;
        const std::string recording = readText(dir / c.file);
        EXPECT_EQ(recording.rfind(R"({"clock":)", 0), 0u) << recording.substr(0, 200);
        EXPECT_NE(recording.find(R"("end":true)"), std::string::npos);
        EXPECT_EQ(recording.find("old recording"), std::string::npos) << "written over from its start";
    }
}

void nothing(const fs::path&) {}
void link(const std::string& target, const std::string& name, const fs::path& dir) {
    fs::create_symlink(target, dir / name);
}

std::vector<RecordCase> cases() {
    const std::string inside = "inside the data folder";
    const std::string isLink = "is a link";
    const std::string notPlain = "is not a plain file";
    return {
        {"theRecord", "D/WenaSalonSO.json", nothing, true, inside},
        {"aNewFileInTheFolder", "D/run.jsonl", nothing, true, inside},
        {"throughDotDot", "other/../D/WenaSalonSO.json", nothing, true, inside},
        {"throughAMissingFolder", "D/gone/../WenaSalonSO.json", nothing, true, inside},
        {"throughALinkToTheFolder", "L/WenaSalonSO.json", [](const fs::path& d) { link("D", "L", d); }, true, inside},
        {"dataFolderByALink", "D/WenaSalonSO.json", [](const fs::path& d) { link("D", "L", d); }, true, inside, "L"},
        {"aLinkToTheRecord", "run.jsonl", [](const fs::path& d) { link("D/WenaSalonSO.json", "run.jsonl", d); },
         true, isLink},
        {"aLinkOutside", "run.jsonl",
         [](const fs::path& d) {
             std::ofstream(d / "other" / "x") << "x";
             link("other/x", "run.jsonl", d);
         },
         true, isLink},
        {"aDanglingLink", "run.jsonl", [](const fs::path& d) { link("other/none", "run.jsonl", d); }, true, isLink},
        {"aHardLinkToTheRecord", "run.jsonl",
         [](const fs::path& d) { fs::create_hard_link(d / "D" / "WenaSalonSO.json", d / "run.jsonl"); }, true,
         "by another name"},
        {"aPipe", "run.jsonl", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "run.jsonl").c_str(), 0644), 0); },
         true, notPlain},
        {"aDevice", "/dev/null", nothing, true, notPlain},
        {"aFolder", "other", nothing, true, notPlain},
        {"aNewFile", "run.jsonl", nothing, false},
        {"anOldRecording", "run.jsonl", [](const fs::path& d) { std::ofstream(d / "run.jsonl") << "old recording\n"; },
         false},
        {"besideTheFolder", "other/run.jsonl", nothing, false},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, RecordFile, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
