// The desktop's notifications.json as a damaged or hostile file may hold it:
// each stored notice is checked field by field, a bad one is dropped with one
// line on standard error, and a file with nothing usable is set aside (kept
// as notifications.json.broken-TIME). Opening never throws.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/DesktopNotificationScheduler.h"
#include "platform/ServiceLog.h"
#include "runtime/SharedObject.h"

namespace fs = std::filesystem;
using platform::NotificationScheduler;

namespace {

// Writes a notifications file, opens the scheduler on it and compares what was kept, reported and
// set aside. Each case is one row of text with its expected outcome, run by the same parameterised
// test in a directory of its own. A last test covers daily notices at the ends of the allowed
// range, where moving on by days could overflow.
struct FileCase {
    std::string label;
    std::string text;
    std::vector<int> kept;  // the pending ids read
    std::size_t dropped;    // lines on standard error
    bool setAside;
    std::string backup = "";  // notifications.json.bak, when not empty
};
// GoogleTest finds this by the argument's type and prints the label in place of the struct's raw
// bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.label; }

// The due time lies far beyond the clock of 0 the cases run with, so this notice stays pending.
const std::string kGood = R"({"id":7,"due_ms":100000000000000,"title":"Zelvora","text":"Come back","repeat":"daily"})";

class NotificationFile : public ::testing::TestWithParam<FileCase> {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/salon-notices-XXXXXX";
        dir = mkdtemp(tmpl);
        rt::SharedObject::setDataDir(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }
    std::size_t brokenFiles() const {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("notifications.json.broken-", 0) == 0) ++n;
        return n;
    }
    fs::path dir;
};

TEST_P(NotificationFile, BadNoticesAreDroppedAndAnUnusableFileIsSetAside) {
    const FileCase& c = GetParam();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the scheduler reads it.
    std::ofstream(dir / "notifications.json") << c.text;
    if (!c.backup.empty()) std::ofstream(dir / "notifications.json.bak") << c.backup;
    platform::ServiceLog log;
    ::testing::internal::CaptureStderr();
    std::vector<int> ids;
    {
        // The inner scope ends the scheduler before the capture is read, so lines written on its
        // way out are counted too.
        platform::DesktopNotificationScheduler notices(log, 0);
        for (const auto& [id, n] : notices.pending()) ids.push_back(id);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ids, c.kept) << err;
    std::size_t lines = 0;
    // Counts the reports by their shared wording; stepping one past each match keeps the search
    // from finding it again.
    for (std::size_t at = 0; (at = err.find("is dropped", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, c.dropped) << err;
    EXPECT_EQ(brokenFiles(), c.setAside ? 1u : 0u) << err;
    if (!c.setAside) {
        EXPECT_TRUE(fs::exists(dir / "notifications.json")) << "a usable file stays where it is";
    }
}

std::vector<FileCase> cases() {
    // The good notice follows the bad one, so these cases also show that reading goes on after a
    // drop and that the file stays usable.
    auto with = [](const std::string& entry) { return R"({"pending":[)" + entry + "," + kGood + "]}"; };
    // With no good notice beside it, a bad entry leaves nothing usable and the file is set aside.
    auto alone = [](const std::string& entry) { return R"({"pending":[)" + entry + "]}"; };
    // An empty list is valid and stays in place, while a missing or mistyped list is set aside
    // with no drop reported. The id 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits.
    // The due time 9223372036854775808 is one above the largest int64; the lowest and highest
    // int64 values do fit, but are dropped all the same. Drops in the backup count as well: one in
    // each file makes 2 in the last row.
    return {
        {"good", alone(kGood), {7}, 0, false},
        {"empty", R"({"pending":[]})", {}, 0, false},
        {"titleNumber", alone(R"({"id":1,"due_ms":5,"title":5})"), {}, 1, true},
        {"repeatNumber", alone(R"({"id":1,"due_ms":5,"repeat":7})"), {}, 1, true},
        {"repeatUnknown", with(R"({"id":1,"due_ms":5,"repeat":"weekly"})"), {7}, 1, false},
        {"textList", with(R"({"id":1,"due_ms":5,"text":["a"]})"), {7}, 1, false},
        {"idText", with(R"({"id":"1","due_ms":5})"), {7}, 1, false},
        {"idFraction", with(R"({"id":1.5,"due_ms":5})"), {7}, 1, false},
        {"idBeyondInt", with(R"({"id":4294967297,"due_ms":5})"), {7}, 1, false},
        {"idMissing", with(R"({"due_ms":5})"), {7}, 1, false},
        {"dueText", with(R"({"id":1,"due_ms":"5"})"), {7}, 1, false},
        {"dueHuge", with(R"({"id":1,"due_ms":1e300})"), {7}, 1, false},
        {"dueFraction", with(R"({"id":1,"due_ms":5.5})"), {7}, 1, false},
        {"dueBeyondInt64", with(R"({"id":1,"due_ms":9223372036854775808})"), {7}, 1, false},
        {"dueLowestDaily", with(R"({"id":1,"due_ms":-9223372036854775808,"repeat":"daily"})"), {7}, 1, false},
        {"dueHighestDaily", with(R"({"id":1,"due_ms":9223372036854775807,"repeat":"daily"})"), {7}, 1, false},
        {"entryNotObject", with("3"), {7}, 1, false},
        {"everyEntryBad", alone(R"({"id":1,"due_ms":5,"title":5},{"id":2,"due_ms":1e300},null)"), {}, 3, true},
        {"pendingNotList", R"({"pending":{"id":1}})", {}, 0, true},
        {"noPending", R"({"queued":[1]})", {}, 0, true},
        {"unusableWithGoodBackup", alone(R"({"id":1,"due_ms":5,"title":5})"), {7}, 1, true, alone(kGood)},
        {"unusableWithBadBackup", alone(R"({"id":1,"due_ms":5,"title":5})"), {}, 2, true,
         alone(R"({"id":2,"due_ms":5,"title":5})")},
    };
}

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, NotificationFile, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.label; });

TEST(NotificationFileDaily, ADailyNoticeAtTheEdgesOfTheRangeMovesOnWithoutOverflow) {
    char tmpl[] = "/tmp/salon-notices-XXXXXX";
    fs::path dir = mkdtemp(tmpl);
    rt::SharedObject::setDataDir(dir.string());
    const std::int64_t day = NotificationScheduler::kDayMs;
    {
        platform::ServiceLog log;
        platform::DesktopNotificationScheduler first(log, 0);
        first.scheduleDaily(1, NotificationScheduler::kMinDueMs, "Zelvora", "earliest");
    }
    {
        // A clock far beyond any due time a file may hold.
        platform::ServiceLog log;
        // Opens on the same data directory, so it reads back the notice the first scheduler
        // stored.
        platform::DesktopNotificationScheduler next(log, INT64_MAX);
        ASSERT_EQ(next.dueAtStart().size(), 1u);
        const std::int64_t due = next.pending().at(1).dueUtcMs;
        // The next due time cannot follow this clock, so it ends within a day of the largest
        // allowed one.
        EXPECT_GT(due, NotificationScheduler::kMaxDueMs - day);
        EXPECT_LE(due, NotificationScheduler::kMaxDueMs + day);
    }
    fs::remove_all(dir);
}

}  // namespace
