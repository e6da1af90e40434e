// Two copies of the built game on one data folder, as real processes: the
// first holds the folder for its whole run; a second finds it taken, says so
// in one line and ends without touching it; the folder is free again as soon
// as the first copy ends, however it ends. Copies on folders of their own
// run side by side.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/FolderTaken.h"
#include "app/SalonProcess.h"
#include "runtime/Fonts.h"
#include "runtime/Library.h"
#include "runtime/SdlRenderer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "ui/SaveNotice.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A headless copy that waits on its standard input (kept open) until ended.
struct Holder {
    pid_t pid = -1;
    int input = -1;

    explicit Holder(const fs::path& data) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[0], 0);
            ::close(fds[0]);
            ::close(fds[1]);
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(SALON_BINARY, SALON_BINARY, "--headless", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[0]);
        input = fds[1];
    }
    // Its standard input closed: it ends as a script's end ends it.
    int end() {
        if (input >= 0) ::close(input);
        input = -1;
        return wait();
    }
    int kill() {
        ::kill(pid, SIGKILL);
        return wait();
    }
    int wait() {
        int st = 0;
        if (pid > 0 && ::waitpid(pid, &st, 0) == pid) pid = -1;
        return st;
    }
    ~Holder() {
        if (pid > 0) kill();
        if (input >= 0) ::close(input);
    }
};

// True once some process holds the folder's lock.
bool held(const fs::path& data) {
    int fd = ::open((data / "salon.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return taken;
}

bool waitHeld(const fs::path& data) {
    for (int i = 0; i < 200 && !held(data); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return held(data);
}

struct CopyRun {
    int status = -1;
    std::string out, err;
};

// A second copy on data: one command that stores the record.
CopyRun second(const fs::path& dir, const fs::path& data) {
    const fs::path script = dir / "second.jsonl";
    std::ofstream(script) << R"({"cmd":"show","window":"Shop1","stage":1,"level":1})" << "\n" << R"({"cmd":"quit"})" << "\n";
    const std::string cmd = std::string("'") + SALON_BINARY + "' --headless --data-dir '" + data.string() +
                            "' --script '" + script.string() + "' 2>'" + (dir / "err.txt").string() + "'";
    CopyRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, p)) > 0;) r.out.append(chunk, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = readText(dir / "err.txt");
    return r;
}

std::map<std::string, std::string> contents(const fs::path& data) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(data)) out[e.path().filename().string()] = readText(e.path());
    return out;
}

TEST(DataFolderLock, ASecondCopyFindsTheFolderTakenAndTouchesNothing) {
    const fs::path dir = salontest::scratchDir("lock-taken");
    const fs::path data = dir / "data";
    fs::create_directories(data);
    std::ofstream(data / "WenaSalonSO.json") << R"({"totalUang":3343,"levelBuka":9})";
    Holder first(data);
    ASSERT_TRUE(waitHeld(data)) << "the first copy holds its folder";
    const auto before = contents(data);

    CopyRun r = second(dir, data);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.out, "") << "no protocol reply: the run never started";
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("in use by another copy of the game (process " + std::to_string(first.pid) + ")"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(contents(data), before) << "nothing in the folder read aside, stored or removed";

    // A copy on a folder of its own runs beside it.
    CopyRun own = second(dir, dir / "own");
    EXPECT_EQ(own.status, 0) << own.err;
    EXPECT_NE(own.out.find(R"("window":"Shop1")"), std::string::npos) << own.out;

    // The folder is free once the first copy has ended.
    EXPECT_EQ(first.end(), 0);
    CopyRun after = second(dir, data);
    EXPECT_EQ(after.status, 0) << after.err;
}

TEST(DataFolderLock, AKilledCopyLetsTheFolderGo) {
    const fs::path dir = salontest::scratchDir("lock-killed");
    const fs::path data = dir / "data";
    Holder first(data);
    ASSERT_TRUE(waitHeld(data));
    EXPECT_EQ(second(dir, data).status, 3);
    first.kill();
    CopyRun after = second(dir, data);
    EXPECT_EQ(after.status, 0) << after.err;
}

// Where no lock can be had, the game runs as before and says why; a link at
// the lock's name is never followed.
TEST(DataFolderLock, ALinkAtTheLocksNameIsNotFollowedAndTheGameRuns) {
    const fs::path dir = salontest::scratchDir("lock-link");
    const fs::path data = dir / "data";
    fs::create_directories(data);
    fs::create_symlink(dir / "elsewhere", data / "salon.lock");
    CopyRun r = second(dir, data);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("salon.lock"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "elsewhere")) << "nothing made through the link";
}

// What a window on a taken folder shows: the start-up screen's storefront
// and the notice, which goes by itself within the window's ticks.
TEST(DataFolderLock, TheWindowOnATakenFolderShowsTheNoticeOverTheStorefront) {
    const fs::path dir = salontest::scratchDir("lock-screen");
    rt::Fonts::setAssetDir(SALON_ASSET_DIR);
    rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
    ui::SaveNotice::install();
    app::Options o;
    o.headless = true;
    o.dataDir = dir.string();
    app::Application application(o);
    app::showFolderTakenScreen(application);
    for (int i = 0; i < 20; ++i) application.tick();
    rt::MovieClip* notice = ui::SaveNotice::current();
    ASSERT_NE(notice, nullptr);
    auto* title = dynamic_cast<rt::TextField*>(notice->getChildByName("tTitle").get());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "The salon is open in another window");
    EXPECT_GE(application.root().numChildren(), 3) << "storefront, sign and the overlay";
    if (const char* shot = std::getenv("SALON_FOLDER_TAKEN_SHOT")) {
        rt::SdlRenderer renderer(rt::Stage::kWidth, rt::Stage::kHeight);
        application.render(renderer, rt::Matrix{});
        renderer.finish();
        renderer.savePng(shot);
    }
    for (int i = 20; i < app::kFolderTakenFrames; ++i) application.tick();
    EXPECT_EQ(ui::SaveNotice::current(), nullptr) << "gone before the window ends";
}

}  // namespace
